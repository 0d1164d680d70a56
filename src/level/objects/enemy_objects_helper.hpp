#pragma once
// The handlers of the level's enemy and bot presets.
//
// EnemyObjectsHelper(presets, saver, remote settings) sets the enemy
// presets up, in this order:
//  1. the remote step, preset by preset: the template overriding data of
//     the remotely ignored types is marked to ignore level data; the level's
//     enemy entry with the preset's save key is looked up; with one, the
//     preset's spawn status follows its isActive, and the preset is active
//     only when isActive is true (without one it is active and untouched);
//     an active preset joins ActiveEnemyPresets and takes the level's damage
//     and health multipliers, each only when it is not approximately 1; with
//     an entry, the enemy type (unless the entry names none) and skin are
//     overridden; then the zombie
//     settings' overriding data of the preset's (new) unit key, followed by
//     the entry's, are merged into the preset one by one (AddOverridingData);
//  2. the active presets are restored, the permanent ones from the level's
//     permanent record, the others from the per-visit one;
//  3. KilledEnemiesCount = the active presets that cannot spawn;
//  4. each active preset is followed (OnEnemyCreated) and initialised.
// A created enemy joins EnemiesInScene and its preset's changes are written
// into the preset's record (health factor, position, focus, forced spawn,
// looted-bubble flag), in the permanent record for a permanent enemy. Its
// kill ends the following, marks the record disabled and counts the kill
// (only when there is an enemy), then raises OnEnemyUnitKilled. A preset is
// followed for its first enemy only.
//
// BotsObjectsHelper applies the level's bot entries: a bot preset with an
// entry is switched on or off by it and gets the zombie settings of its
// unit key and the entry's overriding data; one without an entry is left
// alone. Bots are neither restored nor initialised here: their spawn
// controller does that.
//
// Template tools (static), for the authoring tools that export a level
// template's presets into remote entries and paste entries back:
// - EnemyObjectsHelper::GetEnemyRemoteInfos: one entry per preset: its save
//   key, whether its object is active by itself, its unit key as authored
//   (no old-to-new replacement), a copy of its skin and a copy of its
//   overriding data, leaving out the types of NotOverridingData and marking
//   each entry of a remotely ignored type to ignore level data.
// - EnemyObjectsHelper::SetEnemyRemoteInfoToTemplate: each preset with an
//   entry of its save key takes the entry's active flag, unit key and skin,
//   and its overriding data become its own of the NotOverridingData types
//   followed by the entry's, merged one by one (AddOverridingData).
// - BotsObjectsHelper::GetBotsRemoteInfos: one entry per bot preset: save
//   key, active flag and its overriding data but the NotOverridingData
//   types; PasteRemotesToTemplate switches each preset with an entry on or
//   off by it. Presets without an entry are left alone.
//
// Lifetime: every subscription is a token the handler holds, so a handler
// destroyed before its presets, or presets destroyed before it, leave no
// handler behind.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "level/model/bot_remote_info.hpp"
#include "level/model/enemy_preset_remote_info.hpp"
#include "level/objects/base_objects_helper.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
class Enemy;
}  // namespace Units

namespace Level {

class EnemyPreset;

class EnemyObjectsHelper : public BaseObjectsHelper {
public:
    // (killed enemy or none, its preset, killer or none)
    Engine::Event<Units::Enemy*, EnemyPreset*, Units::BaseObject*> OnEnemyUnitKilled;

    EnemyObjectsHelper(const std::vector<Engine::Ref<EnemyPreset>>& allEnemyPresets, LevelSaver* levelSaver,
                       const LevelRemoteInfo* levelRemoteInfo);
    ~EnemyObjectsHelper() override;

    const std::vector<Engine::Ref<EnemyPreset>>& AllEnemyPresets() const { return allEnemyPresets; }
    const std::vector<Engine::Ref<EnemyPreset>>& ActiveEnemyPresets() const { return activeEnemyPresets; }
    // Every enemy an active preset created during this visit.
    const std::vector<Engine::Ref<Units::Enemy>>& EnemiesInScene() const { return enemiesInScene; }
    int KilledEnemiesCount() const { return killedEnemiesCount; }
    void SetKilledEnemiesCount(int count) { killedEnemiesCount = count; }
    // KilledEnemiesCount x 100 / the active presets; 0 without one.
    float KilledEnemiesPercent() const;

    // Nothing to release: the presets and their enemies belong to the level.
    void Dispose() override {}

    // The overriding-data types that the template tools leave out of an
    // export and keep on paste: none.
    static const std::vector<std::type_index>& NotOverridingData();
    static std::vector<EnemyPresetRemoteInfo> GetEnemyRemoteInfos(const std::vector<Engine::Ref<EnemyPreset>>& presets);
    static void SetEnemyRemoteInfoToTemplate(const std::vector<Engine::Ref<EnemyPreset>>& presets,
                                             const std::vector<EnemyPresetRemoteInfo>& infos);

private:
    struct Followed;

    void ApplyRemoteConfig();
    void Preset_OnEnemyCreated(EnemyPreset* preset, Units::Enemy* enemy);
    void Preset_OnEnemyKilled(EnemyPreset* preset, Units::Enemy* enemy, Units::BaseObject* killer);
    Followed* FollowedOf(const EnemyPreset* preset);
    // Writes one change into the preset's record, per visit or permanent as
    // the enemy is.
    template <class Change>
    void Write(EnemyPreset* preset, Units::Enemy* enemy, Change change);

    std::vector<Engine::Ref<EnemyPreset>> allEnemyPresets;
    std::vector<Engine::Ref<EnemyPreset>> activeEnemyPresets;
    std::vector<Engine::Ref<Units::Enemy>> enemiesInScene;
    int killedEnemiesCount = 0;
    std::vector<std::unique_ptr<Followed>> followed;
};

class BotsObjectsHelper : public BaseObjectsHelper {
public:
    BotsObjectsHelper(const std::vector<Engine::Ref<EnemyPreset>>& botsPresets, LevelSaver* levelSaver,
                      const LevelRemoteInfo* levelRemoteInfo);

    const std::vector<Engine::Ref<EnemyPreset>>& BotsPresets() const { return botsPresets; }

    static std::vector<BotRemoteInfo> GetBotsRemoteInfos(const std::vector<Engine::Ref<EnemyPreset>>& presets);
    static void PasteRemotesToTemplate(const std::vector<Engine::Ref<EnemyPreset>>& presets,
                                       const std::vector<BotRemoteInfo>& infos);

private:
    void ApplyRemoteConfig();

    std::vector<Engine::Ref<EnemyPreset>> botsPresets;
};

// Renames the enemy presets' objects; the game gives them no names of
// their own, so Rename does nothing.
class EnemyRenamingHelper {
public:
    explicit EnemyRenamingHelper(std::vector<Engine::Ref<EnemyPreset>> enemyPresets)
        : enemyPresets(std::move(enemyPresets)) {}
    void Rename() {}

private:
    std::vector<Engine::Ref<EnemyPreset>> enemyPresets;
};

}  // namespace Level
