/*
 * Drives a player through the stock room and cellar visit step by step, and separately prints what
 * the level's doors, code locks, rooms, teleports and tweened objects do. The visit is built up
 * front as route steps, whose goals are polled with a frame number and look up the level, room,
 * door and window afresh, because the visit changes scenes twice. Two goal wrappers clear chest
 * windows that would hold up a step or a timed input script. The printer is independent of the
 * route: it subscribes anew at each level creation, and compares positions and the typed code at
 * the end of a frame.
 */
#include "app/level_scenario_locks.hpp"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/level_scenario_crates.hpp"
#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "app/units_scenario_setup.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "core/update/update_manager.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/model/level_save_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/interactive/locked_by_code_object_controller.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/rooms/kill_enemies_room.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/events/event.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "windows/backpack/plain_chest_loot_window.hpp"
#include "windows/enter_code_window.hpp"
#include "windows/unlock_with_items_object_view.hpp"

namespace Game {
namespace {

// shop_01's stock room in its north-east corner: the way there past the
// fire floor's east side, a point inside the room past its entrance, the
// spot south of door_1 inside its fix zone, the spot north of the code
// crate inside its triggers, the cellar stairs behind door_1 and the way
// back's arrival point west of door_1.
const glm::vec3 kPastTheStart(3.0f, 0.0f, 1.0f);
const glm::vec3 kNorthOfTheFireFloor(6.2f, 0.0f, 10.0f);
const glm::vec3 kStockRoomInside(9.5f, 0.0f, 12.5f);
const glm::vec3 kAtDoor1(11.0f, 0.0f, 12.0f);
const glm::vec3 kAtCodeCrate(13.5f, 0.0f, 12.2f);
const glm::vec3 kCellarStairs(11.0f, 0.0f, 14.0f);
const glm::vec3 kDoorOut(10.0f, 0.0f, 12.0f);
// The way back to the start passes west of the fire floor, far from the
// east wall's zombies until it turns east to the start.
const glm::vec3 kNorthWestOfTheFireFloor(-2.5f, 0.0f, 8.0f);
const glm::vec3 kWestOfTheStart(-3.0f, 0.0f, -1.0f);
const glm::vec3 kStart(0.0f, 0.0f, 0.0f);
// shop_01_cellar: north of its crate, and its stairs up.
const glm::vec3 kAtCellarCrate(-3.0f, 0.0f, 2.0f);
const glm::vec3 kStairsUp(0.0f, 0.0f, 3.0f);
// These keys are compared with the save keys and level keys of the running level. A key that
// matches nothing makes its lookup return null, and the step that needs it then waits until its
// budget runs out.
const char* const kRoomKey = "shop_01_stock_room";
const char* const kDoorKey = "door_1";
const char* const kCellarKey = "shop_01_cellar";
const char* const kShopKey = "shop_01";
// The label beside the code crate that shows its code.
const char* const kCodeLabel = "CodeHint";
constexpr float kStandReach = 0.2f;
constexpr float kArrivalReach = 0.3f;
// The budgets bound how long a step may go on before its goal is reached; the route takes them as
// the second argument of Add.
constexpr float kWalkBudget = 20.0f;
constexpr float kRoomBudget = 60.0f;
constexpr float kWindowBudget = 8.0f;
constexpr float kTapBudget = 2.0f;
constexpr float kShowBudget = 10.0f;
constexpr float kSceneBudget = 15.0f;
// Within the fists' reach of a zombie.
constexpr float kFightReach = 1.0f;
// What a walk that starts from standing loses against one under way, about
// the player's time to full speed.
constexpr double kWalkRestartSeconds = 0.3;
// Between two taps on a window the route did not ask for.
constexpr int kTapGapFrames = 10;
// After the frame's own work.
constexpr int kEndFrameOrder = 1000;

// A missing manager counts as not updating. The room and door steps use this as the sign that the
// camera's show has ended and play goes on.
bool CanUpdate() {
    Core::UpdateManager* update = Core::UpdateManager::Instance();
    return update != nullptr && update->CanUpdate();
}

// Searches for the level on each call instead of keeping a pointer, since a stored one would
// outlast its level when the cellar replaces the shop.
Level::LevelObjectsController* CurrentObjects() {
    Level::Level* level = Engine::FindFirstObjectByType<Level::Level>();
    return level != nullptr ? level->GetLevelController<Level::LevelObjectsController>() : nullptr;
}

// Null covers no level, no objects controller and no room with the key alike, so callers poll it
// and treat null as not yet.
LevelObjects::KillEnemiesRoom* StockRoom() {
    if (Level::LevelObjectsController* objects = CurrentObjects())
        for (const auto& room : objects->KillEnemiesRooms())
            if (room && room->saveKey == kRoomKey) return room.Get();
    return nullptr;
}

LevelObjects::FixableObject* Door1() {
    if (Level::LevelObjectsController* objects = CurrentObjects())
        for (const auto& door : objects->FixableObjects())
            if (door && door->SaveKey() == kDoorKey) return door.Get();
    return nullptr;
}

// Serves both as the test that the button is up and as the target of the tap. It is null until the
// door has a view and that view shows its button.
Engine::UI::RectTransform* Door1UnlockButton() {
    LevelObjects::FixableObject* door = Door1();
    Windows::UnlockWithItemsObjectView* view = door != nullptr ? door->View() : nullptr;
    return view != nullptr && view->IsUnlockButtonShown() ? RectOf(view->unlockButton.Get()) : nullptr;
}

// The digits of the label drawn beside the code crate, as the player reads
// them; empty while no such label is in the scene.
std::string DrawnCode() {
    // The label is found by the name of the text's parent object, not of the text itself, and the
    // first match decides the result.
    for (Engine::UI::Text* text : Engine::FindObjectsByType<Engine::UI::Text>()) {
        Engine::Transform* parent = text->transform()->parent();
        if (parent == nullptr || parent->gameObject()->name() != kCodeLabel) continue;
        std::string digits;
        // Keeps the digits in drawing order and drops the rest, so a text such as "Code: 4 2"
        // gives "42". The cast matters because isdigit is undefined for negative char values,
        // which bytes of non-ASCII text can have.
        for (char c : text->text())
            if (std::isdigit(static_cast<unsigned char>(c)) != 0) digits += c;
        return digits;
    }
    return {};
}

// Maps a digit to its key by position: '1' gives index 0 and '3' gives index 2.
Engine::UI::RectTransform* CodeKey(char digit) {
    auto* window = ShownWindow<Windows::EnterCodeWindow>();
    if (window == nullptr) return nullptr;
    // The keys are the digits from 1 in order, then the clear key.
    const int index = digit - '1';
    const auto& keys = window->KeyViews();
    // The character '0' gives index -1 and is turned away before the cast to size_t, which would
    // make it a huge number. Null means there is no key to tap in this frame.
    return index >= 0 && static_cast<std::size_t>(index) < keys.size() ? RectOf(keys[index].Get()) : nullptr;
}

// The steps that take all from the chest window shown and close it.
void LootShownChest(LevelRoute& route, const std::string& what) {
    // The order matters: the close button is tapped only after the step before it has seen the
    // chest taken empty. The caller must already have brought the player to a chest whose window
    // opens.
    route.Add(what + "'s chest window shows", kWindowBudget, route.StandUntil(ChestWindowShown));
    route.Add(what + "'s stacks go into the pockets", kTapBudget, route.TapOn(TakeAllButton, ChestTakenAll));
    route.Add(what + "'s chest window hides", kTapBudget, route.TapOn(ChestCloseButton, ChestWindowHidden));
}

// The room's fight as the player fights it: it walks up to the nearest of
// the room's zombies still standing and stands by it, its fists doing the
// rest, until the room completes and its show has ended.
LevelRoute::Goal ClearStockRoom(LevelRoute& route) {
    // The goal holds the route by reference, so the route must outlive it.
    return [&route](int) {
        LevelObjects::KillEnemiesRoom* room = StockRoom();
        Units::MainCharacter* player = RoutePlayer();
        if (room == nullptr || player == nullptr) return false;
        Units::Enemy* nearest = nullptr;
        float nearestDistance = 0.0f;
        // The nearest zombie is chosen anew on each call, so the player turns to the next one as
        // soon as the current one dies. Presets without a living instance are passed over.
        for (const auto& preset : room->TargetEnemyPresets()) {
            Units::Enemy* enemy = preset ? preset->Instance() : nullptr;
            if (enemy == nullptr || !enemy->IsAlive) continue;
            glm::vec3 offset = enemy->Position() - player->Position();
            // Height is left out, so a difference in level between the two does not count as
            // distance.
            offset.y = 0.0f;
            const float distance = glm::length(offset);
            // The null test comes first because nearestDistance starts at 0, which no real
            // distance would undercut. With zombies 4.0 and 2.5 away, the second replaces the
            // first.
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = enemy;
                nearestDistance = distance;
            }
        }
        // Two cases stand still here: a zombie is within reach, or none is left. The step ends
        // only once the room reports completion and updates are allowed again, so the last death
        // alone is not enough.
        if (nearest == nullptr || nearestDistance <= kFightReach) {
            route.ReleaseStick();
            return room->IsCompleted() && CanUpdate();
        }
        // The direction is set again on each call, so the walk follows a zombie that moves.
        route.HoldStickToward(player->Position(), nearest->Position());
        return false;
    };
}

// A wait for a game scene showing `levelKey` after the step began.
LevelRoute::Goal LevelShown(LevelRoute& route, std::string levelKey) {
    // Copies of the returned goal share this one scene wait through the pointer, and with it
    // whatever state the wait keeps between frames.
    auto shown = std::make_shared<LevelRoute::Goal>(route.UntilSceneShown(Core::SceneType::Game));
    return [shown, levelKey = std::move(levelKey)](int frame) {
        // The scene wait is asked first. Shop and cellar are both shown as game scenes, so the
        // level's key is what tells an arrival in one from an arrival in the other.
        if (!(*shown)(frame)) return false;
        Level::Level* level = Engine::FindFirstObjectByType<Level::Level>();
        return level != nullptr && level->levelKey == levelKey;
    };
}

// Measures on the ground plane and includes the border itself. Without a player the answer is
// false, which keeps a waiting step waiting.
bool PlayerWithin(const glm::vec3& point, float reach) {
    Units::MainCharacter* player = RoutePlayer();
    if (player == nullptr) return false;
    glm::vec3 offset = player->Position() - point;
    offset.y = 0.0f;
    return glm::length(offset) <= reach;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// Prints the level's events as they happen and finds by polling what has no event here: objects
// coming to rest and the code being typed. Created rebuilds the per-level state, SceneShown
// reports arrivals and Observe does the polling.
class LocksLines final : public LevelLocksLines {
public:
    explicit LocksLines(ScenarioLines& lines) : lines_(lines) {
        // The callbacks capture this, so the subscriptions are kept in members and go with the
        // object.
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType type) {
            if (type == Core::SceneType::Game) SceneShown();
        });
        hook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, kEndFrameOrder, [this] { Observe(); });
    }
    // The hook is held as a plain number that releases nothing by itself. Left in place, it would
    // call Observe on a destroyed object.
    ~LocksLines() override { Engine::FrameDriver::RemoveHook(hook_); }

