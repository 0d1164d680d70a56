#pragma once
// InBoxManager: the inbox of pending rewards, to which the inventory hands
// items (Inventory::IInBox). An added item goes to the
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
