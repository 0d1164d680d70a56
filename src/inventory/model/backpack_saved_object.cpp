/*
 * Amount and key pass through to the live item; an empty slot has amount 0.
 */
#include "inventory/model/backpack_saved_object.hpp"

namespace Inventory {

BackpackSavedObject::BackpackSavedObject(std::shared_ptr<IBackpackItem> item) {
    SetValue(std::move(item));
    PrepareJsonData();
}

int BackpackSavedObject::Amount() const { return Value() ? Value()->Amount() : 0; }

// Clones share the item and see the change; an empty slot ignores it.
void BackpackSavedObject::SetAmount(int amount) {
    if (Value()) Value()->SetAmount(amount);
}

std::string BackpackSavedObject::Key() const { return Value() ? Value()->Key() : std::string(); }

}  // namespace Inventory
