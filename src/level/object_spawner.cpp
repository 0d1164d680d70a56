/*
 * Counts down the caller's queue, turns due entries into live enemies and keeps a record of each
 * one. An entry thus passes from unitSpawnInfos to spawnedObjects, where a kill marks it, and
 * GetSaveInfo joins both lists. Event handlers run in the middle of the update, which therefore
 * has to cope with a changed list or a destroyed spawner.
 */
#include "level/object_spawner.hpp"

#include "core/logging/custom_debug.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"

namespace Level {

ObjectSpawner::ObjectSpawner(std::vector<UnitSpawnInfo>& infos) : unitSpawnInfos(infos) {}

ObjectSpawner::~ObjectSpawner() {
    *alive = false;
    Dispose();
    // Units can outlive the spawner, and a later kill would otherwise call into a destroyed
    // object.
    for (SpawnedObjectInfo& spawned : spawnedObjects) {
        if (Units::BaseObject* unit = spawned.baseObject.Get())
            unit->OnUnitKilled.Remove(this, &ObjectSpawner::OnUnitKilled);
    }
}

void ObjectSpawner::StartSpawn() {
    if (isRunning) return;
    isRunning = true;
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
}

void ObjectSpawner::StopSpawn() {
    if (!isRunning) return;
    isRunning = false;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void ObjectSpawner::Dispose() { StopSpawn(); }

void ObjectSpawner::CustomUpdate(float deltaTime) {
    // A shared copy of the flag stays readable after a handler has destroyed the spawner and its
    // members.
    AliveFlag guard = alive;
    removeIndexes.clear();
    for (std::size_t i = 0; i < unitSpawnInfos.size(); ++i) {
        UnitSpawnInfo& info = unitSpawnInfos[i];
        info.delay -= deltaTime;
        if (info.delay > 0.0f) continue;
        removeIndexes.push_back(i);
        // A handler run by Spawn may change the caller's list and leave info dangling, so Spawn
        // works on a copy.
        UnitSpawnInfo copy = info;
        Spawn(copy);
        if (!*guard) return;
    }
    // Erasing from the back keeps the remaining indexes valid: with 1 and 3, erasing 1 first would
    // move entry 3 to 2.
    for (auto it = removeIndexes.rbegin(); it != removeIndexes.rend(); ++it) {
        // The list may have shrunk in a handler since the index was noted.
        if (*it < unitSpawnInfos.size())
            unitSpawnInfos.erase(unitSpawnInfos.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    // A spawner that a handler has already stopped raises no OnSpawnEnd.
    if (unitSpawnInfos.empty() && isRunning) {
        StopSpawn();
        OnSpawnEnd.Raise(this);
    }
}

void ObjectSpawner::Spawn(const UnitSpawnInfo& info) {
    // The update still takes a killed entry off the queue, and as it never joins spawnedObjects,
    // later saves no longer contain it.
    if (info.isKilled) return;
    Units::Enemy* original = info.Template();
    if (original == nullptr) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "ObjectSpawner: a spawn entry has no enemy template (unit key \"" +
            Engine::Log::Printable(info.enemyTypeLinkIndex.unitKey) + "\"); nothing is spawned");
        return;
    }
    Units::Enemy* unit = Engine::Instantiate(original, info.position, info.rotation);
    if (unit == nullptr) return;
    if (info.enemySkinIndex.index >= 0) unit->SetSkin(info.enemySkinIndex);
    if (auto* health = unit->GetUnitComponent<Units::HealthUnitComponent>()) {
        health->SetHealthDefaultCoefficient(info.healthMultiplier);
        health->SetHealthFactor(info.healthFactor);
    }
    unit->DamageMultiplier = info.damageMultiplier;
    // Recorded and subscribed before the initialisation below, so a kill during those steps still
    // marks the entry.
    spawnedObjects.push_back(SpawnedObjectInfo{nullptr, unit, info});
    unit->OnUnitKilled.Add(this, &ObjectSpawner::OnUnitKilled);
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(true);
    OnSpawn.Raise(unit);
}

void ObjectSpawner::OnUnitKilled(Units::BaseObject* killed, Units::BaseObject* /*killer*/) {
    if (killed == nullptr) return;
    killed->OnUnitKilled.Remove(this, &ObjectSpawner::OnUnitKilled);
    for (SpawnedObjectInfo& spawned : spawnedObjects) {
        if (spawned.baseObject.Get() == killed) {
            spawned.saveSpawnInfo.isKilled = true;
            return;
        }
    }
}

std::vector<UnitSpawnInfo> ObjectSpawner::GetSaveInfo() {
    // The waiting entries are copied, so the caller's queue stays untouched, while the spawned
    // records are refreshed in place.
    std::vector<UnitSpawnInfo> result = unitSpawnInfos;
    result.reserve(unitSpawnInfos.size() + spawnedObjects.size());
    for (SpawnedObjectInfo& spawned : spawnedObjects) {
        UnitSpawnInfo& info = spawned.saveSpawnInfo;
        info.delay = 0.0f;
        if (Units::BaseObject* unit = spawned.baseObject.Get()) {
            Engine::Transform* transform = unit->transform();
            info.position = transform->position();
            info.rotation = transform->rotation();
            if (auto* health = unit->GetUnitComponent<Units::HealthUnitComponent>()) {
                info.healthFactor = health->CurrentHealthFactor();
            }
        }
        result.push_back(info);
    }
    return result;
}

}  // namespace Level
