#pragma once
// IDividableItem: an item kind whose stack may be split in two: when it
// holds at least 2 and there is a free slot for the split-off part: in the
// player storage (with isPlayerStorage: the base storage), or in the given
// container.
namespace Inventory {

class IBackpack;

class IDividableItem {
public:
    virtual ~IDividableItem() = default;
    virtual bool CanBeDivided(bool isPlayerStorage) const = 0;
    virtual bool CanBeDivided(const IBackpack& backpack) const = 0;
};

}  // namespace Inventory
