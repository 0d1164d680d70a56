#pragma once
// The small handlers of the level objects controller, one per remaining
// kind of placed object. Each does its work when it is built: the level's
// remote entries of its kind (matched by id equal to the object's save key),
// the objects' per-visit records, and the subscriptions that write their
// changes back; Dispose removes the subscriptions.
//
// - WeaponObjectsHelper: a non-empty remote weapon list sets canCreateObject
//   of each preset with an entry; ActiveWeapons are the presets whose object
//   is active by itself; they are restored, and each whose weapon is created
//   now is followed: equipped or destroyed writes the record disabled; a
//   drop while the main character is dead (its hand already told of its
//   kill counts: a melee weapon falls inside the kill) changes nothing, a rewarded
//   one-time preset's drop adds its key to the level's taken one-time
//   rewards (the record stays), any other drop writes it enabled again.
// - LevelObjectsHelper: a non-empty remote list switches each object with
//   an entry on or off; all are restored; a kill writes the record disabled
//   (followed once) and a health change the object's health factor.
// - ExplosiveObjectsHelper: restored; an explosion writes isExploded.
// - SurvivorsObjectsHelper: a survivor with a remote entry is switched on
//   or off.
// - UpgradableObjectsHelper: a non-empty remote list gives each object with
//   an entry its default upgrade items.
// - BuildingHealthObjectsHelper: restored; a health change writes the
//   component's health factor.
// - NotesObjectsHelper: each note is initialised with its remote entry, or
//   with none when the level has no note list or no entry for it. The read
//   state of a note lasts for the visit: the level record keeps none.
// - BlackoutObjectsHelper: with a remote blackout list, each room receives
//   the entry of its save key (none without one; ApplyRemoteInfo).
// - CheckPointObjectsHelper: restored (a passed one has its colliders off);
//   a pass writes the record disabled, then makes the check point the
//   saver's respawn check point (LevelSaver::SetCheckPoint, which saves).
// - DamageOverTimeZonesHelper: only with a remote zone list, each zone is
//   initialised with damage allowed and no owner, with its entry; a zone
//   missing from a present list is initialised with its authored values.
// Template tools (static), for the authoring tools that export a level
// template's objects into remote entries and paste entries back; a paste
// leaves the objects without an entry unchanged:
// - weapons: GetWeaponsRemoteInfo {save key, isEnabled = active by itself};
//   the paste is TrySetOverridenWeapons;
// - level objects: GetRemoteInfos {save key, isActive = active by itself};
//   SetRemoteInfoToTemplate switches each object with an entry on or off;
// - survivors: GetSurvivorsRemoteInfos and PasteRemotesToTemplate, the same;
// - notes: GetNotesRemoteInfo and PasteRemotesToTemplate, the same;
// - blackout rooms: GetBlackoutRemoteInfos and PasteRemotesToTemplate, the
//   same;
// - upgradable objects: GetUpgradableObjectsRemoteInfo {save key, a copy of
//   its default upgrade items}; the paste is TrySetOverridenUpgradableObjects;
// - damage-over-time zones: GetRemoteInfos(level) the current values of each
//   zone among the level's active descendants {id, isEnabled = active by
//   itself, damage, delay, duration}, none when the level has no zone;
//   ApplyRemoteInfoToTemplate(level, entries) applies each entry to the
//   zone of its id among all the level's zones as ApplyRemoteConfig does,
//   and makes its values the zone's authored ones.
#include <optional>
#include <string>
#include <vector>

#include "base/model/items/items_list.hpp"
#include "level/model/switchable_object_remote_infos.hpp"
#include "level/model/upgradable_object_remote_info.hpp"
#include "level/model/weapon_remote_info.hpp"
#include "level/objects/base_objects_helper.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseCharacter;
class LevelObject;
class SavingHealthUnitComponent;
}  // namespace Units

namespace ExplosiveObjects {
class ExplosiveObject;
}

namespace Combat {
class DamageOverTimeZoneOverlap;
struct DamageOverTimeZoneRemoteInfo;
}  // namespace Combat

