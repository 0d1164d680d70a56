#pragma once
// IBackpackItem: one stack of one item key in a container slot. Only the
// members that the saved form of a slot and the analytics use are here; the
// item kinds add the rest with the inventory.
#include <string>

namespace Inventory {

class IBackpackItem {
public:
    virtual ~IBackpackItem() = default;
    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    virtual std::string Key() const = 0;
    // The kind-specific JSON record of the item (its durability, ...);
    // empty for an item without one.
    virtual std::string AdditionalSaveData() const { return {}; }
};

}  // namespace Inventory
