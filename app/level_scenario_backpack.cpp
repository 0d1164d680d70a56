/*
 * Sends the player to its death in the cellar and back to the map by adding goals to a LevelRoute,
 * and separately prints what each newly shown scene says about the death. The goals depend on
 * their order, since each starts from the state the one before it left. Their conditions go
 * through small lookups that find the window or button again at each call and answer null or false
 * while it is not there. The printing object shares no state with the route: it hangs on the scene
 * loader's shown event and only reads the game.
 */
#include "app/level_scenario_backpack.hpp"

#include <boost/describe/enum_to_string.hpp>
#include <string>
#include <vector>

#include "app/level_scenario_map.hpp"
#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "inventory/model/player_death_info.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/markers_manager.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/main_character.hpp"
#include "windows/backpack/plain_chest_loot_window.hpp"
#include "windows/death_windows.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/ui/death_pointer_controller.hpp"

namespace Game {
namespace {

constexpr const char* kStartLevel = "shop_01_cellar";
constexpr float kWalkBudget = 20.0f;
constexpr float kDeathBudget = 30.0f;
constexpr float kWindowBudget = 10.0f;
constexpr float kSceneBudget = 20.0f;
constexpr float kTripBudget = 60.0f;
constexpr float kStandReach = 0.5f;
constexpr float kCrateReach = 0.15f;
constexpr float kTapBudget = 2.0f;
// The cellar's crate (the player stands on its north side, inside its pick
// trigger), the burning oil in the cellar, the base's map exit and
// shop_01's.
constexpr glm::vec3 kCellarCrateSide{-3.0f, 0.0f, 2.0f};
constexpr glm::vec3 kBurningOil{-2.0f, 0.0f, -3.0f};
constexpr glm::vec3 kBaseMapExit{-8.0f, 0.0f, -6.0f};
constexpr glm::vec3 kShopMapExit{12.0f, 0.0f, 6.0f};

// Null stands for three cases alike: no window manager yet, no active window of the type, or one
// that is not showed. The manager's existence is tested before Instance() is called, so this can
// be asked at any frame, also between scenes.
template <class Window>
Window* ActiveShownWindow() {
    if (!UI::WindowManager::IsInstanceExist()) return nullptr;
    Window* window = UI::WindowManager::Instance()->GetActiveWindow<Window>();
    return window != nullptr && window->IsShowed() ? window : nullptr;
}

// A shown window's active button, where it is drawn.
Engine::UI::RectTransform* ShownButton(const UI::CustomButton* button) {
    // activeInHierarchy also rules out a button whose own object is on but whose parent is
    // switched off. The cast below gives null for a transform that is not a RectTransform, so
    // callers have one "no button" answer.
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) return nullptr;
    return dynamic_cast<Engine::UI::RectTransform*>(button->transform());
}

Engine::UI::RectTransform* TakeAllButton() {
    const auto* window = ActiveShownWindow<Windows::PlainChestLootWindow>();
    return window != nullptr ? ShownButton(window->takeAllButton.Get()) : nullptr;
}

// The emptiness test must come before front(), which is undefined on an empty vector. When a
// window has several close buttons, the first is the one used.
Engine::UI::RectTransform* ChestCloseButton() {
    const auto* window = ActiveShownWindow<Windows::PlainChestLootWindow>();
    return window != nullptr && !window->closeButtons.empty() ? ShownButton(window->closeButtons.front().Get())
                                                              : nullptr;
}

bool ChestWindowShown() { return ActiveShownWindow<Windows::PlainChestLootWindow>() != nullptr; }

// Walks toward the point until a scene of the type shows (its loading
// window gone) after the step began.
LevelRoute::Goal WalkUntilSceneShown(LevelRoute& route, const glm::vec3& point, Core::SceneType type) {
    // Shared by the walk's stop condition and the returned goal, so both see one flag even after
    // the goal has been moved or copied into the route.
    struct Watch {
        Engine::Subscription shownEvent;
        bool shown = false;
    };
    auto watch = std::make_shared<Watch>();
    LevelRoute::Goal walk = route.WalkUntil(point, [watch] { return watch->shown; });
    return [watch, type, walk = std::move(walk)](int frame) {
        // Subscribing waits for the goal's first frame because all goals are built together,
        // before the run. The route has two walks that end on a Map scene: subscribed at building,
        // the second would already have its flag set by the first one's arrival and would end at
        // once. The callback takes a plain pointer, as a shared one would let it keep alive the
        // very Watch that owns its subscription.
        if (frame == 0)
            watch->shownEvent =
                Core::SceneLoader::OnNewSceneShowed().Subscribe([type, seen = watch.get()](Core::SceneType shown) {
                    if (shown == type) seen->shown = true;
                });
        if (!walk(frame)) return false;
        // The goal object may outlive its step, so the subscription is dropped here and later
        // scenes no longer reach it.
        watch->shownEvent.Reset();
        return true;
    };
}

// A missing player counts as dead, so the wait also ends if the character is already gone when the
// condition is asked.
bool PlayerIsDead() {
    const Units::MainCharacter* player = RoutePlayer();
    return player == nullptr || !player->IsAlive;
}

const char* NameOf(WorldMap::LocationType location) { return boost::describe::enum_to_string(location, "unknown"); }

// The subscription captures this, so the object has to stay at one address; WatchBackpack creates
// it on the heap for that. The ScenarioLines is held by reference and must outlive it.
class WatchedBackpack final : public BackpackLines {
public:
    explicit WatchedBackpack(ScenarioLines& lines) : lines_(lines) {
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType type) { Shown(type); });
    }

