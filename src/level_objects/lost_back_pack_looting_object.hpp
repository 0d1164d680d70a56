#pragma once
// LostBackPackLootingObject: the player's lost backpack at the place of
// death. Its container grows, so every item of the death record fits. The
// player storage fills it when the level is created (the restore adds,
// which leave the record as it is); every later change of its contents is
// copied into the stored death record's items and saves the player storage,
// and once it is empty the record is cleared and its markers go.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level_objects/looting/looting_object.hpp"

namespace LevelObjects {

class LostBackPackLootingObject : public LootingObject {
public:
    static constexpr const char* LOSE_BACKPACK_PLACEMENT = "lose_backpack";

    LostBackPackLootingObject();

    // Remote settings are not used by the lost backpack (none allowed).
    void Initialize(const void* remoteInfo = nullptr);

    // Spawned by the player storage when its level is created.
    bool IsSpawnedLoot() const override { return true; }

    std::string ChestMoveEventPlacement() const override { return LOSE_BACKPACK_PLACEMENT; }
    bool WasTakeAllClicked() const { return wasTakeAllClicked_; }
    void SetTakeAllClicked() { wasTakeAllClicked_ = true; }

    // The items shown worn (a bag or clothes).
    const Items& WornItems() const { return worn_; }

    // The restore of the death record's items: the stack-aware add with the
    // placement "" (true when something was added), the same for many items
    // in one pass over the container, and a bag or clothes item shown worn
    // by the lost backpack.
    bool TryAddItem(const ItemPtr& item);
    void TryAddItems(const Items& items);
    bool TryEquipItem(const ItemPtr& item);
    using LevelObjects::LootingObject::TryAddItem;

    BOOST_DESCRIBE_CLASS(LostBackPackLootingObject, (LevelObjects::LootingObject), (), (), ())

protected:
    void ItemsChanged() override;
    bool NeedsCollider() const override { return false; }

private:
    Items worn_;
    bool wasTakeAllClicked_ = false;
};

}  // namespace LevelObjects
