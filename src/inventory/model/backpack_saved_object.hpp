#pragma once
// BackpackSavedObject: the saved form of one container slot: the item's full
// class name and its engine JSON ({"itemTypeName","itemJson"}, both empty for
// an empty slot), beside the live item. Lists of them are saved with the
// package JSON.
#include <memory>
#include <string>

#include "inventory/model/i_backpack_item.hpp"
#include "persistence/records/base_saving_generic_object.hpp"

namespace Inventory {

class BackpackSavedObject : public Persistence::BaseSavingGenericObject<IBackpackItem> {
public:
    // An empty slot; nothing is prepared.
    BackpackSavedObject() = default;
    // Holds the item and prepares the saved texts at once.
    explicit BackpackSavedObject(std::shared_ptr<IBackpackItem> item);

    // The live item; none for an empty slot.
    const std::shared_ptr<IBackpackItem>& BackpackItem() const { return Value(); }
    int Amount() const;
    void SetAmount(int amount);
    // The live item's key; "" for an empty slot.
    std::string Key() const;
    // A member-wise copy that shares the live item.
    BackpackSavedObject Clone() const { return *this; }

    BOOST_DESCRIBE_CLASS(BackpackSavedObject, (Persistence::BaseSavingGenericObject<IBackpackItem>), (), (), ())
};

}  // namespace Inventory
