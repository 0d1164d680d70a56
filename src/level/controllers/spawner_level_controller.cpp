/*
 * Drives one wave at a time from spawn reasons to the last death, mirroring it in savedWave_ for
 * resuming. A reason's change leads to StartSpawn, whose spawner reports units back through
 * Spawner_OnSpawn; unit events then update the records. The indexes map links a unit to its record
 * by entry index. Handlers only mark dirty_, and LateUpdate turns the mark into one write. The
 * wave can end from two sides, the last death or the spawner's end, and both lead to WaveOver.
 */
#include "level/controllers/spawner_level_controller.hpp"

#include <algorithm>

#include "core/optimisation/global_transform_info.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/object/transform.hpp"
#include "platform/time/time.hpp"
#include "units/base_object.hpp"
#include "units/health_unit_component.hpp"

namespace Level {

void SpawnerLevelController::Start() {
    started_ = true;
    for (SpawnReasonsList& list : spawnReasons) {
        for (const std::shared_ptr<ISpawnReason>& reason : list.spawnReasons) {
            if (!reason) continue;
            // Each reason is initialised before its changes are followed, so a reason that is
            // already valid may raise nothing heard here; the CheckReasons call after the loop
            // covers it.
            reason->Initialize();
            reason->OnValidChange.Add(this, &SpawnerLevelController::Reason_OnValidChange);
        }
    }
    CheckReasons();
}

void SpawnerLevelController::CheckReasons() {
    if (IsCanSpawn(spawnReasons)) StartSpawn();
}

void SpawnerLevelController::Reason_OnValidChange(bool isValid) {
    // A reason that turns invalid does not stop a running wave.
    if (isValid) CheckReasons();
}

bool SpawnerLevelController::IsSpawning() const {
    const BaseSpawner* current = spawner.Get();
    return current != nullptr && current->IsSpawning();
}

void SpawnerLevelController::StartSpawn() {
    BaseSpawner* current = spawner.Get();
    if (current == nullptr || current->IsSpawning()) return;
    // Units left from the last wave lose their handlers before the lists are emptied; otherwise a
    // late death among them could end the new wave.
    for (const Engine::Ref<Units::BaseObject>& unit : spawnedEnemies) Unsubscribe(unit.Get());
    spawnedEnemies.clear();
    indexes.clear();
    savedWave_ = Persistence::SaveManager::LevelSavings().HordeSpawnSaveInfo();
    dirty_ = false;
    // Subscribed after the saved wave is loaded and before the start, so units spawned during the
    // StartSpawn call itself are recorded against the right list.
    SubscribeSpawner();
    current->StartSpawn(savedWave_);
}

void SpawnerLevelController::SubscribeSpawner() {
    BaseSpawner* current = spawner.Get();
    if (current == nullptr || spawnerSubscribed_) return;
    current->OnSpawn.Add(this, &SpawnerLevelController::Spawner_OnSpawn);
    current->OnSpawnEnd.Add(this, &SpawnerLevelController::Spawner_OnSpawnEnd);
    spawnerSubscribed_ = true;
}

void SpawnerLevelController::UnsubscribeSpawner() {
    if (!spawnerSubscribed_) return;
    spawnerSubscribed_ = false;
    if (BaseSpawner* current = spawner.Get()) {
        current->OnSpawn.Remove(this, &SpawnerLevelController::Spawner_OnSpawn);
        current->OnSpawnEnd.Remove(this, &SpawnerLevelController::Spawner_OnSpawnEnd);
    }
}

// The pointer leads into savedWave_ and is invalid once a record is appended or the list is
// cleared, so it is looked up anew for each event.
HordeSpawnSaveInfo* SpawnerLevelController::RecordOf(int index) {
    const auto found = std::find_if(savedWave_.begin(), savedWave_.end(),
                                    [index](const HordeSpawnSaveInfo& record) { return record.enemyIndex == index; });
    return found != savedWave_.end() ? &*found : nullptr;
}

void SpawnerLevelController::Spawner_OnSpawn(Units::BaseObject* unit, int index, bool isLoaded) {
    if (unit == nullptr) return;
    spawnedEnemies.emplace_back(unit);
    indexes[unit] = index;
    auto* health = unit->GetUnitComponent<Units::HealthUnitComponent>();
    HordeSpawnSaveInfo* record = RecordOf(index);
    // The saved health is put back before Unit_OnHealthChanged is added below, so restoring a unit
    // does not mark the wave as changed.
    if (isLoaded) {
        if (record != nullptr && health != nullptr) health->SetCurrentHealth(record->health);
    } else if (record == nullptr) {
        // Reached only when the index has no record yet, which keeps one record per index.
        HordeSpawnSaveInfo& added = savedWave_.emplace_back();
        added.enemyIndex = index;
        added.transformInfo = Optimisation::GlobalTransformInfo(*unit->transform());
        added.health = health != nullptr ? health->CurrentHealth() : 0.0f;
        added.isKilled = false;
        dirty_ = true;
    }
    if (health != nullptr) health->OnHealthCountChanged.Add(this, &SpawnerLevelController::Unit_OnHealthChanged);
    unit->OnUnitKilled.Add(this, &SpawnerLevelController::Unit_OnKilled);
}

void SpawnerLevelController::Spawner_OnSpawnEnd() {
    UnsubscribeSpawner();
    // Nothing alive when the spawner ends (a resumed wave whose units were
    // all killed): the wave is over now, as no death will end it.
    if (spawnedEnemies.empty()) WaveOver();
}

void SpawnerLevelController::Unit_OnHealthChanged(Units::HealthUnitComponent* health) {
    if (health == nullptr || savedWave_.empty()) return;
    const auto found = indexes.find(health->AttachedObject());
    if (found == indexes.end()) return;
    if (HordeSpawnSaveInfo* record = RecordOf(found->second)) {
        record->health = health->CurrentHealth();
        dirty_ = true;
    }
}

void SpawnerLevelController::Unit_OnKilled(Units::BaseObject* killed, Units::BaseObject* /*killer*/) {
    if (killed == nullptr) return;
    const auto found = indexes.find(killed);
    if (found != indexes.end()) {
        if (HordeSpawnSaveInfo* record = RecordOf(found->second)) {
            record->isKilled = true;
            dirty_ = true;
        }
    }
    Unsubscribe(killed);
    // References whose unit is already gone are dropped as well, so they cannot hold the wave
    // open.
    std::erase_if(spawnedEnemies,
                  [killed](const Engine::Ref<Units::BaseObject>& unit) { return unit.Get() == killed || !unit; });
    // An empty list is not the end while the spawner works: if the first of three units dies
    // before the second appears, the wave goes on. Spawner_OnSpawnEnd covers the case where the
    // last living unit dies before the spawner ends.
    if (spawnedEnemies.empty() && !IsSpawning()) WaveOver();
}

void SpawnerLevelController::Unsubscribe(Units::BaseObject* unit) {
    if (unit == nullptr) return;
    unit->OnUnitKilled.Remove(this, &SpawnerLevelController::Unit_OnKilled);
    if (auto* health = unit->GetUnitComponent<Units::HealthUnitComponent>())
        health->OnHealthCountChanged.Remove(this, &SpawnerLevelController::Unit_OnHealthChanged);
}

void SpawnerLevelController::WaveOver() {
    UnsubscribeSpawner();
    savedWave_.clear();
    indexes.clear();
    dirty_ = true;
    // Written at once and not left to LateUpdate: a listener of the event below may call
    // StartSpawn, which reads the saved wave again and must not find the finished one.
    Write();
    OnLastObjectInWaveDie.Raise();
}

void SpawnerLevelController::SavePositions() {
    for (const Engine::Ref<Units::BaseObject>& unit : spawnedEnemies) {
        const Units::BaseObject* alive = unit.Get();
        // A unit that is gone keeps its last recorded place.
        if (alive == nullptr) continue;
        const auto found = indexes.find(alive);
        if (found == indexes.end()) continue;
        if (HordeSpawnSaveInfo* record = RecordOf(found->second)) {
            record->transformInfo = Optimisation::GlobalTransformInfo(*alive->transform());
            dirty_ = true;
        }
    }
}

void SpawnerLevelController::Update() {
    if (!started_) return;
    savePositionCooldown_ -= Engine::Time::deltaTime();
    if (savePositionCooldown_ > 0.0f) return;
    // Adding the period keeps the overshoot, so the average rate holds: 0.03 left minus a 0.05
    // frame is -0.02, and the next wait is 0.18.
    savePositionCooldown_ += SAVE_POSITIONS_COOLDOWN;
    // After a frame longer than a whole period the sum can still be negative; the wait then
    // restarts at 0.2 instead of saving on several frames in a row to catch up.
    if (savePositionCooldown_ <= 0.0f) savePositionCooldown_ = SAVE_POSITIONS_COOLDOWN;
    if (!spawnedEnemies.empty()) SavePositions();
}

void SpawnerLevelController::LateUpdate() {
    if (dirty_) Write();
}

void SpawnerLevelController::Write() {
    // Several changes in one frame share this single write.
    dirty_ = false;
    ++writeCount_;
    Persistence::SaveManager::LevelSavings().SetHordeSpawnSaveInfo(savedWave_, writeBuffer_);
}

void SpawnerLevelController::OnDestroy() {
    // Changes made since the last LateUpdate are written here, as no later frame will do it.
    if (dirty_) Write();
    UnsubscribeSpawner();
    for (const Engine::Ref<Units::BaseObject>& unit : spawnedEnemies) Unsubscribe(unit.Get());
    for (SpawnReasonsList& list : spawnReasons)
        for (const std::shared_ptr<ISpawnReason>& reason : list.spawnReasons)
            if (reason) reason->OnValidChange.Remove(this, &SpawnerLevelController::Reason_OnValidChange);
}

}  // namespace Level
