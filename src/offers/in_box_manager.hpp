#pragma once
// InBoxManager: the inbox of pending rewards, to which the inventory hands
// items. An added item goes to the front of the saved inbox record
// ("inbox_data"), topping up the entry of its key when there is one; it is
// written without a flush. AddItems adds each item so, writes the record
// once and sends one "inbox_items" event with the items and the placement
// (nothing for a list with nothing to add).
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/i_in_box.hpp"
#include "platform/di/container.hpp"

namespace Offers {

class InBoxManager : public Inventory::IInBox {
public:
    using DiInterfaces = Engine::DI::Interfaces<Inventory::IInBox>;

    void AddItem(const std::shared_ptr<Inventory::IBackpackItem>& item,
                 const std::string& analyticEventPlacement) override;
    void AddItems(const std::vector<std::shared_ptr<Inventory::IBackpackItem>>& items,
                  const std::string& analyticEventPlacement);
};

}  // namespace Offers
