#include "level/objects/level_objects_controller.hpp"

#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level_objects/looting_object.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

LevelObjects::LootingObject* LootingObjectsHelper::GetLootingObject(const std::string& key) const {
    return Find(key, true);
}

LevelObjects::LootingObject* LootingObjectsHelper::GetPlacedLootingObject(const std::string& key) const {
    return Find(key, false);
}

std::vector<LevelObjects::LootingObject*> LootingObjectsHelper::LootingObjects() const {
    std::vector<LevelObjects::LootingObject*> found;
    if (owner_->gameObject() == nullptr) return found;
    const Level* level = owner_->GetComponentInParent<Level>(true);
    const Engine::GameObject* root = level != nullptr ? level->gameObject() : owner_->gameObject();
    for (LevelObjects::LootingObject* loot : root->GetComponentsInChildren<LevelObjects::LootingObject>(false))
        found.push_back(loot);
    return found;
}

LevelObjects::LootingObject* LootingObjectsHelper::Find(const std::string& key, bool includeSpawned) const {
    if (key.empty() || owner_->gameObject() == nullptr) return nullptr;
    const Level* level = owner_->GetComponentInParent<Level>(true);
    const Engine::GameObject* root = level != nullptr ? level->gameObject() : owner_->gameObject();
    for (LevelObjects::LootingObject* loot : root->GetComponentsInChildren<LevelObjects::LootingObject>(true))
        if (loot->Key() == key && (includeSpawned || !loot->IsSpawnedLoot())) return loot;
    return nullptr;
}

LevelObjectLinkHolder* LevelObjectsController::FindLevelObjectLinkHolder(const std::string& key) const {
    for (const auto& holder : levelObjectLinkHolders)
        if (LevelObjectLinkHolder* h = holder.Get(); h != nullptr && h->key == key) return h;
    return nullptr;
}

std::map<std::string, std::string> LevelObjectsController::LevelObjectLinkHolderTitles() const {
    std::map<std::string, std::string> titles;
    for (const auto& holder : levelObjectLinkHolders)
        if (LevelObjectLinkHolder* h = holder.Get()) titles.emplace(h->key, h->gameObject()->name());
    return titles;
}

void LevelObjectsController::InitializeEnemyPresets() {
    // A preset's spawn may reach this controller's list; the list is read
    // by index.
    for (std::size_t i = 0; i < enemyPresets.size(); ++i)
        if (EnemyPreset* preset = enemyPresets[i].Get()) preset->Initialize();
}

}  // namespace Level
