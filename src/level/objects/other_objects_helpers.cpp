/*
 * Applies the level's remote entries to its placed objects and keeps their saved records up to
 * date, with one helper per kind of object. A constructor that does all three steps works in a
 * fixed order: remote entries, then the saver's set-up of the records, then subscriptions whose
 * handlers write later changes. Several kinds take only the remote step and save nothing here.
 * Handlers ask for the saver again at each event and skip the write when there is none. The static
 * functions serve templates instead: they export the current state as entries or put entries back,
 * without a saver.
 */
#include "level/objects/other_objects_helpers.hpp"

#include "behaviour/interaction/survivor_unit.hpp"
#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/model/damage_over_time_zone_remote_info.hpp"
#include "combat/objects/explosive_object.hpp"
#include "level/level.hpp"
#include "level/model/enabled_object_saved_data.hpp"
#include "level/model/explosive_object_saved_data.hpp"
#include "level/model/health_object_save_data.hpp"
#include "level/model/i_upgradable_level_object.hpp"
#include "level/model/level_object_saved_data.hpp"
#include "level/model/level_remote_info.hpp"
#include "level/presets/weapon_preset.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "level_objects/notes/note_object.hpp"
#include "level_objects/rooms/room_blackout_object.hpp"
#include "platform/object/game_object.hpp"
#include "units/base_character.hpp"
#include "units/health_unit_component.hpp"
#include "units/level_object.hpp"
#include "units/saving_health_unit_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Level {

// ---- weapons

WeaponObjectsHelper::WeaponObjectsHelper(const std::vector<Engine::Ref<WeaponPreset>>& weaponPresets,
                                         Units::BaseCharacter* mainCharacter, LevelSaver* levelSaver,
                                         const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), weaponPresets(weaponPresets), mainCharacter(mainCharacter) {
    // The entries go first, because the loop below asks activeSelf and the later one asks
    // TryCreateWeapon: both must see the presets as the entries left them.
    ApplyRemoteConfig(levelRemoteInfo);
    std::vector<WeaponPreset*> active;
    for (WeaponPreset* preset : Present(weaponPresets)) {
        // A preset that is off by itself is left out of activeWeapons, so it gets no record
        // set-up, no weapon and no handlers here.
        if (!preset->gameObject()->activeSelf()) continue;
        activeWeapons.emplace_back(preset);
        active.push_back(preset);
    }
    // The records are set up before any weapon is made, so a preset's record can take effect
    // before TryCreateWeapon, and before the handlers exist, so the set-up itself is not written
    // back as a change.
    if (levelSaver != nullptr) levelSaver->SetupObjects<EnabledObjectSavedData>(active, false);
    for (std::size_t i = 0; i < activeWeapons.size(); ++i) {
        // The preset is read again through its reference, as the set-up ran in between. One that
        // is gone, or that makes no weapon, stays in activeWeapons but is not followed.
        WeaponPreset* preset = activeWeapons[i].Get();
        if (preset == nullptr || !preset->TryCreateWeapon()) continue;
        // Destroying and equipping write false, dropping writes true, and the last event decides.
        // Equip, drop, equip gives false, true, false, so the weapon counts as taken; stopping
        // after the drop leaves it true and on the level.
        subscriptions.push_back(
            preset->OnDestroyed.Subscribe([this](WeaponPreset* from) { WriteEnabled(from, false); }));
        subscriptions.push_back(preset->OnDrop.Subscribe([this](WeaponPreset* from) { Preset_OnDrop(from); }));
        subscriptions.push_back(
            preset->OnEquipped.Subscribe([this](WeaponPreset* from) { WriteEnabled(from, false); }));
    }
}

WeaponObjectsHelper::~WeaponObjectsHelper() = default;

void WeaponObjectsHelper::ApplyRemoteConfig(const LevelRemoteInfo* remoteInfo) {
    // An empty list is treated like a missing one: the presets keep their own setting and are not
    // all switched off.
    if (remoteInfo == nullptr || remoteInfo->weaponsRemoteInfos.empty()) return;
    TrySetOverridenWeapons(weaponPresets, remoteInfo->weaponsRemoteInfos);
}

// Matches by saveKey. An entry can allow or forbid the weapon, and a preset without an entry is
// not touched. Shared by the constructor's path and callers that hold only a list of presets.
void WeaponObjectsHelper::TrySetOverridenWeapons(const std::vector<Engine::Ref<WeaponPreset>>& presets,
                                                 const std::vector<WeaponRemoteInfo>& entries) {
    for (WeaponPreset* preset : Present(presets))
        if (const WeaponRemoteInfo* entry = FindEntry(entries, preset->saveKey))
            preset->SetCanCreateWeapon(entry->isEnabled);
}