private:
    // One object moved by a tween: its local position as of the last look, and whether it had
    // moved then. Observe needs both to notice the change from moving to resting.
    struct Moved {
        Engine::Ref<Engine::Transform> transform;
        std::string name;
        glm::vec3 last{0.0f};
        bool isMoving = false;
    };

    void Created(Level::Level* level) {
        // What was gathered from the previous level is dropped before the new one is read, so no
        // old handler or transform mixes with the new ones. Clearing the code entry makes the
        // first typed digit count as a change again.
        events_.clear();
        moved_.clear();
        codeEntry_.clear();
        level_ = level;
        // A null level leaves the lists empty, and Observe then has no tweened objects to look at.
        if (level == nullptr) return;
        // Subscribed before the objects controller is looked up, so the records are printed at the
        // level's end even if it has no such controller.
        events_.push_back(level->OnDestroyEvent().Subscribe([this](Level::Level*) { records_.PrintNew(lines_); }));
        auto* objects = level->GetLevelController<Level::LevelObjectsController>();
        if (objects == nullptr) return;
        for (const auto& held : objects->FixableObjects())
            if (LevelObjects::FixableObject* door = held.Get()) FollowFixable(*door);
        for (LevelObjects::LockedByCodeObjectController* lock :
             level->GetComponentsInChildren<LevelObjects::LockedByCodeObjectController>(true))
            FollowCodeLock(*lock);
        for (const auto& held : objects->KillEnemiesRooms())
            if (LevelObjects::KillEnemiesRoom* room = held.Get()) FollowRoom(*room);
        for (const auto& held : objects->TeleportPoints())
            if (LevelObjects::TeleportPoint* point = held.Get()) FollowTeleport(*point);
        for (LevelObjects::ObjectTweens* tweens : level->GetComponentsInChildren<LevelObjects::ObjectTweens>(true))
            for (const LevelObjects::ObjectTweens::TweenSettings& step : tweens->tweenSettings)
                if (Engine::TweenAnimation* tween = step.tweenAnimation.Get()) {
                    Engine::Transform* moved = tween->transform();
                    bool known = false;
                    // Several tween steps can move the same transform. It is entered once, under
                    // the name of the first object found to move it: three steps on one gate give
                    // one entry and one line when it comes to rest.
                    for (const Moved& entry : moved_) known = known || entry.transform.Get() == moved;
                    if (!known)
                        moved_.push_back(Moved{Engine::Ref<Engine::Transform>(moved),
                                               tweens->gameObject()->name() + "/" + moved->gameObject()->name(),
                                               moved->localPosition(), false});
                }
        for (const Moved& entry : moved_)
            lines_.Line("  tweened %s at %s", entry.name.c_str(), Vector(entry.last).c_str());
    }

    // Prints the present state at once and later changes through the events. The key is copied
    // into the handlers, so they do not need the door to write their lines.
    void FollowFixable(LevelObjects::FixableObject& door) {
        const std::string key = door.SaveKey();
        lines_.Line("  fixable %s: opened %s", key.c_str(), YesNo(door.IsOpened()));
        events_.push_back(
            door.OnItemsGiven.Subscribe([this, key](LevelObjects::BaseFixableObject<Level::FixableObjectSavedData>&) {
                lines_.Line("fixable %s items given", key.c_str());
            }));
        events_.push_back(door.OnInteractedForOpen.Subscribe(
            [this, key](LevelObjects::BaseFixableObject<Level::FixableObjectSavedData>&) {
                lines_.Line("fixable %s interacted for its opening", key.c_str());
            }));
        events_.push_back(door.OnOpened().Subscribe(
            [this, key](LevelObjects::IOpenedObject&) { lines_.Line("fixable %s OnOpened", key.c_str()); }));
    }

    void FollowCodeLock(LevelObjects::LockedByCodeObjectController& lock) {
        const std::string name = lock.gameObject()->name();
        lines_.Line("  code lock %s: unlocked %s", name.c_str(), YesNo(lock.IsUnLocked()));
        events_.push_back(lock.OnWindowShown.Subscribe(
            [this, name] { lines_.Line("code lock %s shows its enter-code window", name.c_str()); }));
        // The flag separates a lock that its owner opens while starting up from one opened during
        // play; the suffix makes the two readable apart.
        events_.push_back(
            lock.OnUnLocked.Subscribe([this, name](LevelObjects::LockableObjectController&, bool isFromInitialize) {
                lines_.Line("code lock %s unlocked%s", name.c_str(), isFromInitialize ? " from its owner's start" : "");
            }));
    }

    void FollowRoom(LevelObjects::KillEnemiesRoom& room) {
        const std::string key = room.saveKey;
        std::string targets;
        // Joins the save keys with a comma between them, so two presets "a" and "b" give "a, b"
        // and a room without presets gives empty brackets. Null presets are left out.
        for (const auto& preset : room.enemyPresets)
            if (preset) targets += (targets.empty() ? "" : ", ") + preset->saveKey;
        lines_.Line("  room %s: in progress %s, completed %s, presets [%s]", key.c_str(), YesNo(room.IsInProgress()),
                    YesNo(room.IsCompleted()), targets.c_str());
        events_.push_back(room.OnStarted.Subscribe(
            [this, key](LevelObjects::KillEnemiesRoom&) { lines_.Line("room %s started", key.c_str()); }));
        // Whether the show is running is read from the room at the moment of completion, not when
        // the handler was made.
        events_.push_back(room.OnCompleted.Subscribe([this, key](LevelObjects::KillEnemiesRoom& completed) {
            lines_.Line("room %s completed, showing %s", key.c_str(), YesNo(completed.IsShowing()));
        }));
        events_.push_back(room.OnFailed.Subscribe(
            [this, key](LevelObjects::KillEnemiesRoom&) { lines_.Line("room %s failed", key.c_str()); }));
        events_.push_back(room.OnIsProgressChanged.Subscribe([this, key](LevelObjects::KillEnemiesRoom&, bool value) {
            lines_.Line("room %s in progress %s", key.c_str(), YesNo(value));
        }));
    }

    void FollowTeleport(LevelObjects::TeleportPoint& point) {
        lines_.Line("  teleport %s: active %s, usable %s", point.saveKey.c_str(),
                    YesNo(point.gameObject()->activeInHierarchy()), YesNo(point.CanInteract()));
        // The key is read from the teleport passed to the handler, so the point itself is not
        // captured.
        events_.push_back(point.OnTeleportUsed.Subscribe([this](LevelObjects::TeleportPoint* used) {
            Units::MainCharacter* player = RoutePlayer();
            // The string made by Vector lives until the end of the full expression, so its c_str
            // pointer is still good while Line runs. A player that is already gone prints as
            // "none".
            lines_.Line("teleport %s used by the player at %s", used->saveKey.c_str(),
                        player != nullptr ? Vector(player->Position()).c_str() : "none");
        }));
    }

    // Where the player arrived, and the sub-level's record, once the game
    // scene shows.
    void SceneShown() {
        // Level and player may be missing here. Then the arrival line is left out, while the
        // saving lines below are still printed.
        Level::Level* level = level_.Get();
        Units::MainCharacter* player = RoutePlayer();
        if (level != nullptr && player != nullptr) {
            std::string arrival = "none (the start point)";
            for (LevelObjects::TeleportPointExit* exit :
                 level->GetComponentsInChildren<LevelObjects::TeleportPointExit>(true)) {
                glm::vec3 offset = player->Position() - exit->transform()->position();
                offset.y = 0.0f;
                // An exit counts as the arrival point within 0.05 on the ground plane: a player
                // 0.03 away matches, one 0.2 away does not. If several match, the last one found
                // is named.
                if (glm::length(offset) <= 0.05f) arrival = exit->saveKey;
            }
            lines_.Line("  %s: player at %s, arrival point %s", level->levelKey.c_str(),
                        Vector(player->Position()).c_str(), arrival.c_str());
        }
        Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
        lines_.Line("  %s \"%s\"", Persistence::LevelSavings::LAST_LOADED_PARENT_LEVEL,
                    savings.LastLoadedParentLevelKey().c_str());
        // Stays false both when the shop has no record at all and when its record lists no cellar.
        bool isInside = false;
        if (const std::shared_ptr<Level::LevelSaveData> parent = savings.GetLevelSaveData(kShopKey))
            for (const Level::SubLevelSaveData& sub : parent->subLevelSaveDatas)
                isInside = isInside || sub.levelKey == kCellarKey;
        // The cellar's record is looked for in two places, inside its parent's record and under a
        // key of its own, and the line shows both answers side by side.
        const std::string ownKey = Persistence::LevelSavings::LevelSaveDataKey(kCellarKey);
        lines_.Line("  store: %s's record inside %s's %s; under %s %s", kCellarKey, kShopKey, YesNo(isInside),
                    ownKey.c_str(), Persistence::CustomPrefs::HasKey(ownKey) ? "holds" : "lacks");
    }

    // Each frame: the tweened objects that came to rest, and the code typed.
    void Observe() {
        // An object's line comes in the first frame in which it has stopped, and once per
        // movement. An object that has not moved since the level was created gives no line here.
        for (Moved& entry : moved_) {
            Engine::Transform* transform = entry.transform.Get();
            // The reference is null once its object is gone; the entry stays in the list and is
            // skipped.
            if (transform == nullptr) continue;
            const glm::vec3 now = transform->localPosition();
            // A shift of up to 0.0001 in one frame counts as rest, which keeps rounding noise from
            // looking like movement. A gate sinking 0.05 a frame is moving; its first frame
            // without such a shift prints its resting place.
            const bool isMoving = glm::length(now - entry.last) > 1e-4f;
            entry.last = now;
            if (entry.isMoving && !isMoving)
                lines_.Line("tweened %s came to rest at %s", entry.name.c_str(), Vector(now).c_str());
            entry.isMoving = isMoving;
        }
        auto* window = ShownWindow<Windows::EnterCodeWindow>();
        // A closed window reads as an empty entry. Closing therefore resets the remembered code
        // without a line, and the same first digit in the next window is printed again.
        const std::string entry = window != nullptr ? window->CurrentCode() : std::string();
        if (entry != codeEntry_) {
            codeEntry_ = entry;
            if (window != nullptr) lines_.Line("enter-code window entry \"%s\"", entry.c_str());
        }
    }

    // Held by reference: the line printer must outlive this object.
    ScenarioLines& lines_;
    Engine::Subscription created_;
    Engine::Subscription shown_;
    int hook_ = 0;
    Engine::Ref<Level::Level> level_;
    // Subscriptions to the current level and its objects, emptied whenever a level is created. The
    // two members above, created_ and shown_, last as long as the watcher.
    std::vector<Engine::Subscription> events_;
    std::vector<Moved> moved_;
    std::string codeEntry_;
    SdkRecordsPrinter records_{{"fixable_object_fixed", "code_lock_started", "code_lock_completed"}};
};

}  // namespace

