/*
 * Builds the route steps that lead the player through shop_01's small objects, and separately
 * prints what those objects do. The route half gives each step either a goal to walk to or a
 * condition to wait for, and the small lookup functions supply those conditions and the buttons to
 * tap. They search the current level afresh at each call, which matters because the level loads
 * again halfway through the visit. The printing half subscribes to the new level's objects at each
 * level creation and drops the subscriptions of the level before. The two halves share the lookups
 * for the lost backpack and the level's objects controller, but no state.
 */
#include "app/level_scenario_checkpoints.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/level_scenario_crates.hpp"
#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "app/units_scenario_setup.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/player_death_info.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/current_level.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level/level.hpp"
#include "level/model/level_save_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "level_objects/interactive/push_button_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/unlock_with_items_looting_object.hpp"
#include "level_objects/looting/unpredictable_loot_component.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "level_objects/notes/note_object.hpp"
#include "level_objects/rooms/room_blackout_object.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/notifications/damage_notification_item.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "windows/backpack/plain_chest_loot_window.hpp"
#include "windows/death_windows.hpp"
#include "windows/note_window.hpp"
#include "windows/unlock_with_items_object_view.hpp"

namespace Game {
namespace {

// shop_01's small objects, west and north of the start (the level's
// template places them): cp_1 across the way north, the fire floor east of
// it, the owner's letter, the push crate with the floor button west of it,
// the dark room north of the fire floor and the surprise crate by the
// counter's north side.
const glm::vec3 kStart(0.0f, 0.0f, 0.0f);
const glm::vec3 kWestOfStart(-3.0f, 0.0f, 0.5f);
// Used by two steps: the first walks toward it until a check point reports a pass, the second
// finishes the walk, so the turn east to the fire floor starts from a known spot.
const glm::vec3 kPastCheckPoint(-3.0f, 0.0f, 6.0f);
// Also the centre from which the stand by the lost backpack is worked out, so moving it changes
// that stand as well.
const glm::vec3 kFireFloor(0.0f, 0.0f, 6.0f);
const glm::vec3 kAtLetter(-4.0f, 0.0f, 8.3f);
const glm::vec3 kAtSpecialChest(-6.0f, 0.0f, 9.4f);
const glm::vec3 kSouthEastOfPushCrate(-4.6f, 0.0f, 11.6f);
const glm::vec3 kEastOfPushCrate(-5.0f, 0.0f, 12.5f);
// A direction more than a destination: the push step ends as soon as a floor button is pushed,
// which can be well before this point.
const glm::vec3 kWestWall(-14.0f, 0.0f, 12.5f);
const glm::vec3 kNorthWay(-3.0f, 0.0f, 9.8f);
const glm::vec3 kEastOfLetter(-1.9f, 0.0f, 9.8f);
const glm::vec3 kBeforeDarkRoom(2.5f, 0.0f, 9.6f);
const glm::vec3 kInDarkRoom(2.5f, 0.0f, 12.8f);
const glm::vec3 kWestOfFireFloor(-2.4f, 0.0f, 6.8f);
const glm::vec3 kAtSurpriseCrate(-7.4f, 0.0f, 7.5f);
const glm::vec3 kOffSurpriseCrate(-3.2f, 0.0f, 7.2f);
// The way back to the start passes east of the counter and south of the
// wave's trigger.
const glm::vec3 kEastOfCounter(-2.6f, 0.0f, 5.0f);
// Where the player stands by the lost backpack: this far from it, on the
// side away from the fire floor.
constexpr float kBackpackStand = 1.2f;
// The tight reach is for spots where something must react to the player or a push must line up;
// the looser one below is for points merely passed on the way.
constexpr float kStandReach = 0.15f;
constexpr float kWayReach = 0.3f;
// Each step hands one of these budgets to Add beside its name. Taps get the smallest, 2, and
// fights the largest, 25.
constexpr float kWalkBudget = 15.0f;
constexpr float kWindowBudget = 8.0f;
constexpr float kTapBudget = 2.0f;
constexpr float kDeathBudget = 10.0f;
constexpr float kLoadBudget = 15.0f;
constexpr float kFightBudget = 25.0f;

// The close-button lookups are passed to TapOn as functions, not as results, because the windows
// do not exist yet when the route is built. Null means there is nothing to tap at the moment.
Engine::UI::RectTransform* ReviveCloseButton() {
    auto* window = ShownWindow<Windows::BaseReviveWindow>();
    return window != nullptr ? RectOf(window->CloseButton()) : nullptr;
}

Engine::UI::RectTransform* DeathCloseButton() {
    auto* window = ShownWindow<Windows::BaseDeathWindow>();
    return window != nullptr ? RectOf(window->CloseButton()) : nullptr;
}

// A note window may list several exit buttons; the first one is used, and an empty list counts as
// no button.
Engine::UI::RectTransform* NoteCloseButton() {
    auto* window = ShownWindow<Windows::NoteWindow>();
    return window != nullptr && !window->exitButtons.empty() ? RectOf(window->exitButtons.front().Get()) : nullptr;
}

// Null both when no level is current and when the level has no such controller, so callers need
// just one check.
Level::LevelObjectsController* CurrentObjects() {
    Level::Level* level = Level::FindCurrentLevel();
    return level != nullptr ? level->GetLevelController<Level::LevelObjectsController>() : nullptr;
}

// The special chest's needed-items view, while it shows its unlock button.
Windows::UnlockWithItemsObjectView* SpecialChestView() {
    Level::Level* level = Level::FindCurrentLevel();
    if (level == nullptr) return nullptr;
    // Returns the first chest whose view shows its unlock button. The route uses the result twice,
    // as the sign that the offer is up and as the source of the button to tap.
    for (LevelObjects::UnlockWithItemsLootingObject* chest :
         level->GetComponentsInChildren<LevelObjects::UnlockWithItemsLootingObject>())
        if (Windows::UnlockWithItemsObjectView* view = chest->View(); view != nullptr && view->IsUnlockButtonShown())
            return view;
    return nullptr;
}

Engine::UI::RectTransform* SpecialChestUnlockButton() {
    Windows::UnlockWithItemsObjectView* view = SpecialChestView();
    return view != nullptr ? RectOf(view->unlockButton.Get()) : nullptr;
}

// Any loss of health counts, however small. A missing player or health component reads as not
// hurt, so the step goes on instead of ending early.
bool IsHurt() {
    Units::MainCharacter* player = RoutePlayer();
    const auto* health = player != nullptr ? player->GetUnitComponent<Units::HealthUnitComponent>() : nullptr;
    return health != nullptr && health->CurrentHealth() < health->MaxHealth();
}

// One passed point anywhere in the level is enough, whichever it is. The step that uses this
// therefore relies on no point being passed when it starts.
bool CheckPointPassed() {
    Level::LevelObjectsController* objects = CurrentObjects();
    if (objects == nullptr) return false;
    for (const auto& listed : objects->checkPoints)
        if (const LevelObjects::CheckPoint* point = listed.Get(); point != nullptr && point->IsPassed()) return true;
    return false;
}

// Takes the first entry of the controller's list without looking at its key, so the route's cp_1
// has to be listed first for the spawn check to mean that point.
const LevelObjects::CheckPoint* FirstCheckPoint() {
    Level::LevelObjectsController* objects = CurrentObjects();
    return objects != nullptr && !objects->checkPoints.empty() ? objects->checkPoints.front().Get() : nullptr;
}

// Takes the first one found if the level holds several. The route looks it up again at each call,
// and the printer asks at level creation.
LevelObjects::LostBackPackLootingObject* LostBackpack() {
    Level::Level* level = Level::FindCurrentLevel();
    if (level == nullptr) return nullptr;
    const auto found = level->GetComponentsInChildren<LevelObjects::LostBackPackLootingObject>();
    return found.empty() ? nullptr : found.front();
}

bool AnyButtonPushed() {
    Level::Level* level = Level::FindCurrentLevel();
    if (level == nullptr) return false;
    for (const LevelObjects::PushButtonController* button :
         level->GetComponentsInChildren<LevelObjects::PushButtonController>())
        if (button->IsPushed()) return true;
    return false;
}

// True once one listed room is no longer dark; the others may still be.
bool DarkRoomRevealed() {
    Level::LevelObjectsController* objects = CurrentObjects();
    if (objects == nullptr) return false;
    for (const auto& listed : objects->blackoutObjects)
        if (const LevelObjects::RoomBlackoutObject* room = listed.Get(); room != nullptr && !room->IsDark())
            return true;
    return false;
}

// Whether every enemy of the dark rooms that came out has fallen.
bool DarkRoomEnemiesDown() {
    // A level without a controller gives false, but one with no rooms or no living enemies gives
    // true. The answer is thus meaningful only after the room was revealed, which is why the route
    // asks for the reveal one step earlier.
    Level::LevelObjectsController* objects = CurrentObjects();
    if (objects == nullptr) return false;
    for (const auto& listed : objects->blackoutObjects) {
        const LevelObjects::RoomBlackoutObject* room = listed.Get();
        if (room == nullptr) continue;
        for (const auto& enemy : room->enemiesInRoom)
            if (const Level::EnemyPreset* preset = enemy.Get(); preset != nullptr && preset->IsAlive()) return false;
    }
    return true;
}

// The surprise crates' presets: their zombies out (spawned), and fallen.
std::vector<Level::EnemyPreset*> SurprisePresets() {
    // Components without a preset are skipped, so an empty result can mean no level, no such crate
    // or no preset.
    std::vector<Level::EnemyPreset*> presets;
    Level::Level* level = Level::FindCurrentLevel();
    if (level == nullptr) return presets;
    for (LevelObjects::UnpredictableLootComponent* component :
         level->GetComponentsInChildren<LevelObjects::UnpredictableLootComponent>())
        if (Level::EnemyPreset* preset = component->enemyPreset.Get()) presets.push_back(preset);
    return presets;
}

// A preset counts as out once it has an instance; one such crate is enough.
bool SurpriseZombieOut() {
    for (const Level::EnemyPreset* preset : SurprisePresets())
        if (preset->Instance() != nullptr) return true;
    return false;
}

bool SurpriseZombieDown() {
    const std::vector<Level::EnemyPreset*> presets = SurprisePresets();
    // Without this test the loop below would find nobody alive and report a fall when there is no
    // level or no crate.
    if (presets.empty()) return false;
    for (const Level::EnemyPreset* preset : presets)
        if (preset->IsAlive()) return false;
    return true;
}

// The stacks of a list of items, as "key xN, key xN" ("empty" when none).
std::string DeathRecord() {
    const Core::PlayerDeathInfo record = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    // An empty level key marks the absence of a record. Created compares against this exact word
    // to leave the line out, so the two must change together.
    if (record.deathLevelKey.empty()) return "none";
    // A null item turns into an empty key with amount 0, so the lambdas can be called on any entry
    // of the list.
    return record.deathLevelKey + " at " + Vector(record.position) + ", items " +
           Stacks(
               record.backpackItems,
               [](const std::shared_ptr<Inventory::IBackpackItem>& item) { return item ? item->Key() : std::string(); },
               [](const std::shared_ptr<Inventory::IBackpackItem>& item) { return item ? item->Amount() : 0; });
}

// The saver's respawn point: the check point its record names, and where
// that point puts the player ("none" before a pass).
std::string RespawnPoint() {
    Level::Level* level = Level::FindCurrentLevel();
    const Level::LevelSaver* saver = level != nullptr ? level->GetLevelSaver() : nullptr;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& record = saver != nullptr ? saver->GetLevelSaveData() : nullptr;
    Level::LevelObjectsController* objects = CurrentObjects();
    if (record == nullptr || objects == nullptr || record->checkPointSaveKey.empty()) return "none";
    const std::optional<glm::vec3> spawn = objects->CheckPointSpawnPosition(record->checkPointSaveKey);
    // The key is printed even when the controller knows no point by that name; "no point" then
    // takes the place of the position.
    return record->checkPointSaveKey + " at " + (spawn ? Vector(*spawn) : std::string("no point"));
}

// Prints the visit's events. Its subscriptions have three lifetimes: created_ and backpackPlaced_
// last as long as the object, events_ as long as one level, and backpackEvents_ until the next
// backpack is placed. Created refills the second group and Placed the third. The handlers capture
// this, so the object must stay in place, and the lines it prints to must outlive it.
class CheckPointsLines final : public LevelCheckPointsLines {
public:
    explicit CheckPointsLines(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        backpackPlaced_ = Inventory::PlayerStorageController::OnLoseLootSpawned().Subscribe(
            [this](LevelObjects::LootingObject* backpack) { Placed(backpack); });
    }

private:
    void Created(Level::Level* level) {
        // Clearing comes before the null test, so the last level's handlers go even when no level
        // follows. If they stayed, a notification manager that outlives its level would print each
        // text twice.
        events_.clear();
        if (level == nullptr) return;
        // The last chance to print records that came in after the latest note or container.
        events_.push_back(level->OnDestroyEvent().Subscribe([this](Level::Level*) { records_.PrintNew(lines_); }));
        if (auto* notices = Engine::FindFirstObjectByType<Level::InGameNotificationManager>())
            events_.push_back(
                notices->OnTextShown.Subscribe([this](UI::TextNotificationItem* item, Level::NotificationItemType) {
                    // A notice may come without an item or without a text field; it still prints,
                    // with empty text or "none" for the place.
                    const Engine::UI::Text* text = item != nullptr ? item->textField.Get() : nullptr;
                    lines_.Line("text \"%s\" floats at %s", text != nullptr ? text->text().c_str() : "",
                                item != nullptr ? Vector(item->transform()->position()).c_str() : "none");
                }));
        if (const std::string record = DeathRecord(); record != "none")
            lines_.Line("  death record %s", record.c_str());
        // Covers a backpack that is already in the level at its creation; one that is put down
        // later is reported by Placed.
        if (const LevelObjects::LostBackPackLootingObject* backpack = LostBackpack())
            lines_.Line("  lost backpack at %s holds %s", Vector(backpack->transform()->position()).c_str(),
                        Contents(*backpack).c_str());
        // The lines above do not need the controller, so a level without one still reports its
        // texts, death record and backpack. What follows, floor buttons included, is skipped
        // there.
        auto* objects = level->GetLevelController<Level::LevelObjectsController>();
        if (objects == nullptr) return;
        if (!objects->checkPoints.empty()) lines_.Line("  respawn point %s", RespawnPoint().c_str());
        for (const auto& listed : objects->checkPoints) {
            LevelObjects::CheckPoint* point = listed.Get();
            if (point == nullptr) continue;
            lines_.Line("  check point %s: passed %s, spawn point %s", point->saveKey.c_str(),
                        point->IsPassed() ? "yes" : "no", Vector(point->SpawnPosition()).c_str());
            // RespawnPoint is called inside the handler, so the line shows what the saver's record
            // names at the moment of the pass, not at level creation.
            events_.push_back(point->OnCheckPointPassed.Subscribe([this](LevelObjects::CheckPoint* passed) {
                lines_.Line("check point %s passed; respawn point %s", passed->saveKey.c_str(), RespawnPoint().c_str());
            }));
        }
        for (const auto& listed : objects->blackoutObjects) {
            LevelObjects::RoomBlackoutObject* room = listed.Get();
            if (room == nullptr) continue;
            // The switch prints the bars of all the room's enemies together, so one line tells
            // whether they changed along with the darkness.
            events_.push_back(
                room->OnBlackoutChanged.Subscribe([this](LevelObjects::RoomBlackoutObject* changed, bool isDark) {
                    lines_.Line("dark room %s %s; health bars %s", changed->saveKey.c_str(),
                                isDark ? "darkened" : "revealed", HealthBars(*changed).c_str());
                }));
            // Hits are followed through the preset, not the enemy unit, so the subscription can be
            // made here before any unit has come out.
            for (const auto& enemy : room->enemiesInRoom)
                if (Level::EnemyPreset* preset = enemy.Get())
                    events_.push_back(preset->OnEnemyHealthCountChanged.Subscribe(
                        [this](Level::EnemyPreset* hit, Units::Enemy*, float health) {
                            lines_.Line("dark room's %s hit, health %.2f, health bar %s", hit->saveKey.c_str(),
                                        static_cast<double>(health), hit->IsUnitUiEnabled() ? "on" : "off");
                        }));
        }
        // Buttons are searched for in the level's object tree, while the points, rooms, notes and
        // chests come from the controller's lists.
        for (LevelObjects::PushButtonController* button :
             level->GetComponentsInChildren<LevelObjects::PushButtonController>())
            events_.push_back(button->OnPushedChanged.Subscribe([this](LevelObjects::PushButtonController* changed) {
                lines_.Line("floor button %s %s", changed->gameObject()->name().c_str(),
                            changed->IsPushed() ? "pushed: its gate opens" : "released: its gate closes");
            }));
        for (const auto& listed : objects->noteObjects)
            if (LevelObjects::NoteObject* note = listed.Get())
                events_.push_back(note->OnNoteRead.Subscribe([this](LevelObjects::NoteObject* read) {
                    // The note's own line goes first, so the records that follow it in the output
                    // can be read as its result.
                    lines_.Line("note %s read", read->SaveKey().c_str());
                    records_.PrintNew(lines_);
                }));
        // The special chests' own opening event stands in for the base one.
        for (const auto& listed : objects->preSpawnedLootingObjects)
            if (LevelObjects::LootingObject* chest = listed.Get())
                events_.push_back(chest->LootOpened().Subscribe(
                    [this](LevelObjects::ILootingObject&) { records_.PrintNew(lines_); }));
    }

