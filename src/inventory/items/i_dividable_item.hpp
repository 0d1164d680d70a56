#pragma once
// IDividableItem: an item kind whose stack may be split in two: when it
// holds at least 2 and the player storage has a free slot (with
// isPlayerStorage: the base storage).
namespace Inventory {

class IDividableItem {
public:
    virtual ~IDividableItem() = default;
    virtual bool CanBeDivided(bool isPlayerStorage) const = 0;
};

}  // namespace Inventory
