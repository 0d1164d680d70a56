#pragma once
// FreshCopyWith: a fresh copy of an item (IBackpackItem::FreshCopy) holding
// `amount` pieces; none when the item cannot be copied. The containers use
// it wherever one object would otherwise lie in two slots: the further
// pieces of a non-stackable add, the copies of a stack, a split-off part.
#include <memory>

#include "inventory/model/i_backpack_item.hpp"

namespace Inventory {

inline std::shared_ptr<IBackpackItem> FreshCopyWith(const IBackpackItem& item, int amount) {
    std::shared_ptr<IBackpackItem> copy = item.FreshCopy();
    if (copy) copy->SetAmount(amount);
    return copy;
}

}  // namespace Inventory
