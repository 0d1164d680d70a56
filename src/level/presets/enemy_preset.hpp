#pragma once
// EnemyPreset: a spawn point placed in a level. It names the kind of enemy
// (enemyTypeKey, found through EnemiesConfig after the old-to-new
// replacement), when the enemy comes (spawnType), its skin and overriding
// data and the preset's save key, and spawns its enemy at most once per
// level visit, from the object pool.
//
// When it spawns:
// - None: never by itself; only CreateUnit or ForceSpawn from elsewhere.
// - OnStart: when the preset starts (its first frame).
// - AutoOcclusion: when its footprint box (half size spawnRadius on every
//   axis around the preset) first meets the camera field
//   (OcclusionField), which calls EnterOcclusion.
// - ManualOcclusion: EnterOcclusion and ExitOcclusion raise OnOcclusionEnter
//   and OnOcclusionExit, and the listener spawns.
// Initialize registers with the field every preset that may spawn and has
// a spawn collider or shouldSpawnOnNewLogicForce, whatever its type (so an
// AutoOcclusion preset with neither never spawns by itself); the spawn
// radius is then sphereColliderRadiusCoefficient x max(the aim radius of
// the template's fist weapon, MIN_AUTO_OCCLUSION_DISTANCE), or the authored
// spawnRadius for a template without a fist weapon. The registration lasts
// until the spawn or the preset's destruction.
//
// CreateUnit: with an enemy connected, or when it may not spawn, has spawned
// this visit, or its object is inactive in the hierarchy, it gives the
// connected enemy (or none). Otherwise the preset is spent (wasSpawned) and
// leaves the field; without a template for the key it gives none (one
// error line). Else an enemy comes from the pool at the preset's pose, as a
// child of the preset, gets the skin (an index of 0 or more), the overriding
// data, its runtime components, a respawn when the pooled copy was
// initialised before (else its initialisation), the back-link to this
// preset, its spawn with the UI flag, the damage multiplier, save key and
// permanent flag; OnEnemyCreated is raised; the health component gets the
// health multiplier as its default coefficient and the saved health factor,
// and its changes are forwarded (OnEnemyHealthCountChanged), as are the
// save-state component's position and focus changes, which also get the
// saved position and focus. The loot body gets the saved bubble flag; its
// loot-all is forwarded once (OnLootAll) and its bubble shown
// (OnLootedBubbleShown with the flag for next time, which the preset keeps
// and writes into its saved record through the saver it was set up with).
// The end of the body's hiding despawns the enemy. A killed enemy raises
// OnEnemyKilled once and stops forwarding its health; the loot body's
// events, which only a dead body raises, are forwarded until the despawn.
//
// Saved state (EnemyObjectSavedData): a disabled record spends the preset
// (CanSpawn false); an enabled one gives the health factor (-1 or less reads
// as 1 and is written back as 1 through the saver), the looted-bubble flag,
// position and focus, and a forced spawn that Initialize repeats.
//
// The after-read hook converts the older isSpawnOnStart flag into the spawn
// type once (OnStart when set, else AutoOcclusion). A negative spawn radius
// or coefficient is a content error naming the preset's object.
//
// Lifetime: every subscription to the enemy is a token the preset holds, so
// a preset destroyed with its enemy alive leaves no handler behind; a
// destroyed preset leaves the field. The saver is held by its handle, so a
// bubble shown after the level's saver is gone writes nothing.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/i_occlusion_object.hpp"
#include "level/model/level_save_object.hpp"
#include "level/model/spawn_type.hpp"
#include "level/model/vocabulary/enemy_type_key.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/model/vocabulary/enemy_skin_index.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/preset.hpp"

namespace Engine {
class SphereCollider;
class Transform;
}  // namespace Engine

namespace Units {
class BaseObject;
class Enemy;
class HealthUnitComponent;
class SaveStateEnemyComponent;
class DeathUnitComponent;
}  // namespace Units