namespace Behaviour {
class SurvivorUnit;
}

namespace LevelObjects {
class CheckPoint;
class NoteObject;
class RoomBlackoutObject;
}  // namespace LevelObjects

namespace Level {

class Level;
class WeaponPreset;
class IUpgradableLevelObject;

class WeaponObjectsHelper : public BaseObjectsHelper {
public:
    WeaponObjectsHelper(const std::vector<Engine::Ref<WeaponPreset>>& weaponPresets,
                        Units::BaseCharacter* mainCharacter, LevelSaver* levelSaver,
                        const LevelRemoteInfo* levelRemoteInfo);
    ~WeaponObjectsHelper() override;

    const std::vector<Engine::Ref<WeaponPreset>>& ActiveWeapons() const { return activeWeapons; }
    // The remote step again, over every preset.
    void ApplyRemoteConfig(const LevelRemoteInfo* remoteInfo);
    // Each preset with an entry of its save key may create its weapon as the
    // entry's isEnabled says; the others are left alone.
    static void TrySetOverridenWeapons(const std::vector<Engine::Ref<WeaponPreset>>& presets,
                                       const std::vector<WeaponRemoteInfo>& entries);
    static std::vector<WeaponRemoteInfo> GetWeaponsRemoteInfo(const std::vector<Engine::Ref<WeaponPreset>>& presets);
    void Dispose() override;

private:
    void Preset_OnDrop(WeaponPreset* preset);
    void WriteEnabled(WeaponPreset* preset, bool isEnabled);

    std::vector<Engine::Ref<WeaponPreset>> weaponPresets;
    Engine::Ref<Units::BaseCharacter> mainCharacter;
    std::vector<Engine::Ref<WeaponPreset>> activeWeapons;
    std::vector<Engine::Subscription> subscriptions;
};

class LevelObjectsHelper : public BaseObjectsHelper {
public:
    LevelObjectsHelper(const std::vector<Engine::Ref<Units::LevelObject>>& levelObjects, LevelSaver* levelSaver,
                       const LevelRemoteInfo* levelRemoteInfo);
    void Dispose() override;

    static std::vector<LevelObjectsRemoteInfo> GetRemoteInfos(
        const std::vector<Engine::Ref<Units::LevelObject>>& objects);
    static void SetRemoteInfoToTemplate(const std::vector<Engine::Ref<Units::LevelObject>>& objects,
                                        const std::vector<LevelObjectsRemoteInfo>& infos);

private:
    std::vector<Engine::Ref<Units::LevelObject>> levelObjects;
    std::vector<Engine::Subscription> subscriptions;
};

class ExplosiveObjectsHelper : public BaseObjectsHelper {
public:
    ExplosiveObjectsHelper(const std::vector<Engine::Ref<ExplosiveObjects::ExplosiveObject>>& explosiveObjects,
                           LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);
    void Dispose() override;

private:
    std::vector<Engine::Ref<ExplosiveObjects::ExplosiveObject>> explosiveObjects;
    std::vector<Engine::Subscription> subscriptions;
};

class SurvivorsObjectsHelper : public BaseObjectsHelper {
public:
    SurvivorsObjectsHelper(const std::vector<Engine::Ref<::Behaviour::SurvivorUnit>>& survivors, LevelSaver* levelSaver,
                           const LevelRemoteInfo* levelRemoteInfo);

    static std::vector<SurvivorRemoteInfo> GetSurvivorsRemoteInfos(
        const std::vector<Engine::Ref<::Behaviour::SurvivorUnit>>& survivors);
    static void PasteRemotesToTemplate(const std::vector<Engine::Ref<::Behaviour::SurvivorUnit>>& survivors,
                                       const std::vector<SurvivorRemoteInfo>& infos);

private:
    std::vector<Engine::Ref<::Behaviour::SurvivorUnit>> survivors;
};

class UpgradableObjectsHelper : public BaseObjectsHelper {
public:
    UpgradableObjectsHelper(const std::vector<IUpgradableLevelObject*>& upgradableObjects, LevelSaver* levelSaver,
                            const LevelRemoteInfo* levelRemoteInfo);