// Reports each preset's own switch and ignores its parents: a preset that is on below a parent
// that is off is still exported as enabled.
std::vector<WeaponRemoteInfo> WeaponObjectsHelper::GetWeaponsRemoteInfo(
    const std::vector<Engine::Ref<WeaponPreset>>& presets) {
    std::vector<WeaponRemoteInfo> infos;
    for (WeaponPreset* preset : Present(presets))
        infos.push_back(WeaponRemoteInfo{preset->saveKey, preset->gameObject()->activeSelf()});
    return infos;
}

void WeaponObjectsHelper::WriteEnabled(WeaponPreset* preset, bool isEnabled) {
    // The saver is looked up at the time of the event and not captured by the handlers, because a
    // weapon can be dropped or destroyed after the saver has gone.
    LevelSaver* saver = LiveSaver();
    if (saver == nullptr || preset == nullptr) return;
    saver->SetData<EnabledObjectSavedData>(
        *preset, [isEnabled](EnabledObjectSavedData& record) { record.isEnabled = isEnabled; }, false);
}

namespace {

// The hand drops a melee weapon inside the character's kill, before the
// death component clears IsAlive: a hand already told of the kill counts
// as dead, so a weapon lost at death never comes back to the level.
bool IsDead(Units::BaseCharacter& character) {
    // The character's own flag settles it when already cleared. Otherwise the hand is asked, but
    // only once initialised: a hand not set up yet says nothing about a death. A character without
    // a hand component counts as alive here.
    if (!character.IsAlive) return true;
    const auto* hand = character.GetUnitComponent<Units::UnitWeaponComponent>();
    return hand != nullptr && hand->IsInitialized() && !hand->IsAlive();
}

}  // namespace

void WeaponObjectsHelper::Preset_OnDrop(WeaponPreset* preset) {
    Units::BaseCharacter* character = mainCharacter.Get();
    // Returning without a write keeps what equipping wrote. A weapon taken (false) and lost at
    // death stays false, while the same drop by a living character goes on to the steps below.
    if (character == nullptr || IsDead(*character) || preset == nullptr) return;
    // A one-time reward does not go back to the level when dropped. Its key joins the opened
    // rewarded objects and its record keeps the false from equipping; writing true here would
    // offer the reward again on the next visit.
    if (preset->IsRewarded() && preset->IsOneTimeReward()) {
        if (LevelSaver* saver = LiveSaver()) saver->AddKeyToOpenedRewardedObjects(preset->saveKey);
        return;
    }
    WriteEnabled(preset, true);
}

// The handlers capture a bare this, so they must end no later than the helper does; dropping the
// tokens ends them.
void WeaponObjectsHelper::Dispose() { subscriptions.clear(); }

// ---- level objects

LevelObjectsHelper::LevelObjectsHelper(const std::vector<Engine::Ref<Units::LevelObject>>& levelObjects,
                                       LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), levelObjects(levelObjects) {
    // One list serves the entries, the records and the handlers. Unlike the weapons it is not
    // filtered by activity, so an object its entry switches off still has a record and is still
    // followed.
    const std::vector<Units::LevelObject*> present = Present(levelObjects);
    if (levelRemoteInfo != nullptr && !levelRemoteInfo->levelObjectsRemoteInfos.empty())
        for (Units::LevelObject* object : present)
            if (const auto* entry = FindEntry(levelRemoteInfo->levelObjectsRemoteInfos, object->saveKey))
                object->gameObject()->SetActive(entry->isActive);
    // Runs after the entries, so what a saved record sets on an object comes later than the remote
    // switch, and before the handlers, so restoring health does not trigger a write.
    if (levelSaver != nullptr) levelSaver->SetupObjects<LevelObjectSavedData>(present, false);
    for (Units::LevelObject* object : present) {
        // The kill is followed once: its token is reset by its own call.
        const std::size_t killIndex = subscriptions.size();
        subscriptions.push_back(
            object->OnUnitKilled.Subscribe([this, object, killIndex](Units::BaseObject*, Units::BaseObject*) {
                // The token is moved out and its slot kept, since the other handlers hold fixed
                // indices. If the first object has a health component it takes slots 0 and 1, and
                // the second object's kill is slot 2; erasing slot 0 would make index 2 point at
                // another token. The local lives until the handler returns, after the write that
                // still reads the captured object.
                Engine::Subscription ended = std::move(subscriptions[killIndex]);
                if (LevelSaver* saver = LiveSaver())
                    saver->SetData<LevelObjectSavedData>(
                        *object, [](LevelObjectSavedData& record) { record.isEnabled = false; }, false);
            }));
        // Health is optional: an object without the component is followed for its kill only.
        if (auto* health = object->GetUnitComponent<Units::HealthUnitComponent>()) {
            subscriptions.push_back(
                health->OnHealthCountChanged.Subscribe([this, object](Units::HealthUnitComponent* h) {
                    // The factor is read once and copied into the lambda. This write sets
                    // healthFactor alone and the kill's write sets isEnabled alone, so the two
                    // share one record without overwriting each other, in whichever order they
                    // come.
                    const float factor = h->CurrentHealthFactor();
                    if (LevelSaver* saver = LiveSaver())
                        saver->SetData<LevelObjectSavedData>(
                            *object, [factor](LevelObjectSavedData& record) { record.healthFactor = factor; }, false);
                }));
        }
    }
}

