/*
 * Keeps the stored open counts of a level's containers matched to the remote loot list. Initialize
 * registers one action for level creation, LevelCreated edits a local list of each listed
 * container's counts and hands it back through SetOpenedCount, and Dispose unregisters the action.
 * The link manager is held as a raw pointer, so it must stay alive until Dispose has run.
 */
#include "level_objects/looting/random_loot_set_controller.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"

namespace LevelObjects {

RandomLootSetController::RandomLootSetController(std::shared_ptr<const RandomLevelLootList> remoteInfo,
                                                 Level::CurrentLevelLinkManager* currentLevelLinkManager)
    : remoteInfo_(std::move(remoteInfo)), currentLevelLinkManager_(currentLevelLinkManager) {
    // Kept as a member because Dispose has to hand the manager the same action that Initialize
    // registered.
    levelCreated_ = Level::LevelAction(this, &RandomLootSetController::LevelCreated);
}

RandomLootSetController::~RandomLootSetController() { Dispose(); }

void RandomLootSetController::Initialize() {
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->AddActionsOnEveryLevelCreatedDestroyed(levelCreated_, {});
}

void RandomLootSetController::Dispose() {
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->RemoveActionsOnEveryLevelCreatedDestroyed(levelCreated_, {});
    // Clearing the pointer makes a second Dispose harmless, which matters because the destructor
    // calls it again after an explicit one.
    currentLevelLinkManager_ = nullptr;
}

void RandomLootSetController::LevelCreated(Level::Level* level) {
    if (level == nullptr || !remoteInfo_) return;
    const auto* objects = level->GetLevelController<Level::LevelObjectsController>();
    if (objects == nullptr) return;
    for (const LevelLootRemoteInfo& entry : remoteInfo_->levelLootRemoteInfos) {
        if (entry.levelLink.levelKey != level->levelKey) continue;
        for (const RandomPerLootObject& perObject : entry.randomPerLootObjects) {
            LootingObject* container = perObject.lootObjectLink.GetObject(*objects);
            if (container == nullptr) continue;
            std::vector<LootObjectByOpenCount> counts = container->OpenedCount();
            std::vector<std::string> keys;
            for (const LevelLootRandomInfoPerLevel& item : perObject.levelLootRandomInfos) {
                keys.push_back(item.itemData.itemKey);
                const bool held = std::any_of(counts.begin(), counts.end(), [&item](const LootObjectByOpenCount& c) {
                    return c.itemKey == item.itemData.itemKey;
                });
                // A key listed twice is appended once, since the second pass already finds it in
                // counts.
                if (!held) {
                    LootObjectByOpenCount added;
                    added.itemKey = item.itemData.itemKey;
                    counts.push_back(added);
                }
            }
            // With counts a=2, b=1 and listed keys b, c, the loop above appends c and this step
            // drops a, leaving b=1 and c=0.
            std::erase_if(counts, [&keys](const LootObjectByOpenCount& c) {
                return std::find(keys.begin(), keys.end(), c.itemKey) == keys.end();
            });
            container->SetOpenedCount(std::move(counts));
        }
    }
}

}  // namespace LevelObjects