    // The entries applied to the handler's own objects.
    void TrySetOverridenUpgradableObjects(const std::vector<UpgradableObjectRemoteInfo>& entries);
    // Each object with an entry of its save key gets the entry's items as
    // its default upgrade items; an empty list changes nothing.
    static void TrySetOverridenUpgradableObjects(const std::vector<IUpgradableLevelObject*>& objects,
                                                 const std::vector<UpgradableObjectRemoteInfo>& entries);
    static std::vector<UpgradableObjectRemoteInfo> GetUpgradableObjectsRemoteInfo(
        const std::vector<IUpgradableLevelObject*>& objects);

private:
    // The objects belong to the level template, which outlives the handler.
    std::vector<IUpgradableLevelObject*> upgradableObjects;
};

class BuildingHealthObjectsHelper : public BaseObjectsHelper {
public:
    BuildingHealthObjectsHelper(const std::vector<Engine::Ref<Units::SavingHealthUnitComponent>>& components,
                                LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);
    void Dispose() override;

private:
    std::vector<Engine::Ref<Units::SavingHealthUnitComponent>> components;
    std::vector<Engine::Subscription> subscriptions;
};

class NotesObjectsHelper : public BaseObjectsHelper {
public:
    NotesObjectsHelper(const std::vector<Engine::Ref<LevelObjects::NoteObject>>& noteObjects, LevelSaver* levelSaver,
                       const LevelRemoteInfo* levelRemoteInfo);

    static std::vector<NoteObjectRemoteInfo> GetNotesRemoteInfo(
        const std::vector<Engine::Ref<LevelObjects::NoteObject>>& notes);
    static void PasteRemotesToTemplate(const std::vector<Engine::Ref<LevelObjects::NoteObject>>& notes,
                                       const std::vector<NoteObjectRemoteInfo>& infos);

private:
    std::vector<Engine::Ref<LevelObjects::NoteObject>> noteObjects;
};

class BlackoutObjectsHelper : public BaseObjectsHelper {
public:
    BlackoutObjectsHelper(const std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>>& blackoutObjects,
                          LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);

    static std::vector<BlackoutRemoteInfo> GetBlackoutRemoteInfos(
        const std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>>& rooms);
    static void PasteRemotesToTemplate(const std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>>& rooms,
                                       const std::vector<BlackoutRemoteInfo>& infos);

private:
    std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>> blackoutObjects;
};

class CheckPointObjectsHelper : public BaseObjectsHelper {
public:
    CheckPointObjectsHelper(const std::vector<Engine::Ref<LevelObjects::CheckPoint>>& checkPoints,
                            LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);
    void Dispose() override;

private:
    std::vector<Engine::Ref<LevelObjects::CheckPoint>> checkPoints;
    std::vector<Engine::Subscription> subscriptions;
};

class DamageOverTimeZonesHelper : public BaseObjectsHelper {
public:
    DamageOverTimeZonesHelper(const std::vector<Engine::Ref<Combat::DamageOverTimeZoneOverlap>>& zones,
                              LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);

    // Nothing for an empty list; else each zone with an entry of its id
    // takes the entry's values (TryApplyOverridingData).
    static void ApplyRemoteConfig(const std::vector<Combat::DamageOverTimeZoneRemoteInfo>& entries,
                                  const std::vector<Combat::DamageOverTimeZoneOverlap*>& zones);
    static std::optional<std::vector<Combat::DamageOverTimeZoneRemoteInfo>> GetRemoteInfos(const Level& level);
    static void ApplyRemoteInfoToTemplate(const Level& level,
                                          const std::vector<Combat::DamageOverTimeZoneRemoteInfo>& entries);

private:
    std::vector<Engine::Ref<Combat::DamageOverTimeZoneOverlap>> zones;
};

}  // namespace Level
