/*
 * Journals pieces trimmed from stacks and returns whatever found no place.
 */
#include "inventory/model/stack_cuts.hpp"

#include <algorithm>

#include "inventory/model/i_backpack_item.hpp"

namespace Inventory {

void StackCuts::Add(std::shared_ptr<IBackpackItem> stack, int cut) {
    if (stack == nullptr || cut < 1) return;
    cuts_.emplace_back(std::move(stack), cut);
}

void StackCuts::Settle(int& amount) {
    // Cuts of 3 then 5 with 6 left over: the second stack regains 5, the first 1.
    for (auto it = cuts_.rbegin(); it != cuts_.rend() && amount > 0; ++it) {
        const int back = std::min(amount, it->second);
        it->first->SetAmount(it->first->Amount() + back);
        amount -= back;
    }
    cuts_.clear();
}

}  // namespace Inventory
