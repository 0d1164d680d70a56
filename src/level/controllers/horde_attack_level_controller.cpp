/*
 * Runs one horde at a time: BuildQueue flattens the waves into timed entries, an ObjectSpawner
 * works through them, and its events bring each unit back here to be tracked in spawnedObjects. A
 * horde ends when spawning is over and that list is empty. Either condition can be met last, so
 * both Spawner_OnSpawnEnd and Enemy_OnKilled test for the end and raise OnAllKilled.
 */
#include "level/controllers/horde_attack_level_controller.hpp"

#include <algorithm>

#include "base/model/siege_horde_remote_info.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/util/random.hpp"
#include "units/base_object.hpp"
#include "units/enemy.hpp"

namespace Level {

void HordeAttackLevelController::StartHorde(const IHordeHandler* hordeHandler,
                                            const Base::HordeAttackSaveInfo* loadInfo) {
    StartHorde(hordeHandler != nullptr ? hordeHandler->GetHordeInfo() : nullptr, loadInfo);
}

void HordeAttackLevelController::StartHorde(const Base::HordeInfo* hordeInfo,
                                            const Base::HordeAttackSaveInfo* loadInfo) {
    // The previous horde is let go completely before the queue is rebuilt. Its surviving enemies
    // are unfollowed too, so their later deaths do not count towards the new horde.
    StopHorde();
    ForgetSpawner();
    ForgetEnemies();
    BuildQueue(hordeInfo, loadInfo);
    objectSpawner = std::make_unique<ObjectSpawner>(queue_);
    objectSpawner->OnSpawn.Add(this, &HordeAttackLevelController::Spawner_OnSpawn);
    objectSpawner->OnSpawnEnd.Add(this, &HordeAttackLevelController::Spawner_OnSpawnEnd);
    // Started only once both handlers are attached, so a unit spawned during this very call is
    // tracked as well.
    objectSpawner->StartSpawn();
}

void HordeAttackLevelController::BuildQueue(const Base::HordeInfo* hordeInfo,
                                            const Base::HordeAttackSaveInfo* saveInfo) {
    queue_.clear();
    // Saved entries replace the horde's description entirely. A save with no entries is treated
    // like no save, and the queue is built afresh.
    if (saveInfo != nullptr && !saveInfo->unitSpawnInfos.empty()) {
        queue_ = saveInfo->unitSpawnInfos;
        return;
    }
    if (hordeInfo == nullptr) return;
    const Base::HordeSpawnInfoList& list = hordeInfo->hordeSpawnInfoList;
    const auto& getter = list.positionGetter;
    bool placeErrorLogged = false;
    // Accumulates over the whole horde and is not reset per wave. With a wave delay of 2, three
    // enemies and 0.5 between them, the entries get 2, 2.5 and 3; the gap after the last one
    // counts too, so a next wave with delay 4 starts at 7.5. Negative random delays are clamped to
    // 0, so entries stay in time order.
    float time = 0.0f;
    for (const Base::WaveHordeSpawnInfo& wave : list.waveInfos) {
        time += std::max(0.0f, wave.startWaveRandomDelay.RandomValue(false));
        for (const Base::HordeSpawnInfo& info : wave.hordeSpawnInfo) {
            if (getter) getter->RegenerateSeed();
            for (int count = 0; count < info.spawnCount; ++count) {
                UnitSpawnInfo& entry = queue_.emplace_back();
                entry.enemyTypeLinkIndex = info.enemyTypeLinkIndex;
                if (Units::Enemy* original = info.enemyTypeLinkIndex.Enemy()) entry.enemyTemplate = original;
                const auto& skins = info.enemySkinsIndexList.enemySkinIndices;
                if (!skins.empty())
                    entry.enemySkinIndex =
                        skins[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(skins.size())))];
                entry.delay = time;
                glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
                glm::vec3 position(0.0f);
                // The getter is asked before the flag is tested, so every enemy still gets its own
                // try after a failure; the flag only limits the error to one per queue.
                if ((!getter || !getter->TryGetPosition(position, rotation)) && !placeErrorLogged) {
                    placeErrorLogged = true;
                    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                        "HordeAttackLevelController: the horde's position getter has no place to give; its enemies "
                        "spawn at the origin");
                }
                entry.position = position;
                entry.rotation = rotation;
                entry.damageMultiplier = info.damageMultiplier;
                entry.healthMultiplier = info.healthMultiplier;
                time += std::max(0.0f, info.delayToSpawnBetweenEnemies.RandomValue(false));
            }
        }
    }
}

