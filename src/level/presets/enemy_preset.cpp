/*
 * Places one enemy in a level: it decides when the enemy is created, sets it up from placed and
 * saved values, and passes its events on to the preset's listeners. SetupSavedData and the
 * overriding-data calls work on stored values, so they must come before the spawn to shape it.
 * Occlusion, Start, Initialize and ForceSpawn all lead to CreateUnit, which makes a single attempt
 * per preset because wasSpawned stays set. The subscriptions made there are dropped together by
 * Despawn and OnDestroy.
 */
#include "level/presets/enemy_preset.hpp"

#include <algorithm>
#include <typeindex>

#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "core/json/json_object_custom_save_info.hpp"
#include "core/logging/custom_debug.hpp"
#include "level/model/ignore_level_overridings_remote_info.hpp"
#include "level/presets/occlusion_field.hpp"
#include "level/saving/level_saver.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/serialization/runtime_type.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/save_state_enemy_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Level {

namespace {
using FyrnCommon::FyrnApplication::Debug::CustomDebug;
}

EnemyPreset::EnemyPreset() = default;

// The field holds plain pointers, so a preset must be out of its list before its memory goes.
EnemyPreset::~EnemyPreset() { OcclusionField::UnregisterObject(this); }

// Content without a stored spawnType gets one from the older isSpawnOnStart flag. Setting
// isSpawnTypeSerialized makes this happen once, so a spawnType chosen later is not overwritten.
void EnemyPreset::OnAfterDeserialize() {
    if (isSpawnTypeSerialized) return;
    isSpawnTypeSerialized = true;
    spawnType = isSpawnOnStart ? SpawnType::OnStart : SpawnType::AutoOcclusion;
}

// Returns the first problem found as text, or an empty string when there is none.
std::string EnemyPreset::CheckContent() const {
    if (spawnRadius < 0 || sphereColliderRadiusCoefficient < 0)
        return "the enemy preset " + gameObject()->name() +
               " has a negative spawnRadius or sphereColliderRadiusCoefficient";
    // Content takes the overriding-data classes that saved and remote data
    // may hold, so that what a level places is what a remote record can say.
    const std::vector<std::string>& allowed =
        Core::JsonObjectCustomSaveInfo::AllowedTypeNames(Core::JsonSaveSlot::UnitOverridingData);
    for (const std::shared_ptr<Units::IOverridingData>& data : overridingData) {
        // Must come before the type lookup, which dereferences the entry.
        if (!data) return "the enemy preset " + gameObject()->name() + " has a null overridingData entry";
        const std::string type = Engine::RuntimeTypeName(*data);
        if (std::find(allowed.begin(), allowed.end(), type) == allowed.end())
            return "the enemy preset " + gameObject()->name() + " has overridingData of type " + type +
                   ", which is not an allowed overriding-data type";
    }
    return {};
}

Engine::Transform* EnemyPreset::OccludedTransform() const { return transform(); }

// ---- occlusion

void EnemyPreset::EnterOcclusion() {
    // An automatic preset spawns by itself, while a manual one only reports and leaves the spawn
    // to its listeners. CreateUnit unregisters the preset from within the field's test, which the
    // field allows.
    switch (spawnType) {
        case SpawnType::AutoOcclusion:
            CreateUnit();
            break;
        case SpawnType::ManualOcclusion:
            OnOcclusionEnter.Raise(this);
            break;
        case SpawnType::None:
        case SpawnType::OnStart:
            break;
    }
}

void EnemyPreset::ExitOcclusion() {
    // An automatic preset does nothing here: its enemy stays when the box moves away.
    if (spawnType == SpawnType::ManualOcclusion) OnOcclusionExit.Raise(this);
}

void EnemyPreset::RegisterOcclusionObject() { OcclusionField::RegisterObject(this); }

void EnemyPreset::UnregisterOcclusionObject() { OcclusionField::UnregisterObject(this); }

// ---- spawn rules