void LevelObjectsHelper::Dispose() { subscriptions.clear(); }

std::vector<LevelObjectsRemoteInfo> LevelObjectsHelper::GetRemoteInfos(
    const std::vector<Engine::Ref<Units::LevelObject>>& objects) {
    std::vector<LevelObjectsRemoteInfo> infos;
    for (Units::LevelObject* object : Present(objects))
        infos.push_back(LevelObjectsRemoteInfo{object->saveKey, object->gameObject()->activeSelf()});
    return infos;
}

// Switches template objects both ways by their entries. Objects without an entry keep their state,
// so a partial list is enough.
void LevelObjectsHelper::SetRemoteInfoToTemplate(const std::vector<Engine::Ref<Units::LevelObject>>& objects,
                                                 const std::vector<LevelObjectsRemoteInfo>& infos) {
    for (Units::LevelObject* object : Present(objects))
        if (const LevelObjectsRemoteInfo* entry = FindEntry(infos, object->saveKey))
            object->gameObject()->SetActive(entry->isActive);
}

// ---- explosives

ExplosiveObjectsHelper::ExplosiveObjectsHelper(
    const std::vector<Engine::Ref<ExplosiveObjects::ExplosiveObject>>& explosiveObjects, LevelSaver* levelSaver,
    const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), explosiveObjects(explosiveObjects) {
    const std::vector<ExplosiveObjects::ExplosiveObject*> present = Present(explosiveObjects);
    // Remote entries play no part for explosives in this constructor; only the saved records shape
    // them before they are followed.
    if (levelSaver != nullptr) levelSaver->SetupObjects<ExplosiveObjectSavedData>(present, false);
    for (ExplosiveObjects::ExplosiveObject* object : present)
        subscriptions.push_back(object->OnExploded.Subscribe([this](ExplosiveObjects::ExplosiveObject* exploded) {
            // The event hands over the object that exploded, so the handler needs no capture of
            // its own for it. The flag is only ever set here: once exploded, the record stays so
            // for this helper.
            if (LevelSaver* saver = LiveSaver(); saver != nullptr && exploded != nullptr)
                saver->SetData<ExplosiveObjectSavedData>(
                    *exploded, [](ExplosiveObjectSavedData& record) { record.isExploded = true; }, false);
        }));
}

void ExplosiveObjectsHelper::Dispose() { subscriptions.clear(); }

// ---- survivors

SurvivorsObjectsHelper::SurvivorsObjectsHelper(const std::vector<Engine::Ref<::Behaviour::SurvivorUnit>>& survivors,
                                               LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), survivors(survivors) {
    // Survivors take the remote switch and nothing else: this constructor sets up no records and
    // follows no events. An empty entry list simply matches nobody.
    if (levelRemoteInfo == nullptr) return;
    for (::Behaviour::SurvivorUnit* survivor : Present(survivors))
        if (const auto* entry = FindEntry(levelRemoteInfo->survivorsRemoteInfos, survivor->saveKey))
            survivor->gameObject()->SetActive(entry->isActive);
}

