#pragma once
// LootingObjectSavedData: the saved state of a looting object: the items it
// still holds, whether its bubble may show, whether it was opened, and the
// indexes of the connected locks it unlocked ("3.5", in the order unlocked).
// OpenedCount lives in memory only: the looting objects handler fills it
// from the level's permanent part.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "level/model/saved_object_data.hpp"
#include "level/model/unlocked_indexes.hpp"
#include "level_objects/model/vocabulary/loot_object_by_open_count.hpp"

namespace Level {

class LootingObjectSavedData : public SavedObjectData {
public:
    std::vector<Inventory::ItemData> storedItems;
    bool canShowBubbleText = true;
    bool isOpenedOnce = false;
    std::string unlockedConnectedLockedObjectsIndexes;

    // Not saved with this record.
    std::vector<LevelObjects::LootObjectByOpenCount> OpenedCount;

    LootingObjectSavedData() = default;

    std::vector<int> UnlockedConnectedLockedObjectsIndexes() const {
        return ParseUnlockedIndexes(unlockedConnectedLockedObjectsIndexes);
    }
    void AddUnlockedConnectedLockedObjectIndex(int index) {
        AppendUnlockedIndex(unlockedConnectedLockedObjectsIndexes, index);
    }
    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<LootingObjectSavedData>(*this); }

    BOOST_DESCRIBE_CLASS(LootingObjectSavedData, (SavedObjectData),
                         (storedItems, canShowBubbleText, isOpenedOnce, unlockedConnectedLockedObjectsIndexes), (), ())
};

}  // namespace Level