bool EnemyPreset::IsAutoSpawnByColliderOrNewOcclusion() const {
    return spawnCollider.IsSet() || shouldSpawnOnNewLogicForce;
}

// Tells whether the preset spawns without a call from outside. An AutoOcclusion preset also needs
// a collider or the forced new logic, since Initialize does not register it otherwise.
bool EnemyPreset::IsAutoSpawn() const {
    switch (spawnType) {
        case SpawnType::AutoOcclusion:
            return IsAutoSpawnByColliderOrNewOcclusion();
        case SpawnType::OnStart:
            return true;
        case SpawnType::ManualOcclusion:
        case SpawnType::None:
            return false;
    }
    return false;
}

// With a living enemy the answer is whether the object is active. Without one it asks whether an
// automatic spawn is still to come, so a preset whose enemy has died answers false.
bool EnemyPreset::IsPresetActive() const {
    if (IsAlive()) return gameObject()->activeSelf();
    if (spawnType == SpawnType::None || spawnType == SpawnType::ManualOcclusion) return false;
    if (spawnType == SpawnType::AutoOcclusion && !IsAutoSpawnByColliderOrNewOcclusion()) return false;
    if (!canSpawn || wasSpawned) return false;
    return gameObject()->activeSelf();
}

// Leaves spawnRadius at its placed value when the template, its weapon component or a fist weapon
// of the expected class is missing.
void EnemyPreset::ComputeSpawnRadius() {
    const Units::Enemy* enemyTemplate = EnemyTemplate();
    if (enemyTemplate == nullptr) return;
    const auto* weapons = enemyTemplate->gameObject()->GetComponentInChildren<Units::UnitWeaponComponent>(true);
    const auto* fist = weapons != nullptr ? dynamic_cast<const Combat::Weapon*>(weapons->fistWeapon.Get()) : nullptr;
    if (fist == nullptr) return;
    const Combat::WeaponRemoteConfig* remote =
        Combat::WeaponRemoteConfigController::GetWeaponRemoteConfig(fist->weaponKey);
    const float aimRadius = fist->GetAimRadiusFromTemplate(remote, enemyTemplate->GetUnitType());
    // The minimum applies to the aim radius before scaling: a coefficient of 1.5 and an aim radius
    // of 20 above the minimum give 30, while a coefficient below 1 can bring the result under the
    // minimum.
    spawnRadius = sphereColliderRadiusCoefficient * std::max(aimRadius, MIN_AUTO_OCCLUSION_DISTANCE);
}

void EnemyPreset::Initialize() {
    if (canSpawn && IsAutoSpawnByColliderOrNewOcclusion()) {
        ComputeSpawnRadius();
        RegisterOcclusionObject();
    }
    // A record marked as force-spawned brings its enemy back at once, without waiting for
    // occlusion; CreateUnit still refuses when canSpawn is false.
    if (shouldForceBeSaveData) CreateUnit();
}

void EnemyPreset::Start() {
    // Disabling the collider does not clear the reference, so the IsSet test that marks an
    // automatic preset still holds.
    if (Engine::SphereCollider* collider = spawnCollider.Get()) collider->SetEnabled(false);
    if (spawnType == SpawnType::OnStart) CreateUnit();
}

void EnemyPreset::OnDestroy() {
    UnregisterOcclusionObject();
    ForgetEnemyEvents();
}

// ---- the spawn