private:
    void Shown(Core::SceneType type) {
        // Kept as a string of its own so that the c_str() passed to the line below stays valid. An
        // empty key means no death is recorded and prints as "none".
        const std::string deathLevel = Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey;
        lines_.Line("  death record: %s", deathLevel.empty() ? "none" : deathLevel.c_str());
        PrintMarkersCalls();
        // Every scene type other than Map takes the level branch, the player's base included.
        if (type == Core::SceneType::Map)
            PrintMap();
        else
            PrintLevel();
    }

    void PrintMarkersCalls() {
        const std::vector<std::string>& calls = Progression::MarkersManager::Calls();
        // seenCalls_ is a cursor into a list that is expected only to grow. With 3 calls at the
        // first scene and 5 at the next, the first prints indices 0 to 2 and the second 3 and 4.
        // The registration line below is printed each time, even with no new calls.
        for (; seenCalls_ < calls.size(); ++seenCalls_) lines_.Line("  markers: %s", calls[seenCalls_].c_str());
        lines_.Line("  markers user lost_backpack %s",
                    Progression::MarkersManager::IsRegistered("lost_backpack") ? "registered" : "not registered");
    }

    void PrintMap() {
        if (!WorldMap::MapController::IsInstanceExist()) return;
        WorldMap::MapController* map = WorldMap::MapController::Instance();
        for (WorldMap::LevelMapElementHolder* holder : map->AllHolders()) {
            const Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker();
            if (marker != nullptr && marker->IsDeathView())
                lines_.Line("  holder %s shows the death view", NameOf(holder->GetLocationType()));
        }
        const Windows::DeathPointerWindow* window = ActiveShownWindow<Windows::DeathPointerWindow>();
        if (window == nullptr) {
            lines_.Line("  death pointer window: none");
            return;
        }
        const std::vector<Engine::Transform*> aims = window->Aims();
        if (aims.empty()) lines_.Line("  death pointer aims: none");
        for (Engine::Transform* aim : aims) {
            // The holder is found by comparing pointers, so an aim counts as a marker point only
            // if it is that very transform, not one at the same place. An aim that matches none is
            // still printed, with "no holder".
            const char* owner = "no holder";
            for (WorldMap::LevelMapElementHolder* holder : map->AllHolders())
                if (holder->MarkerPoint() == aim) owner = NameOf(holder->GetLocationType());
            lines_.Line("  death pointer aims at %s, the marker point of %s", aim->gameObject()->name().c_str(), owner);
        }
    }

    void PrintLevel() {
        if (!WorldMap::DeathPointerController::IsInstanceExist()) {
            lines_.Line("  death pointer: none");
            return;
        }
        const WorldMap::DeathPointerController* pointer = WorldMap::DeathPointerController::Instance();
        const std::vector<Engine::Transform*> targets = pointer->Targets();
        if (targets.empty()) lines_.Line("  death pointer targets: none");
        // The arrows' suffix comes from the controller and not from the target, so within one
        // scene either all target lines carry it or none does.
        for (Engine::Transform* target : targets)
            lines_.Line("  death pointer target %s at %s%s", target->gameObject()->name().c_str(),
                        Vector(target->position()).c_str(),
                        pointer->IsLostBackpackOnSubLevel() ? ", with the lost backpack's arrows" : "");
    }

    ScenarioLines& lines_;
    std::size_t seenCalls_ = 0;
    Engine::Subscription shown_;
};

}  // namespace

