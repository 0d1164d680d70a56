#pragma once
// StackCuts: the stacks an add cut down to their stack limit, and by how
// much. A stack can lie above its limit (the limit was lowered after it was
// saved, or it came in by a replace); the top-up cuts it to the limit and
// the surplus joins the amount the add goes on placing. Whatever the add
// cannot place in the end goes back onto the stacks it was cut from (Settle),
// so an add never hands back more than it was offered and never loses a
// piece.
//
// One journal spans one add: a container's stack-aware add, or a list add
// over several containers (backpack_list_extension.hpp), which settles once
// after its last container.
#include <memory>
#include <utility>
#include <vector>

namespace Inventory {

class IBackpackItem;

class StackCuts {
public:
    void Add(std::shared_ptr<IBackpackItem> stack, int cut);
    // Puts up to `amount` pieces back onto the cut stacks, the last cut
    // first, each at most as far as it was cut; `amount` shrinks by what
    // went back. The journal is empty afterwards.
    void Settle(int& amount);
    bool Empty() const { return cuts_.empty(); }

private:
    std::vector<std::pair<std::shared_ptr<IBackpackItem>, int>> cuts_;
};

}  // namespace Inventory