Units::Enemy* EnemyPreset::CreateUnit() {
    // 1.
    if (connectedEnemy || !canSpawn || wasSpawned || !gameObject()->activeInHierarchy()) return connectedEnemy.Get();
    // 2.
    wasSpawned = true;
    // wasSpawned is already set here, so a failure below is not tried again and a nested call
    // cannot make a second enemy.
    Units::Enemy* enemyTemplate = EnemyTemplate();
    // Done before the template test, so a preset with an unknown key also leaves the field.
    UnregisterOcclusionObject();
    if (enemyTemplate == nullptr) {
        CustomDebug::LogError("EnemyPreset " + Engine::Log::Printable(gameObject()->name()) + ": the unit key " +
                              Engine::Log::Printable(enemyTypeKey.unitKey) +
                              " has no enemy template in EnemiesConfig; the preset spawns nothing");
        return nullptr;
    }
    // 3.
    Engine::Transform* own = transform();
    Units::Enemy* enemy = Engine::ObjectPool::Spawn<Units::Enemy>(enemyTemplate, own->position(), own->rotation(), own);
    if (enemy == nullptr) return nullptr;
    // Linked before the setup and the event, so a listener that calls CreateUnit again gets this
    // enemy back.
    connectedEnemy = enemy;
    // 4.
    if (enemySkinIndex.index >= 0) enemy->SetSkin(enemySkinIndex);
    // 5.
    enemy->ApplyOverrides(overridingData);
    // 6.
    enemy->InitializeRuntimeComponents();
    // The pool may hand back a used enemy: one that was initialized before is respawned, a new one
    // goes through its first initialization.
    if (enemy->IsInitialized)
        enemy->Respawn();
    else
        enemy->Initialize(nullptr);
    // 7.
    enemy->SetEnemyPreset(this);
    enemy->UnitSpawned(isUnitUiEnabled);
    // 8.
    enemy->DamageMultiplier = enemyDamageMultiplier;
    enemy->SetSaveKey(saveKey);
    enemy->IsPermanent = isPermanent;
    // 9. A listener may despawn or kill the enemy, or destroy the preset.
    Engine::Ref<EnemyPreset> self(this);
    OnEnemyCreated.Raise(this, enemy);
    // This test must come first: if a listener destroyed the preset, reading connectedEnemy would
    // touch freed memory.
    if (!self) return nullptr;
    // If the enemy was despawned during the event it may already be back in the pool, so it must
    // not be set up or followed any further.
    if (connectedEnemy.Get() != enemy) return connectedEnemy.Get();
    // 10.
    if (auto* death = enemy->GetUnitComponent<Units::DeathUnitComponent>())
        hideSubscription = death->OnEndHide.Subscribe([this](Units::DeathUnitComponent*) { Despawn(); });
    // 11.
    if (auto* health = enemy->GetUnitComponent<Units::HealthUnitComponent>()) {
        health->SetHealthDefaultCoefficient(enemyHealthMultiplier);
        // A factor of 0 or less is not applied, and the enemy keeps the health it was spawned
        // with.
        if (overridenCurrentHealthFactor > 0) health->SetHealthFactor(overridenCurrentHealthFactor);
        // Subscribed after the two settings above, so changes they cause are not reported as
        // changes during play.
        healthSubscription = health->OnHealthCountChanged.Subscribe([this](Units::HealthUnitComponent* changed) {
            if (Units::Enemy* alive = connectedEnemy.Get())
                OnEnemyHealthCountChanged.Raise(this, alive, changed->CurrentHealthFactor());
        });
    }
    // 12.
    if (auto* lootBody = enemy->GetUnitComponent<::Behaviour::LootBodyUnitComponent>()) LinkLootBody(*lootBody);
    // 13.
    if (auto* saveState = enemy->GetUnitComponent<Units::SaveStateEnemyComponent>()) {
        // Saved position and focus are restored before the subscriptions below, so restoring them
        // does not come back as new data to save.
        if (overridenPosition) saveState->SetSavedPosition(*overridenPosition);
        if (overridenPlayerFocus) saveState->SetFocusOnPlayer(*overridenPlayerFocus);
        positionSubscription =
            saveState->OnPositionToSaveChanged.Subscribe([this](Units::SaveStateEnemyComponent*, glm::vec3 position) {
                if (Units::Enemy* alive = connectedEnemy.Get()) OnPositionToSaveChanged.Raise(this, alive, position);
            });
        focusSubscription =
            saveState->OnPlayerFocused.Subscribe([this](Units::SaveStateEnemyComponent*, bool isFocused) {
                if (Units::Enemy* alive = connectedEnemy.Get()) OnPlayerFocused.Raise(this, alive, isFocused);
            });
    }
    // 14.
    killedSubscription = enemy->OnUnitKilled.Subscribe(
        [this](Units::BaseObject* killed, Units::BaseObject* killer) { Enemy_OnUnitKilled(killed, killer); });
    return enemy;
}