LevelRoute::Goal PastBodyChests(LevelRoute& route, LevelRoute::Goal goal, int afterFrames) {
    // Held through a shared pointer, so the counts survive from one call to the next and copies of
    // the goal see the same ones.
    struct Seen {
        int shownFrames = 0;
        // Far enough back that the first tap needs no wait: at frame 0 the gap is already 100
        // frames.
        int lastTap = -100;
    };
    auto seen = std::make_shared<Seen>();
    return [&route, goal = std::move(goal), afterFrames, seen](int frame) {
        auto* window = ShownWindow<Windows::PlainChestLootWindow>();
        if (window == nullptr) {
            // The count starts over when the window hides, so each new window gets its full grace
            // period.
            seen->shownFrames = 0;
            return goal(frame);
        }
        // With afterFrames at 3, the goal still runs in the first three frames of a shown window
        // and the tapping begins in the fourth; with 0 it begins at once.
        if (seen->shownFrames++ < afterFrames) return goal(frame);
        route.ReleaseStick();
        if (frame - seen->lastTap < kTapGapFrames) return false;
        // Takes the loot while there is any to take and closes the window after that. A missing
        // button leaves lastTap alone, so the next frame tries again without the gap.
        if (Engine::UI::RectTransform* button = window->CanTakeAny() ? TakeAllButton() : ChestCloseButton()) {
            Engine::InputInjection::Tap(DrawnCentre(*button));
            seen->lastTap = frame;
        }
        return false;
    };
}