namespace Behaviour {
class LootBodyUnitComponent;
}

namespace Level {

class EnemyPreset : public Units::Preset, public IOcclusionObject, public ILevelSaveObject<EnemyObjectSavedData> {
public:
    static constexpr float MIN_AUTO_OCCLUSION_DISTANCE = 7.5f;

    // Authored, in order.
    bool isSpawnTypeSerialized = false;
    bool isSpawnOnStart = false;
    SpawnType spawnType = SpawnType::AutoOcclusion;
    float spawnDelay = 0;
    EnemyTypeKey enemyTypeKey;
    Engine::Ref<Engine::SphereCollider> spawnCollider;
    bool shouldSpawnOnNewLogicForce = false;
    float spawnRadius = 0.5f;
    float sphereColliderRadiusCoefficient = 0.5f;
    Units::EnemySkinIndex enemySkinIndex;
    // Overriding data of the spawned enemy: in content a list of
    // {"type": "<Full.Type>", "fields": {...}}, each type a registered
    // overriding-data record named in the saved and remote allow-list; a
    // null entry is a content error.
    std::vector<std::shared_ptr<Units::IOverridingData>> overridingData;
    bool isPermanent = false;
    std::string saveKey;

    // Each carries the preset first.
    Engine::Event<EnemyPreset*> OnOcclusionEnter;
    Engine::Event<EnemyPreset*> OnOcclusionExit;
    Engine::Event<EnemyPreset*, Units::Enemy*> OnEnemyCreated;
    Engine::Event<EnemyPreset*, Units::Enemy*, Units::BaseObject*> OnEnemyKilled;
    Engine::Event<EnemyPreset*, Units::Enemy*> OnForceSpawned;
    Engine::Event<EnemyPreset*, Units::Enemy*, float> OnEnemyHealthCountChanged;
    Engine::Event<EnemyPreset*, Units::Enemy*, bool> OnLootedBubbleShown;
    Engine::Event<EnemyPreset*, Units::Enemy*, bool> OnPlayerFocused;
    Engine::Event<EnemyPreset*, Units::Enemy*, glm::vec3> OnPositionToSaveChanged;
    Engine::Event<EnemyPreset*, Units::Enemy*> OnLootAll;

    EnemyPreset();
    ~EnemyPreset() override;

    // The occlusion object, in slot order.
    void EnterOcclusion() override;
    void ExitOcclusion() override;
    bool IsOccluded() const override { return isOccluded; }
    void SetIsOccluded(bool value) override { isOccluded = value; }
    Engine::Transform* OccludedTransform() const override;
    glm::vec3 HalfBoundSize() const override { return glm::vec3(spawnRadius); }

    // The level-save object, in slot order.
    ::Level::SavedObjectType SavedObjectType() const override { return ::Level::SavedObjectType::Enemy; }
    std::shared_ptr<EnemyObjectSavedData> GetDefaultData() const override;
    void SetupSavedData(const EnemyObjectSavedData* record, LevelSaver* levelSaver) override;
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    // The after-read hook (platform/object/component.hpp).
    void OnAfterDeserialize();
    std::string CheckContent() const;

    void Initialize();
    void Start() override;
    void OnDestroy() override;
    Units::Enemy* CreateUnit() override;
    // CreateUnit, then OnForceSpawned (also when no enemy came of it).
    Units::Enemy* ForceSpawn();
    void RegisterOcclusionObject();
    void UnregisterOcclusionObject();
    // The preset's enemy exists and is alive.
    bool IsAlive() const override;
    // Kills the preset's enemy with that killer name, no killer and an
    // empty hit record; nothing without an enemy.
    void KillDebug(const std::string& killerName) override;
    // Returns the enemy to the pool and forgets it; nothing without one.
    void Despawn();
    void EnableCharacterUi(bool isEnabled);
    void ChangeSpawnStatus(bool canSpawn);
    void SetDamageMultiplier(float multiplier) { enemyDamageMultiplier = multiplier; }
    void SetHealthMultiplier(float multiplier) { enemyHealthMultiplier = multiplier; }
    void IgnoreLevelOverridingData();
    void AddOverridingData(const std::shared_ptr<Units::IOverridingData>& data);
    void SetOverridingData(const std::vector<std::shared_ptr<Units::IOverridingData>>& list);
    void OverrideEnemyType(const EnemyTypeKey& key) { enemyTypeKey.unitKey = key.unitKey; }
    void OverrideEnemySkin(const Units::EnemySkinIndex& index) { enemySkinIndex = index; }