// The event carries whatever CreateUnit returned: a new enemy, the one already connected, or null.
// The self reference guards the Raise, because a listener inside CreateUnit may destroy the
// preset.
Units::Enemy* EnemyPreset::ForceSpawn() {
    Engine::Ref<EnemyPreset> self(this);
    Units::Enemy* enemy = CreateUnit();
    if (self) OnForceSpawned.Raise(this, enemy);
    return enemy;
}

void EnemyPreset::LinkLootBody(::Behaviour::LootBodyUnitComponent& lootBody) {
    if (canShowLootedBubbleText) lootBody.SetCanShowBubbleText(*canShowLootedBubbleText);
    lootAllSubscription = lootBody.OnLootAll.Subscribe([this](::Behaviour::LootBodyUnitComponent&) {
        lootAllSubscription.Reset();
        if (Units::Enemy* enemy = connectedEnemy.Get()) OnLootAll.Raise(this, enemy);
    });
    bubbleSubscription = lootBody.OnTextBubblesShown.Subscribe(
        [this](::Behaviour::LootBodyUnitComponent&, bool canShowNext) { LootBody_OnTextBubblesShown(canShowNext); });
}

void EnemyPreset::LootBody_OnTextBubblesShown(bool canShowNext) {
    // Kept for the next instance and in the record, so a placed enemy says
    // its line once across level loads.
    canShowLootedBubbleText = canShowNext;
    // The handle is weak, as the preset can outlive the saver; without a live saver the value is
    // kept in the preset alone.
    if (const std::shared_ptr<LevelSaver* const> saver = levelSaverHandle.lock(); saver && !(*saver)->IsDisposed())
        (*saver)->SetData<EnemyObjectSavedData>(
            *this, [canShowNext](EnemyObjectSavedData& saved) { saved.canShowLootedBubbleText = canShowNext; },
            isPermanent);
    if (Units::Enemy* enemy = connectedEnemy.Get()) OnLootedBubbleShown.Raise(this, enemy, canShowNext);
}

// Ends the kill and health events only. The hide, loot and bubble subscriptions stay, because the
// body can still be looted and its hiding is what triggers Despawn.
void EnemyPreset::Enemy_OnUnitKilled(Units::BaseObject*, Units::BaseObject* killer) {
    killedSubscription.Reset();
    healthSubscription.Reset();
    if (Units::Enemy* enemy = connectedEnemy.Get()) OnEnemyKilled.Raise(this, enemy, killer);
}

// Pooled enemies are used again, so a subscription left behind would report another spawn's events
// as this preset's.
void EnemyPreset::ForgetEnemyEvents() {
    killedSubscription.Reset();
    hideSubscription.Reset();
    healthSubscription.Reset();
    positionSubscription.Reset();
    focusSubscription.Reset();
    lootAllSubscription.Reset();
    bubbleSubscription.Reset();
}

void EnemyPreset::Despawn() {
    // The pointer is taken before the reference is cleared. Events and link go before the pool
    // call, so nothing raised while despawning reaches the preset's listeners.
    Units::Enemy* enemy = connectedEnemy.Get();
    ForgetEnemyEvents();
    connectedEnemy.Reset();
    if (enemy != nullptr) Engine::ObjectPool::Despawn(enemy->gameObject());
}

bool EnemyPreset::IsAlive() const { return connectedEnemy && connectedEnemy->IsAlive; }

void EnemyPreset::KillDebug(const std::string& killerName) {
    if (Units::Enemy* enemy = connectedEnemy.Get()) enemy->Kill(killerName, nullptr, Units::DamageableInfo());
}