LevelRoute::Goal PlayScriptPastBodyChests(LevelRoute& route, std::string text, std::string name, int afterFrames) {
    // Event times count from the start of the part now playing; base turns them into times on the
    // script's whole clock. The pointer fields remember the press that must be restored after a
    // cut.
    struct Play {
        std::vector<Engine::InputScript::Event> events;
        // The script time at which the playing part began, and the frames
        // it has played.
        double base = 0.0;
        int frames = 0;
        int shownFrames = 0;
        bool isHandling = false;
        int lastTap = -100;
        std::vector<Engine::InputScript::Event> rest;
        double cut = 0.0;
        bool isPointerDown = false;
        bool isPressed = false;
        glm::vec2 downAt{0.0f};
        glm::vec2 lastAt{0.0f};
    };
    auto play = std::make_shared<Play>();
    return [&route, text = std::move(text), name = std::move(name), afterFrames, play](int frame) {
        // Frame 0 starts the script. The events are copied out first because the script itself is
        // moved into the player, and the copy is what a later cut is worked out from.
        if (frame == 0) {
            Engine::InputScript script = Engine::InputScript::Parse(text, name);
            play->events = script.events();
            Engine::InputScript::Play(std::move(script));
        }
        auto* window = ShownWindow<Windows::PlainChestLootWindow>();
        // While a window is being dealt with the script stays stopped, and the frames spent here
        // are not added to its clock.
        if (play->isHandling) {
            if (window != nullptr) {
                if (frame - play->lastTap >= kTapGapFrames)
                    if (Engine::UI::RectTransform* button =
                            window->CanTakeAny() ? TakeAllButton() : ChestCloseButton()) {
                        Engine::InputInjection::Tap(DrawnCentre(*button));
                        play->lastTap = frame;
                    }
                return false;
            }
            // The window is gone: the pointer as the script left it, then
            // the rest of the script from where it was cut.
            // The press places the stick; its deflection follows a frame on.
            if (play->isPointerDown && !play->isPressed) {
                // Press and move go out in separate frames. The flag isPressed brings the next
                // call past this branch to the move, while isHandling stays set in between.
                Engine::InputInjection::PointerDown(play->downAt);
                play->isPressed = true;
                return false;
            }
            // A script that had pressed at one point and dragged to another gets the same
            // deflection back, because the drag's last position was kept apart from the press.
            if (play->isPointerDown) Engine::InputInjection::PointerMove(play->lastAt);
            play->isPressed = false;
            // A walk the window broke off starts again from standing: the
            // script's next events come later by what that start costs.
            const double restart = play->isPointerDown ? kWalkRestartSeconds : 0.0;
            std::string rest;
            for (const Engine::InputScript::Event& e : play->rest) {
                char time[32];
                // Shifts an event to the new part's clock. With the cut at 4.0, an event at 5.5 is
                // written as 1.5000, or as 1.8000 if a held walk has to start again.
                std::snprintf(time, sizeof time, "%.4f ", std::max(0.0, e.time - play->cut) + restart);
                std::string line = time;
                if (e.action == Engine::InputScript::Action::Command) {
                    line += e.command;
                    // The event is put back into the script's text form, since the rest is parsed
                    // like any script; a command gets its words back, separated by spaces.
                    for (const std::string& word : e.words) line += " " + word;
                } else {
                    char where[64];
                    std::snprintf(where, sizeof where, " %g %g", static_cast<double>(e.position.x),
                                  static_cast<double>(e.position.y));
                    line += Engine::InputScriptActionName(e.action);
                    // A back press has no position, so its line ends with the action's name.
                    if (e.action != Engine::InputScript::Action::Back) line += where;
                }
                rest += line + "\n";
            }
            Engine::InputScript script = Engine::InputScript::Parse(rest, name);
            play->events = script.events();
            Engine::InputScript::Play(std::move(script));
            // The new part starts where the old one was cut, so a second window can cut it again
            // on the same clock.
            play->base = play->cut;
            play->frames = 0;
            play->shownFrames = 0;
            play->isHandling = false;
            return false;
        }
        // Counts script frames, including those with a window up. After 130 frames with the window
        // shown for the last 31, the cut lies 99 frames after base.
        ++play->frames;
        play->shownFrames = window != nullptr ? play->shownFrames + 1 : 0;
        // Up to afterFrames frames the script may close the window by its own input, and then
        // nothing is cut.
        if (play->shownFrames <= afterFrames) return false;
        // A window the script does not close: the script goes back to
        // where it stood when the window showed (the game has waited since,
        // so nothing the script sent meanwhile reached it) and stops.
        const double shownAt =
            play->base + (play->frames - play->shownFrames) * static_cast<double>(ScenarioLines::kFrame);
        play->rest.clear();
        // Taken by copy, because the time is moved to the whole script's clock and the stored
        // events must keep their own.
        for (Engine::InputScript::Event e : play->events) {
            e.time += play->base;
            // Events after the cut are kept to be played later. Those up to and including it are
            // gone through only to find out how they left the pointer.
            if (e.time > shownAt) {
                play->rest.push_back(e);
            } else if (e.action == Engine::InputScript::Action::Down) {
                // The pointer state is not reset before this loop: after a second cut the list
                // holds just the rest of the script, and a press made before the first cut is
                // known only from that earlier pass.
                play->isPointerDown = true;
                play->downAt = play->lastAt = e.position;
            } else if (e.action == Engine::InputScript::Action::Move) {
                play->lastAt = e.position;
            } else if (e.action == Engine::InputScript::Action::Up || e.action == Engine::InputScript::Action::Tap) {
                // A tap ends with the pointer up, so it counts like a release.
                play->isPointerDown = false;
            }
        }
        play->cut = shownAt;
        Engine::InputScript::Play(Engine::InputScript::Parse("", name));
        play->isHandling = true;
        route.ReleaseStick();
        return false;
    };
}

