#pragma once
// InBoxManager: the inbox of pending rewards. This is the part the
// inventory hands items to (Inventory::IInBox); the offers runtime
// completes it (the inbox window and the claim). An added item goes to the
// front of the saved inbox record ("inbox_data"), topping up the entry of
// its key when there is one.
#include "inventory/model/i_in_box.hpp"

namespace Offers {

class InBoxManager : public Inventory::IInBox {
public:
    void AddItem(const std::shared_ptr<Inventory::IBackpackItem>& item,
                 const std::string& analyticEventPlacement) override;
};

}  // namespace Offers