void EnemyPreset::EnableCharacterUi(bool isEnabled) {
    // Kept even without a living enemy, because CreateUnit passes it to UnitSpawned.
    isUnitUiEnabled = isEnabled;
    if (IsAlive()) connectedEnemy->EnableCharacterUi(isEnabled);
}

// Changes permission and visibility but spawns nothing itself; CreateUnit needs both canSpawn and
// an active object.
void EnemyPreset::ChangeSpawnStatus(bool value) {
    canSpawn = value;
    gameObject()->SetActive(value);
}

// ---- overriding data

void EnemyPreset::IgnoreLevelOverridingData() {
    const auto remote = Persistence::AbTestController::IgnoreLevelOverridingsRemoteInfo();
    if (remote == nullptr) return;
    const std::vector<std::type_index>& ignored = remote->OverridingDataTypes();
    for (const std::shared_ptr<Units::IOverridingData>& data : overridingData) {
        if (!data) continue;
        // The reference gives typeid the object's actual class rather than the interface.
        const Units::IOverridingData& element = *data;
        if (std::find(ignored.begin(), ignored.end(), std::type_index(typeid(element))) != ignored.end())
            data->IgnoreLevelData();
    }
}

// Keeps a single entry per class when added to through here: data of a class already listed is
// merged into that entry's place, and anything else goes to the end. The match is on the exact
// class, so a derived one counts as different.
void EnemyPreset::AddOverridingData(const std::shared_ptr<Units::IOverridingData>& data) {
    if (!data) return;
    const Units::IOverridingData& added = *data;
    for (std::shared_ptr<Units::IOverridingData>& element : overridingData) {
        if (!element) continue;
        const Units::IOverridingData& present = *element;
        if (typeid(present) != typeid(added)) continue;
        // The new data is the one asked to combine and the present entry is its argument; swapping
        // them could change which values win.
        element = data->Combine(element);
        return;
    }
    overridingData.push_back(data);
}

void EnemyPreset::SetOverridingData(const std::vector<std::shared_ptr<Units::IOverridingData>>& list) {
    for (const std::shared_ptr<Units::IOverridingData>& data : list) AddOverridingData(data);
}

// ---- saved state

std::shared_ptr<EnemyObjectSavedData> EnemyPreset::GetDefaultData() const {
    return std::make_shared<EnemyObjectSavedData>(saveKey, true, true, 1.0f);
}

void EnemyPreset::SetupSavedData(const EnemyObjectSavedData* record, LevelSaver* levelSaver) {
    // Without a record the preset keeps its placed values.
    if (record == nullptr) return;
    if (levelSaver != nullptr) levelSaverHandle = levelSaver->Handle();
    // 1.
    overridenCurrentHealthFactor = 1;
    // 2.
    canSpawn = record->isEnabled;
    // A disabled record stops here, so its health, position, focus and force-spawn values are not
    // taken over.
    if (!canSpawn) return;
    // 3.
    float healthFactor = record->healthFactor;
    // A factor of -1 or lower is turned into 1 and written back to the record. For example -1
    // becomes 1 and 0.4 is kept, while -0.5 is also kept but later skipped by CreateUnit, which
    // applies only factors above 0.
    if (healthFactor <= -1) {
        healthFactor = 1;
        if (levelSaver != nullptr)
            levelSaver->SetData<EnemyObjectSavedData>(
                *this, [](EnemyObjectSavedData& saved) { saved.healthFactor = 1; }, isPermanent);
    }
    overridenCurrentHealthFactor = healthFactor;
    // 4.
    canShowLootedBubbleText = record->canShowLootedBubbleText;
    // Position and focus are only stored here; CreateUnit applies them when they hold a value and
    // the enemy has a save-state component.
    overridenPosition = record->position;
    overridenPlayerFocus = record->isFocusedOnPlayer;
    shouldForceBeSaveData = record->isForceSpawned;
}

}  // namespace Level
