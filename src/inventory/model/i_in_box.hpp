#pragma once
// IInBox: the inbox of pending rewards, as the inventory's callers see it:
// an item stack that finds no room elsewhere is handed over with its
// analytics placement and kept until the player claims it.
#include <memory>
#include <string>

#include "inventory/model/i_backpack_item.hpp"

namespace Inventory {

class IInBox {
public:
    virtual ~IInBox() = default;
    virtual void AddItem(const std::shared_ptr<IBackpackItem>& item, const std::string& analyticEventPlacement) = 0;
};

}  // namespace Inventory