    // Joins the presets as "a on, b off", where a and b are their save keys. A room whose entries
    // are all null, or that has none, gives "none".
    static std::string HealthBars(const LevelObjects::RoomBlackoutObject& room) {
        std::string text;
        for (const auto& enemy : room.enemiesInRoom) {
            const Level::EnemyPreset* preset = enemy.Get();
            if (preset == nullptr) continue;
            text += (text.empty() ? "" : ", ") + preset->saveKey + (preset->IsUnitUiEnabled() ? " on" : " off");
        }
        return text.empty() ? "none" : text;
    }

    void Placed(LevelObjects::LootingObject* backpack) {
        if (backpack == nullptr) return;
        lines_.Line("lost backpack placed at %s, it holds %s", Vector(backpack->transform()->position()).c_str(),
                    Contents(*backpack).c_str());
        // Just the latest backpack is followed. This list is apart from events_ so that a level
        // creation, which clears events_, cannot drop a backpack placed shortly before it.
        backpackEvents_.clear();
        // Contents and death record are printed side by side, so the line shows whether taking
        // stacks out of the backpack also changed the record.
        backpackEvents_.push_back(backpack->OnLootWindowClosed.Subscribe([this](LevelObjects::LootingObject& closed) {
            lines_.Line("lost backpack's window closed, it holds %s; death record %s", Contents(closed).c_str(),
                        DeathRecord().c_str());
        }));
    }

