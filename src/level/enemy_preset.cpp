/*
 * Spawns a preset's single enemy from the object pool and sets it up step by step. The enemy
 * reference and hasSpawned work together: while the reference holds, CreateUnit returns that
 * enemy, and once it is gone the flag blocks another spawn.
 */
#include "level/enemy_preset.hpp"

#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"

namespace Level {

void EnemyPreset::Start() {
    if (spawnType == SpawnType::OnStart) CreateUnit();
}

Units::Enemy* EnemyPreset::CreateUnit() {
    if (enemy) return enemy.Get();
    if (!canSpawn || hasSpawned || !isActiveAndEnabled() || !enemyTemplate) return nullptr;
    Engine::GameObject* copy =
        Engine::ObjectPool::Spawn(enemyTemplate->gameObject(), transform()->position(), transform()->rotation());
    Units::Enemy* spawned = copy != nullptr ? copy->GetComponent<Units::Enemy>() : nullptr;
    if (spawned == nullptr) return nullptr;
    // Recorded before the setup below, so a CreateUnit call made during it gets this enemy instead
    // of spawning a second one.
    enemy = spawned;
    hasSpawned = true;
    // A negative index leaves the template's skin alone.
    if (skinIndex.index >= 0) spawned->SetSkin(skinIndex);
    spawned->ApplyOverrides(overridingData);
    spawned->InitializeRuntimeComponents();
    if (spawned->IsInitialized)
        spawned->Respawn();
    else
        spawned->Initialize(nullptr);
    spawned->SetEnemyPreset(this);
    spawned->UnitSpawned(shouldShowUi);
    spawned->DamageMultiplier = damageMultiplier;
    spawned->SetSaveKey(saveKey);
    spawned->IsPermanent = isPermanent;
    return enemy.Get();
}

bool EnemyPreset::IsAlive() const { return enemy && enemy->IsAlive; }

void EnemyPreset::KillDebug(const std::string& killerName) {
    if (enemy) enemy->Kill(killerName, nullptr, Units::DamageableInfo());
}

}  // namespace Level
