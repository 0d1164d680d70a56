#pragma once
// InBoxManager: the inbox of pending rewards, to which the inventory hands
// items. An added item goes to the front of the saved inbox record
// ("inbox_data"), topping up the entry of its key when there is one; it is
// written without a flush.
#include <memory>
#include <string>

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/i_in_box.hpp"
#include "platform/di/container.hpp"

namespace Offers {

class InBoxManager : public Inventory::IInBox {
public:
    using DiInterfaces = Engine::DI::Interfaces<Inventory::IInBox>;

    void AddItem(const std::shared_ptr<Inventory::IBackpackItem>& item,
                 const std::string& analyticEventPlacement) override;
};

}  // namespace Offers
