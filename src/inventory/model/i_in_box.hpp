#pragma once
// IInBox: the inbox of pending rewards as the inventory hands items to it
// (the offers' InBoxManager implements it).
#include <memory>
#include <string>

#include "inventory/model/i_backpack_item.hpp"

namespace Inventory {

class IInBox {
public:
    virtual ~IInBox() = default;
    // Written without a flush.
    virtual void AddItem(const std::shared_ptr<IBackpackItem>& item, const std::string& analyticEventPlacement) = 0;
};

}  // namespace Inventory