bool IsBackpackRunStart() { return Level::LevelToLoadSaveData::CurrentGameLevelKey() == kStartLevel; }

// Only queues the goals; nothing is walked or tapped during this call. The button lookups are
// passed as functions because the windows do not exist yet.
void AddBackpackRoute(LevelRoute& route) {
    // The first scene shows when the boot scene's splash has hidden.
    route.Add("shop_01_cellar shows", kSceneBudget, route.UntilSplashHidden());
    route.Add("the player stands at the cellar's crate", kWalkBudget, route.WalkTo(kCellarCrateSide, kCrateReach));
    route.Add("the cellar crate's chest window shows", kWindowBudget, route.StandUntil(ChestWindowShown));
    // The goal is met by the result of the tap, a window still shown with nothing left to take,
    // and not by the tap itself. A window that has closed does not count.
    route.Add("the cellar crate's stacks go into the pockets", kTapBudget, route.TapOn(TakeAllButton, [] {
        const auto* window = ActiveShownWindow<Windows::PlainChestLootWindow>();
        return window != nullptr && !window->CanTakeAny();
    }));
    route.Add("the cellar crate's chest window hides", kTapBudget,
              route.TapOn(ChestCloseButton, [] { return !ChestWindowShown(); }));
    route.Add("the player stands on the burning oil", kWalkBudget, route.WalkTo(kBurningOil, kStandReach));
    route.Add("the player dies on the burning oil", kDeathBudget, route.StandUntil(PlayerIsDead));
    // Unlike the chest, this window has no goal of its own that waits for it to show, so the
    // budget is kWindowBudget (10) and not kTapBudget (2). The death window's goal below is set up
    // the same way.
    route.Add("the revive is refused", kWindowBudget,
              route.TapOn(
                  [] {
                      const auto* window = ActiveShownWindow<Windows::BaseReviveWindow>();
                      return window != nullptr ? ShownButton(window->CloseButton()) : nullptr;
                  },
                  [] { return ActiveShownWindow<Windows::BaseReviveWindow>() == nullptr; }));
    route.Add("the death window is closed", kWindowBudget,
              route.TapOn(
                  [] {
                      const auto* window = ActiveShownWindow<Windows::BaseDeathWindow>();
                      return window != nullptr ? ShownButton(window->CloseButton()) : nullptr;
                  },
                  [] { return ActiveShownWindow<Windows::BaseDeathWindow>() == nullptr; }));
    route.Add("the base's scene shows", kSceneBudget, route.UntilSceneShown(Core::SceneType::PlayerBase));
    // One goal covers both the walk and the change of scene, hence the sum of the two budgets: 20
    // + 20 = 40.
    route.Add("the base's map exit leads to the map", kWalkBudget + kSceneBudget,
              WalkUntilSceneShown(route, kBaseMapExit, Core::SceneType::Map));
    AddMarkerTap(route, WorldMap::LocationType::Shop);
    AddLocationWindowRun(route, WorldMap::LocationType::Shop);
    AddMarkerTap(route, WorldMap::LocationType::Shop);
    AddLocationWindowEnter(route, WorldMap::LocationType::Shop);
    route.Add("shop_01's scene shows", kSceneBudget, route.UntilSceneShown(Core::SceneType::Game));
    route.Add("shop_01's map exit leads to the map", kTripBudget,
              WalkUntilSceneShown(route, kShopMapExit, Core::SceneType::Map));
}

std::unique_ptr<BackpackLines> WatchBackpack(ScenarioLines& lines) { return std::make_unique<WatchedBackpack>(lines); }

}  // namespace Game