    ScenarioLines& lines_;
    Engine::Subscription created_;
    Engine::Subscription backpackPlaced_;
    std::vector<Engine::Subscription> events_;
    std::vector<Engine::Subscription> backpackEvents_;
    // Shared by the note, container and level-end handlers. It has to be one object for the whole
    // run, since it remembers which records were printed.
    SdkRecordsPrinter records_{{"letter_found", "letter_shown", "special_loot_opened"}};
};

}  // namespace

// Nothing moves here: the calls append steps that run later in this order, and many steps depend
// on the state left by the ones before. The backpack step captures the route by reference, so the
// route must outlive its steps.
void AddCheckPointVisit(LevelRoute& route) {
    route.Add("the player stands west of the start", kWalkBudget, route.WalkTo(kWestOfStart, kWayReach));
    route.Add("the player passes cp_1", kWalkBudget, route.WalkUntil(kPastCheckPoint, CheckPointPassed));
    route.Add("the player stands past cp_1", kWalkBudget, route.WalkTo(kPastCheckPoint, kWayReach));
    // The goal is the floor's centre, 3 units east of the last stop, but the step ends at the
    // first loss of health, which may come sooner.
    route.Add("the fire floor burns the player", kWalkBudget, route.WalkUntil(kFireFloor, IsHurt));
    // The player stays put and lets the floor do the rest; the revive window is taken as the sign
    // of death.
    route.Add("the player dies on the fire floor", kDeathBudget,
              route.StandUntil([] { return ShownWindow<Windows::BaseReviveWindow>() != nullptr; }));
    // A tap step is done when its window is gone, not when the tap is sent. The death window is
    // awaited separately because it comes up after this one closes.
    route.Add("the revive is refused", kTapBudget,
              route.TapOn(ReviveCloseButton, [] { return ShownWindow<Windows::BaseReviveWindow>() == nullptr; }));
    route.Add("the death window shows", kWindowBudget,
              route.StandUntil([] { return ShownWindow<Windows::BaseDeathWindow>() != nullptr; }));
    route.Add("the death window hides", kTapBudget,
              route.TapOn(DeathCloseButton, [] { return ShownWindow<Windows::BaseDeathWindow>() == nullptr; }));
    route.Add("shop_01 shows again", kLoadBudget, route.UntilSceneShown(Core::SceneType::Game));
    // The scene can show before the player and the check points exist, so a missing one means keep
    // waiting. Being within 0.3 of the spawn point shows that the player was put there and not at
    // the start.
    route.Add("the player stands at cp_1's spawn point", kTapBudget, route.StandUntil([] {
        const LevelObjects::CheckPoint* point = FirstCheckPoint();
        Units::MainCharacter* player = RoutePlayer();
        return point != nullptr && player != nullptr &&
               FlatDistance(player->Position(), point->SpawnPosition()) <= kWayReach;
    }));
    // The backpack's place is known only after the death, so a fixed WalkTo goal would not do. The
    // step works out the stand again at each call and returns false until it is reached.
    route.Add("the player stands by the lost backpack", kWalkBudget, [&route](int) {
        Units::MainCharacter* player = RoutePlayer();
        const LevelObjects::LostBackPackLootingObject* backpack = LostBackpack();
        if (player == nullptr || backpack == nullptr) return false;
        glm::vec3 away = backpack->transform()->position() - kFireFloor;
        away.y = 0.0f;
        // Height is left out so the direction stays level. With the backpack at (1, 0, 6), away is
        // (1, 0, 0), the length is 1 and the stand is (2.2, 0, 6). A backpack right on the centre
        // has no direction; it would divide by zero, so west is used and the stand is (-1.2, 0,
        // 6).
        const float length = FlatDistance(backpack->transform()->position(), kFireFloor);
        const glm::vec3 stand =
            backpack->transform()->position() + (length > 1e-3f ? away / length : glm::vec3(-1, 0, 0)) * kBackpackStand;
        if (FlatDistance(player->Position(), stand) <= kStandReach) {
            // The stick stays held between calls, so without this release the player would walk on
            // past the stand.
            route.ReleaseStick();
            return true;
        }
        route.HoldStickToward(player->Position(), stand);
        return false;
    });
    // This window opens from standing near, without a tap. The take-all and close steps after it
    // need the window to be up, and the same trio comes back for the other two containers.
    route.Add("the lost backpack's window shows", kWindowBudget, route.StandUntil(ChestWindowShown));
    route.Add("the lost backpack's stacks go into the pockets", kTapBudget, route.TapOn(TakeAllButton, ChestTakenAll));
    route.Add("the lost backpack's window hides", kTapBudget, route.TapOn(ChestCloseButton, ChestWindowHidden));
    route.Add("the player stands at the owner's letter", kWalkBudget, route.WalkTo(kAtLetter, kStandReach));
    route.Add("the letter's window shows", kWindowBudget,
              route.StandUntil([] { return ShownWindow<Windows::NoteWindow>() != nullptr; }));
    route.Add("the letter's window hides", kTapBudget,
              route.TapOn(NoteCloseButton, [] { return ShownWindow<Windows::NoteWindow>() == nullptr; }));
    route.Add("the player stands at the special chest", kWalkBudget, route.WalkTo(kAtSpecialChest, kStandReach));
    route.Add("the special chest offers its unlock", kWindowBudget,
              route.StandUntil([] { return SpecialChestView() != nullptr; }));
    // One tap both unlocks and opens, so the step waits for the loot window itself and gets the
    // window budget of 8 instead of the 2 of a plain tap.
    route.Add("the special chest unlocks and its window shows", kWindowBudget,
              route.TapOn(SpecialChestUnlockButton, ChestWindowShown));
    route.Add("the special chest's stacks go into the pockets", kTapBudget, route.TapOn(TakeAllButton, ChestTakenAll));
    route.Add("the special chest's window hides", kTapBudget, route.TapOn(ChestCloseButton, ChestWindowHidden));
    // The detour brings the player to the crate's east side. The next stop and the west wall goal
    // share z 12.5, so the push runs straight west along one line.
    route.Add("the player walks round the push crate", kWalkBudget, route.WalkTo(kSouthEastOfPushCrate, kWayReach));
    route.Add("the player stands east of the push crate", kWalkBudget, route.WalkTo(kEastOfPushCrate, kStandReach));
    route.Add("the push crate pushes the floor button", kWalkBudget, route.WalkUntil(kWestWall, AnyButtonPushed));
    route.Add("the player walks back east", kWalkBudget, route.WalkTo(kNorthWay, kWayReach));
    route.Add("the player stands before the dark room", kWalkBudget, route.WalkTo(kBeforeDarkRoom, kWayReach));
    // The goal lies inside the room, but the step stops at the reveal, so the fight may take place
    // near the entrance.
    route.Add("the dark room is revealed", kWalkBudget, route.WalkUntil(kInDarkRoom, DarkRoomRevealed));
    route.Add("the dark room's zombie falls", kFightBudget, route.StandUntil(DarkRoomEnemiesDown));
    route.Add("the player leaves the dark room", kWalkBudget, route.WalkTo(kBeforeDarkRoom, kWayReach));
    // Going west first and then south keeps the player about 2 units or more from the fire floor's
    // centre on the way to the crate.
    route.Add("the player walks back west", kWalkBudget, route.WalkTo(kEastOfLetter, kWayReach));
    route.Add("the player stands west of the fire floor", kWalkBudget, route.WalkTo(kWestOfFireFloor, kWayReach));
    route.Add("the player stands at the surprise crate", kWalkBudget, route.WalkTo(kAtSurpriseCrate, kStandReach));
    route.Add("the surprise crate lets its zombie out", kWindowBudget, route.StandUntil(SurpriseZombieOut));
    // About 4.2 units east of the crate, which gives the player room while the zombie is fought.
    route.Add("the player steps away from the surprise zombie", kWalkBudget,
              route.WalkTo(kOffSurpriseCrate, kWayReach));
    route.Add("the surprise zombie falls", kFightBudget, route.StandUntil(SurpriseZombieDown));
    // The loot comes on a second visit: the first one let the zombie out, and the window is
    // awaited only after it has fallen.
    route.Add("the player stands at the surprise crate again", kWalkBudget,
              route.WalkTo(kAtSurpriseCrate, kStandReach));
    route.Add("the surprise crate's window shows", kWindowBudget, route.StandUntil(ChestWindowShown));
    route.Add("the surprise crate's stacks go into the pockets", kTapBudget, route.TapOn(TakeAllButton, ChestTakenAll));
    route.Add("the surprise crate's window hides", kTapBudget, route.TapOn(ChestCloseButton, ChestWindowHidden));
    route.Add("the player stands east of the counter", kWalkBudget, route.WalkTo(kEastOfCounter, kWayReach));
    route.Add("the player stands west of the start again", kWalkBudget, route.WalkTo(kWestOfStart, kWayReach));
    // Uses the tight reach, so whatever the route adds next begins within 0.15 of the start.
    route.Add("the player is back at the start", kWalkBudget, route.WalkTo(kStart, kStandReach));
}

std::unique_ptr<LevelCheckPointsLines> WatchLevelCheckPoints(ScenarioLines& lines) {
    return std::make_unique<CheckPointsLines>(lines);
}

}  // namespace Game