    float SpawnDelay() const { return spawnDelay; }
    Units::Enemy* EnemyTemplate() const { return enemyTypeKey.Enemy(); }
    const std::string& NotFixedEnemyKey() const { return enemyTypeKey.unitKey; }
    std::string FixedEnemyKey() const { return enemyTypeKey.FixedKeyByNewZombie(); }
    bool IsSpawnOnStart() const { return spawnType == SpawnType::OnStart; }
    bool CanSpawn() const { return canSpawn; }
    void SetCanSpawn(bool value) { canSpawn = value; }
    bool WasSpawned() const { return wasSpawned; }
    const std::vector<std::shared_ptr<Units::IOverridingData>>& OverridingData() const { return overridingData; }
    Units::Enemy* Instance() const { return connectedEnemy.Get(); }
    const Units::EnemySkinIndex& EnemySkinIndex() const { return enemySkinIndex; }
    bool IsAutoSpawn() const;
    bool IsAutoSpawnByColliderOrNewOcclusion() const;
    bool IsPresetActive() const;
    bool IsPermanent() const { return isPermanent; }
    float EnemyDamageMultiplier() const { return enemyDamageMultiplier; }
    float EnemyHealthMultiplier() const { return enemyHealthMultiplier; }
    bool IsUnitUiEnabled() const { return isUnitUiEnabled; }
    // The saved or last shown bubble flag; none before either.
    std::optional<bool> CanShowLootedBubbleText() const { return canShowLootedBubbleText; }

    BOOST_DESCRIBE_CLASS(EnemyPreset, (),
                         (isSpawnTypeSerialized, isSpawnOnStart, spawnType, spawnDelay, enemyTypeKey, spawnCollider,
                          shouldSpawnOnNewLogicForce, spawnRadius, sphereColliderRadiusCoefficient, enemySkinIndex,
                          overridingData, isPermanent, saveKey),
                         (), ())

private:
    void Enemy_OnUnitKilled(Units::BaseObject* killed, Units::BaseObject* killer);
    void ComputeSpawnRadius();
    void ForgetEnemyEvents();
    void LinkLootBody(::Behaviour::LootBodyUnitComponent& lootBody);
    void LootBody_OnTextBubblesShown(bool canShowNext);

    float overridenCurrentHealthFactor = -1;
    std::optional<bool> canShowLootedBubbleText;
    Engine::Ref<Units::Enemy> connectedEnemy;
    std::optional<bool> overridenPlayerFocus;
    std::optional<glm::vec3> overridenPosition;
    float enemyDamageMultiplier = 1;
    float enemyHealthMultiplier = 1;
    bool wasSpawned = false;
    bool isUnitUiEnabled = true;
    bool shouldForceBeSaveData = false;
    bool canSpawn = true;
    bool isOccluded = false;

    Engine::Subscription killedSubscription;
    Engine::Subscription hideSubscription;
    Engine::Subscription healthSubscription;
    Engine::Subscription positionSubscription;
    Engine::Subscription focusSubscription;
    Engine::Subscription lootAllSubscription;
    Engine::Subscription bubbleSubscription;
    std::weak_ptr<LevelSaver* const> levelSaverHandle;
};

}  // namespace Level