std::vector<SurvivorRemoteInfo> SurvivorsObjectsHelper::GetSurvivorsRemoteInfos(
    const std::vector<Engine::Ref<::Behaviour::SurvivorUnit>>& survivors) {
    std::vector<SurvivorRemoteInfo> infos;
    for (::Behaviour::SurvivorUnit* survivor : Present(survivors))
        infos.push_back(SurvivorRemoteInfo{survivor->saveKey, survivor->gameObject()->activeSelf()});
    return infos;
}

// Does on a template what the constructor does on a level, so an exported list pasted back gives
// the same switches.
void SurvivorsObjectsHelper::PasteRemotesToTemplate(
    const std::vector<Engine::Ref<::Behaviour::SurvivorUnit>>& survivors,
    const std::vector<SurvivorRemoteInfo>& infos) {
    for (::Behaviour::SurvivorUnit* survivor : Present(survivors))
        if (const SurvivorRemoteInfo* entry = FindEntry(infos, survivor->saveKey))
            survivor->gameObject()->SetActive(entry->isActive);
}

// ---- upgradable objects

UpgradableObjectsHelper::UpgradableObjectsHelper(const std::vector<IUpgradableLevelObject*>& upgradableObjects,
                                                 LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), upgradableObjects(upgradableObjects) {
    // Goes through the member overload, which forwards the helper's own list to the static one, so
    // the level and the templates follow the same rules.
    if (levelRemoteInfo != nullptr) TrySetOverridenUpgradableObjects(levelRemoteInfo->upgradableObjectsRemoteInfos);
}

void UpgradableObjectsHelper::TrySetOverridenUpgradableObjects(const std::vector<UpgradableObjectRemoteInfo>& entries) {
    TrySetOverridenUpgradableObjects(upgradableObjects, entries);
}

void UpgradableObjectsHelper::TrySetOverridenUpgradableObjects(const std::vector<IUpgradableLevelObject*>& objects,
                                                               const std::vector<UpgradableObjectRemoteInfo>& entries) {
    if (entries.empty()) return;
    // These are plain interface pointers and not engine references, so null is tested by hand, and
    // the objects must outlive the call. A matching entry replaces the default items even when its
    // own item list is empty; only a missing entry leaves them alone.
    for (IUpgradableLevelObject* object : objects)
        if (object != nullptr)
            if (const UpgradableObjectRemoteInfo* entry = FindEntry(entries, object->SaveKey()))
                object->SetDefaultItemsToUpgradeBuilding(entry->itemsToUpgradeBuilding);
}

std::vector<UpgradableObjectRemoteInfo> UpgradableObjectsHelper::GetUpgradableObjectsRemoteInfo(
    const std::vector<IUpgradableLevelObject*>& objects) {
    std::vector<UpgradableObjectRemoteInfo> infos;
    for (IUpgradableLevelObject* object : objects) {
        // Null objects are skipped, so the result can be shorter than the input and positions do
        // not correspond; match by id.
        if (object == nullptr) continue;
        UpgradableObjectRemoteInfo info;
        info.id = object->SaveKey();
        info.itemsToUpgradeBuilding = object->DefaultItemsToUpgradeBuilding();
        infos.push_back(std::move(info));
    }
    return infos;
}

// ---- building health

BuildingHealthObjectsHelper::BuildingHealthObjectsHelper(
    const std::vector<Engine::Ref<Units::SavingHealthUnitComponent>>& components, LevelSaver* levelSaver,
    const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), components(components) {
    const std::vector<Units::SavingHealthUnitComponent*> present = Present(components);
    // Set up before the loop subscribes: health put back from a record would otherwise come
    // straight back as a change to save.
    if (levelSaver != nullptr) levelSaver->SetupObjects<HealthObjectSaveData>(present, false);
    for (Units::SavingHealthUnitComponent* component : present)
        subscriptions.push_back(
            component->OnHealthCountChanged.Subscribe([this, component](Units::HealthUnitComponent*) {
                // Uses the captured component and not the event's argument, which is only the base
                // health type, while the record is written for the saving component. The factor is
                // a share of the full health, not an amount.
                const float factor = component->CurrentHealthFactor();
                if (LevelSaver* saver = LiveSaver())
                    saver->SetData<HealthObjectSaveData>(
                        *component, [factor](HealthObjectSaveData& record) { record.healthFactor = factor; }, false);
            }));
}

void BuildingHealthObjectsHelper::Dispose() { subscriptions.clear(); }

// ---- notes

