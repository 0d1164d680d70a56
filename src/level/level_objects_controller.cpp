/*
 * Finds a looting object by its key among the loot of the whole level, with or without spawned
 * loot.
 */
#include "level/level_objects_controller.hpp"

#include "level/level.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

LevelObjects::LootingObject* LootingObjectsHelper::GetLootingObject(const std::string& key) const {
    return Find(key, true);
}

LevelObjects::LootingObject* LootingObjectsHelper::GetPlacedLootingObject(const std::string& key) const {
    return Find(key, false);
}

LevelObjects::LootingObject* LootingObjectsHelper::Find(const std::string& key, bool includeSpawned) const {
    // An empty key matches nothing, even loot whose own key is empty.
    if (key.empty() || owner_->gameObject() == nullptr) return nullptr;
    const Level* level = owner_->GetComponentInParent<Level>(true);
    // Without a Level above the owner, the search starts at the owner's own object.
    const Engine::GameObject* root = level != nullptr ? level->gameObject() : owner_->gameObject();
    for (ILevelLootObject* loot : root->GetComponentsInChildren<ILevelLootObject>(true)) {
        if (loot->LootKey() != key || (!includeSpawned && loot->IsSpawnedLoot())) continue;
        // A match that yields no looting object does not end the search.
        if (LevelObjects::LootingObject* found = loot->AsLevelLootingObject()) return found;
    }
    return nullptr;
}

}  // namespace Level