void HordeAttackLevelController::StopHorde() {
    // The spawner is disposed but kept, so GetSaveInfo can still query it. Enemies already out
    // remain followed.
    if (objectSpawner) objectSpawner->Dispose();
}

bool HordeAttackLevelController::IsSpawning() const { return objectSpawner && objectSpawner->IsRunning(); }

std::optional<Base::HordeAttackSaveInfo> HordeAttackLevelController::GetSaveInfo() {
    // There is no spawner before the first horde, nor after one has ended, so neither case yields
    // a save.
    if (!objectSpawner) return std::nullopt;
    return Base::HordeAttackSaveInfo{objectSpawner->GetSaveInfo()};
}

void HordeAttackLevelController::Spawner_OnSpawn(Units::BaseObject* enemy) {
    if (enemy == nullptr) return;
    // Tracked and followed before OnSpawn is raised, so a handler that kills the unit at once
    // finds it already listed.
    spawnedObjects.emplace_back(enemy);
    enemy->OnUnitKilled.Add(this, &HordeAttackLevelController::Enemy_OnKilled);
    OnSpawn.Raise(enemy);
}

void HordeAttackLevelController::Spawner_OnSpawnEnd(ObjectSpawner* /*spawner*/) {
    // Enemies destroyed without a kill event leave empty Refs, which would otherwise keep the
    // horde open.
    std::erase_if(spawnedObjects, [](const Engine::Ref<Units::BaseObject>& enemy) { return !enemy; });
    if (!spawnedObjects.empty()) return;
    // Released before the event, so a handler may call StartHorde from OnAllKilled without its new
    // spawner being dropped on return.
    ForgetSpawner();
    OnAllKilled.Raise();
}

void HordeAttackLevelController::Enemy_OnKilled(Units::BaseObject* killed, Units::BaseObject* /*killer*/) {
    if (killed == nullptr) return;
    killed->OnUnitKilled.Remove(this, &HordeAttackLevelController::Enemy_OnKilled);
    std::erase_if(spawnedObjects,
                  [killed](const Engine::Ref<Units::BaseObject>& enemy) { return !enemy || enemy.Get() == killed; });
    // An empty field is not the end while the spawner is running: between waves all enemies may be
    // dead with more to come.
    if (!spawnedObjects.empty() || IsSpawning()) return;
    ForgetSpawner();
    OnAllKilled.Raise();
}

void HordeAttackLevelController::ForgetSpawner() {
    if (!objectSpawner) return;
    // The spawner may be raising the event that brought us here; it allows
    // its handlers to destroy it.
    objectSpawner->OnSpawn.Remove(this, &HordeAttackLevelController::Spawner_OnSpawn);
    objectSpawner->OnSpawnEnd.Remove(this, &HordeAttackLevelController::Spawner_OnSpawnEnd);
    objectSpawner.reset();
}

void HordeAttackLevelController::ForgetEnemies() {
    // Destroyed enemies resolve to null and need no unfollowing.
    for (const Engine::Ref<Units::BaseObject>& enemy : spawnedObjects)
        if (Units::BaseObject* alive = enemy.Get())
            alive->OnUnitKilled.Remove(this, &HordeAttackLevelController::Enemy_OnKilled);
    spawnedObjects.clear();
}

void HordeAttackLevelController::OnDestroy() {
    ForgetSpawner();
    ForgetEnemies();
}

}  // namespace Level