NotesObjectsHelper::NotesObjectsHelper(const std::vector<Engine::Ref<LevelObjects::NoteObject>>& noteObjects,
                                       LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), noteObjects(noteObjects) {
    // Every note is initialised, with its entry or with null when the level has no remote info or
    // no entry for its key. Skipping the call for unmatched notes would leave them uninitialised.
    for (LevelObjects::NoteObject* note : Present(noteObjects))
        note->Initialize(levelRemoteInfo != nullptr ? FindEntry(levelRemoteInfo->noteObjectRemoteInfos, note->SaveKey())
                                                    : nullptr);
}

std::vector<NoteObjectRemoteInfo> NotesObjectsHelper::GetNotesRemoteInfo(
    const std::vector<Engine::Ref<LevelObjects::NoteObject>>& notes) {
    std::vector<NoteObjectRemoteInfo> infos;
    for (LevelObjects::NoteObject* note : Present(notes))
        infos.push_back(NoteObjectRemoteInfo{note->SaveKey(), note->gameObject()->activeSelf()});
    return infos;
}

// Only switches the note objects and does not initialise them, unlike the constructor; a note
// without an entry keeps its state.
void NotesObjectsHelper::PasteRemotesToTemplate(const std::vector<Engine::Ref<LevelObjects::NoteObject>>& notes,
                                                const std::vector<NoteObjectRemoteInfo>& infos) {
    for (LevelObjects::NoteObject* note : Present(notes))
        if (const NoteObjectRemoteInfo* entry = FindEntry(infos, note->SaveKey()))
            note->gameObject()->SetActive(entry->isActive);
}

// ---- blackout rooms

BlackoutObjectsHelper::BlackoutObjectsHelper(
    const std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>>& blackoutObjects, LevelSaver* levelSaver,
    const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), blackoutObjects(blackoutObjects) {
    // No list and an empty list both leave the rooms alone. Once the list has an entry, each room
    // is called, with null where none matches: one entry for the first of two rooms gives the
    // first its entry and the second null, and the room itself decides what null means.
    if (levelRemoteInfo == nullptr || levelRemoteInfo->blackoutRemoteInfos.empty()) return;
    for (LevelObjects::RoomBlackoutObject* room : Present(blackoutObjects))
        room->ApplyRemoteInfo(FindEntry(levelRemoteInfo->blackoutRemoteInfos, room->saveKey));
}

std::vector<BlackoutRemoteInfo> BlackoutObjectsHelper::GetBlackoutRemoteInfos(
    const std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>>& rooms) {
    std::vector<BlackoutRemoteInfo> infos;
    for (LevelObjects::RoomBlackoutObject* room : Present(rooms))
        infos.push_back(BlackoutRemoteInfo{room->saveKey, room->gameObject()->activeSelf()});
    return infos;
}

// Differs from the constructor: a room without an entry is skipped here, not told of null, and a
// matching entry changes only the object's own switch.
void BlackoutObjectsHelper::PasteRemotesToTemplate(
    const std::vector<Engine::Ref<LevelObjects::RoomBlackoutObject>>& rooms,
    const std::vector<BlackoutRemoteInfo>& infos) {
    for (LevelObjects::RoomBlackoutObject* room : Present(rooms))
        if (const BlackoutRemoteInfo* entry = FindEntry(infos, room->saveKey))
            room->gameObject()->SetActive(entry->isActive);
}

// ---- check points

CheckPointObjectsHelper::CheckPointObjectsHelper(const std::vector<Engine::Ref<LevelObjects::CheckPoint>>& checkPoints,
                                                 LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), checkPoints(checkPoints) {
    const std::vector<LevelObjects::CheckPoint*> present = Present(checkPoints);
    // Records are in place before any pass is followed, so a point switched off by an earlier pass
    // is dealt with before it can report again.
    if (levelSaver != nullptr) levelSaver->SetupObjects<EnabledObjectSavedData>(present, false);
    for (LevelObjects::CheckPoint* checkPoint : present)
        subscriptions.push_back(checkPoint->OnCheckPointPassed.Subscribe([this](LevelObjects::CheckPoint* passed) {
            LevelSaver* saver = LiveSaver();
            if (saver == nullptr || passed == nullptr) return;
            // A pass makes two writes through the same saver: the point's own record is switched
            // off, then its key is given as the level's check point. Both are skipped together
            // when the saver is gone.
            saver->SetData<EnabledObjectSavedData>(
                *passed, [](EnabledObjectSavedData& record) { record.isEnabled = false; }, false);
            saver->SetCheckPoint(passed->saveKey);
        }));
}

void CheckPointObjectsHelper::Dispose() { subscriptions.clear(); }