// Adds the steps in playing order. A step relies on the place and state the one before it reached,
// so moving or dropping one can leave the next without its door, window or scene.
void AddStockRoomVisit(LevelRoute& route) {
    route.Add("the player is east of the start", kWalkBudget, route.WalkTo(kPastTheStart, kStandReach));
    route.Add("the player is north of the fire floor", kWalkBudget, route.WalkTo(kNorthOfTheFireFloor, kStandReach));
    route.Add("the stock room starts around the player", kWalkBudget, route.WalkUntil(kStockRoomInside, [] {
        LevelObjects::KillEnemiesRoom* room = StockRoom();
        return room != nullptr && room->IsInProgress();
    }));
    // The room may start while the player is still at its entrance; this step finishes the walk in
    // before the fight is taken up.
    route.Add("the player stands inside the stock room", kWalkBudget, route.WalkTo(kStockRoomInside, kStandReach));
    route.Add("the stock room is cleared and its show has ended", kRoomBudget,
              PastBodyChests(route, ClearStockRoom(route)));
    // The steps after the fight are wrapped as well, because the bodies lie in the room where the
    // player goes on walking and waiting, and a loot window would block the step.
    route.Add("the player stands at door_1", kWalkBudget, PastBodyChests(route, route.WalkTo(kAtDoor1, kStandReach)));
    route.Add("door_1's unlock button shows", kWindowBudget,
              PastBodyChests(route, route.StandUntil([] { return Door1UnlockButton() != nullptr; })));
    route.Add("door_1 is repaired and the camera's show has ended", kShowBudget,
              PastBodyChests(route, route.TapOn(Door1UnlockButton, [] {
                  LevelObjects::FixableObject* door = Door1();
                  return door != nullptr && door->IsOpened() && CanUpdate();
              })));
    // The wrapping ends with the wait for the code window. From the crate on, the chest windows
    // are wanted and have steps of their own.
    route.Add("the player stands at the code crate", kWalkBudget,
              PastBodyChests(route, route.WalkTo(kAtCodeCrate, kStandReach)));
    route.Add(
        "the code crate's enter-code window shows", kWindowBudget,
        PastBodyChests(route, route.StandUntil([] { return ShownWindow<Windows::EnterCodeWindow>() != nullptr; })));
    // The code as drawn: read once the window is up, typed one key a step.
    auto code = std::make_shared<std::string>();
    // The steps share one string, filled by the first of them that finds the label. Until it is
    // filled there is no key to tap and the read is tried again.
    for (std::size_t i = 0; i < LevelObjects::LockedByCodeObjectController::CODE_LENGTH; ++i)
        route.Add("code key " + std::to_string(i + 1) + " is typed", kTapBudget,
                  route.TapOn(
                      [code, i]() -> Engine::UI::RectTransform* {
                          if (code->empty()) *code = DrawnCode();
                          // With the code "4213", step i = 2 taps the key for '1' and is reached
                          // when the entry holds three characters.
                          return i < code->size() ? CodeKey((*code)[i]) : nullptr;
                      },
                      [i] {
                          auto* window = ShownWindow<Windows::EnterCodeWindow>();
                          // A window that has gone also counts as reached, so the step can end
                          // when the last key closes the window and its entry can no longer be
                          // read.
                          return window == nullptr || window->CurrentCode().size() == i + 1;
                      }));
    LootShownChest(route, "the code crate");
    route.Add("the player stands on the cellar stairs", kWalkBudget, route.WalkTo(kCellarStairs, kStandReach));
    // Waiting for the level's key keeps the next walk from starting while the shop is still the
    // level in place, where the cellar's coordinates would mean other spots.
    route.Add("shop_01_cellar shows", kSceneBudget, LevelShown(route, kCellarKey));
    route.Add("the player stands at the cellar crate", kWalkBudget, route.WalkTo(kAtCellarCrate, kStandReach));
    LootShownChest(route, "the cellar crate");
    route.Add("the player stands on the stairs up", kWalkBudget, route.WalkTo(kStairsUp, kStandReach));
    route.Add("shop_01 shows again", kSceneBudget, LevelShown(route, kShopKey));
    route.Add("the player stands a second at the door's arrival point by the open door_1", kTapBudget,
              route.StandUntil([frames = 0]() mutable {
                  // Only frames in which the door is open and the player is at the arrival point
                  // are counted, 60 in all. This checks that the repair has outlasted the trip
                  // through the cellar.
                  LevelObjects::FixableObject* door = Door1();
                  if (door == nullptr || !door->IsOpened() || !PlayerWithin(kDoorOut, kArrivalReach)) return false;
                  return ++frames >= 60;
              }));
    route.Add("the player is north of the fire floor again", kWalkBudget,
              route.WalkTo(kNorthOfTheFireFloor, kStandReach));
    route.Add("the player is north-west of the fire floor", kWalkBudget,
              route.WalkTo(kNorthWestOfTheFireFloor, kStandReach));
    route.Add("the player is west of the start", kWalkBudget, route.WalkTo(kWestOfTheStart, kStandReach));
    // A slightly tighter reach than the other walks use, so the visit ends closer to the point
    // where it began.
    route.Add("the player is back at the start", kWalkBudget, route.WalkTo(kStart, 0.15f));
}

// The returned object is the watch itself: printing goes on while the caller keeps it and stops
// when it is destroyed.
std::unique_ptr<LevelLocksLines> WatchLevelLocks(ScenarioLines& lines) { return std::make_unique<LocksLines>(lines); }

}  // namespace Game
