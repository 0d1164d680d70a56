/*
 * Ties the component and settings types of this namespace to the string names they are registered
 * under. The names are literals, so renaming a C++ class does not change its registered name,
 * while editing a literal does. Everything happens in one explicit call instead of through static
 * objects, so it does not depend on the order of static initialisation.
 */
#include "level_objects/level_objects_types.hpp"

#include "level/presets/enemy_preset.hpp"
#include "level_objects/body_looting_object.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/interactive/fixable_objects_connector.hpp"
#include "level_objects/interactive/interactable_trigger.hpp"
#include "level_objects/interactive/locked_by_code_object_controller.hpp"
#include "level_objects/interactive/locked_by_player_level_object.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "level_objects/interactive/permanent_fixable_object.hpp"
#include "level_objects/interactive/push_button_controller.hpp"
#include "level_objects/interactive/push_object.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/looting_objects_controller.hpp"
#include "level_objects/looting/permanent_looting_object.hpp"
#include "level_objects/looting/unlock_with_items_looting_object.hpp"
#include "level_objects/looting/unpredictable_loot_component.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "level_objects/model/looting_objects_links.hpp"
#include "level_objects/model/note_settings.hpp"
#include "level_objects/notes/note_object.hpp"
#include "level_objects/opened_with_items_survivor_dialog_object.hpp"
#include "level_objects/player_storage_chest.hpp"
#include "level_objects/rooms/kill_enemies_room.hpp"
#include "level_objects/rooms/room_blackout_object.hpp"
#include "level_objects/story_packs/level_story_pack.hpp"
#include "level_objects/survivor_gift_looting_object.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "platform/resources/content_registration.hpp"

namespace LevelObjects {

// A type's name is known only once its line here has run. A new type needs both its include above
// and a call here, with a name that no other type uses. The function keeps no record of having
// run, so when and how often it runs is up to the caller.
void RegisterLevelObjectsTypes() {
    Engine::RegisterComponent<ObjectTweens>("LevelObjects.ObjectTweens");
    // The fixable kinds are registered one by one, since registering a base class does not cover
    // the classes derived from it. OpenedObject has no line because its OpenTriggerName is pure
    // virtual and no instance of it can be made.
    Engine::RegisterComponent<FixableObject>("LevelObjects.FixableObject");
    Engine::RegisterComponent<PermanentFixableObject>("LevelObjects.PermanentFixableObject");
    // Adds no behaviour to PermanentFixableObject and inherits its IsPermanent, but still needs a
    // name of its own to be told apart from it.
    Engine::RegisterComponent<BuildingFixableObject>("LevelObjects.BuildingFixableObject");
    Engine::RegisterComponent<FixableObjectsConnector>("LevelObjects.FixableObjectsConnector");
    Engine::RegisterComponent<LockedByCodeObjectController>("LevelObjects.LockedByCodeObjectController");
    Engine::RegisterComponent<LockedByPlayerLevelObject>("LevelObjects.LockedByPlayerLevelObject");
    Engine::RegisterComponent<LootingObject>("LevelObjects.LootingObject");
    Engine::RegisterComponent<PermanentLootingObject>("LevelObjects.PermanentLootingObject");
    Engine::RegisterComponent<UnlockWithItemsLootingObject>("LevelObjects.UnlockWithItemsLootingObject");
    Engine::RegisterComponent<UnpredictableLootComponent>("LevelObjects.UnpredictableLootComponent");
    Engine::RegisterComponent<LootingObjectsController>("LevelObjects.LootingObjectsController");
    // Goes through RegisterSettingsAsset, as NoteSettings does below; the other types here are
    // registered as components.
    Engine::RegisterSettingsAsset<LootingObjectsLinks>("LevelObjects.LootingObjectsLinks");
    Engine::RegisterComponent<BodyLootingObject>("LevelObjects.BodyLootingObject");
    Engine::RegisterComponent<LostBackPackLootingObject>("LevelObjects.LostBackPackLootingObject");
    Engine::RegisterComponent<PlayerStorageChest>("LevelObjects.PlayerStorageChest");
    Engine::RegisterComponent<OpenedWithItemsSurvivorDialogObject>("LevelObjects.OpenedWithItemsSurvivorDialogObject");
    Engine::RegisterComponent<SurvivorGiftLootingObject>("LevelObjects.SurvivorGiftLootingObject");
    Engine::RegisterComponent<TeleportPoint>("LevelObjects.TeleportPoint");
    Engine::RegisterComponent<TeleportPointExit>("LevelObjects.TeleportPointExit");
    Engine::RegisterComponent<LevelStoryPack>("LevelObjects.LevelStoryPack");
    Engine::RegisterComponent<InteractableTrigger>("LevelObjects.InteractableTrigger");
    Engine::RegisterComponent<CheckPoint>("LevelObjects.CheckPoint");
    // The described members of PushObject are body and moveDotProduct. The touching character, the
    // move axis and the registration flag are left out of that list because they are rebuilt while
    // the object runs.
    Engine::RegisterComponent<PushObject>("LevelObjects.PushObject");
    Engine::RegisterComponent<PushButtonController>("LevelObjects.PushButtonController");
    Engine::RegisterComponent<NoteObject>("LevelObjects.NoteObject");
    Engine::RegisterSettingsAsset<NoteSettings>("LevelObjects.NoteSettings");
    Engine::RegisterComponent<RoomBlackoutObject>("LevelObjects.RoomBlackoutObject");
    Engine::RegisterComponent<KillEnemiesRoom>("LevelObjects.KillEnemiesRoom");
}

}  // namespace LevelObjects