// ---- damage-over-time zones

DamageOverTimeZonesHelper::DamageOverTimeZonesHelper(
    const std::vector<Engine::Ref<Combat::DamageOverTimeZoneOverlap>>& zones, LevelSaver* levelSaver,
    const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), zones(zones) {
    // Without a remote zone list the zones stay idle until something else
    // enables them. A zone missing from a present list keeps its authored
    // values: an empty entry would switch it off with damage 0.
    if (levelRemoteInfo == nullptr || levelRemoteInfo->damageOverTimeZoneInfos.empty()) return;
    // An unmatched zone is still initialised, with null for its entry. With one entry and three
    // zones there are three calls, two of them with null.
    for (Combat::DamageOverTimeZoneOverlap* zone : Present(zones))
        zone->Initialize(FindEntry(levelRemoteInfo->damageOverTimeZoneInfos, zone->id), true, nullptr);
}

void DamageOverTimeZonesHelper::ApplyRemoteConfig(const std::vector<Combat::DamageOverTimeZoneRemoteInfo>& entries,
                                                  const std::vector<Combat::DamageOverTimeZoneOverlap*>& zones) {
    if (entries.empty()) return;
    for (Combat::DamageOverTimeZoneOverlap* zone : zones)
        if (zone != nullptr)
            if (const auto* entry = FindEntry(entries, zone->id); entry != nullptr && !entry->id.empty())
                zone->TryApplyOverridingData(*entry);
}

namespace {
// The level's zones; with `activeOnly`, those whose object and every object
// up to the level's are active by themselves (a template outside a scene
// has no active state of its own to ask).
std::vector<Combat::DamageOverTimeZoneOverlap*> ZonesOf(const Level& level, bool activeOnly) {
    // The search takes in inactive children, or a zone that is off could not be reached to be
    // switched on again.
    const Engine::GameObject* root = level.gameObject();
    std::vector<Combat::DamageOverTimeZoneOverlap*> zones;
    for (Combat::DamageOverTimeZoneOverlap* zone :
         root->GetComponentsInChildren<Combat::DamageOverTimeZoneOverlap>(true)) {
        bool active = true;
        // Climbs from the zone to the level's own object, which is asked too, then stops; parents
        // above the level do not count. A zone that is on inside a room that is off gives true,
        // then false, and is left out. Without activeOnly the loop does not run and the zone is
        // taken as it is.
        for (const Engine::GameObject* object = zone->gameObject(); activeOnly && object != nullptr;
             object = object == root ? nullptr : object->Parent())
            active = active && object->activeSelf();
        if (active) zones.push_back(zone);
    }
    return zones;
}
}  // namespace

std::optional<std::vector<Combat::DamageOverTimeZoneRemoteInfo>> DamageOverTimeZonesHelper::GetRemoteInfos(
    const Level& level) {
    const std::vector<Combat::DamageOverTimeZoneOverlap*> zones = ZonesOf(level, true);
    // No active zone gives no value, so a returned list has at least one entry and the caller can
    // tell the two cases apart.
    if (zones.empty()) return std::nullopt;
    std::vector<Combat::DamageOverTimeZoneRemoteInfo> infos;
    for (const Combat::DamageOverTimeZoneOverlap* zone : zones) infos.push_back(zone->GetCurrentOverridingData());
    return infos;
}

void DamageOverTimeZonesHelper::ApplyRemoteInfoToTemplate(
    const Level& level, const std::vector<Combat::DamageOverTimeZoneRemoteInfo>& entries) {
    // Every zone, so that an entry may switch a zone that is off on again.
    // On a template the entry also becomes the zone's authored values, which
    // its next export reads.
    if (entries.empty()) return;
    for (Combat::DamageOverTimeZoneOverlap* zone : ZonesOf(level, false)) {
        const Combat::DamageOverTimeZoneRemoteInfo* entry = FindEntry(entries, zone->id);
        // An entry with a blank id is no match, as in ApplyRemoteConfig, so the authored values
        // below are not overwritten by it.
        if (entry == nullptr || entry->id.empty()) continue;
        zone->TryApplyOverridingData(*entry);
        // These three fields are copied whatever the call above did with the entry. Anything else
        // the entry holds reaches the zone only through that call.
        zone->damage = entry->damage;
        zone->delayToTakeDamage = entry->delayToTakeDamage;
        zone->damageDuration = entry->damageDuration;
    }
}

}  // namespace Level
