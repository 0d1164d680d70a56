/*
 * Builds the steps that drive the world map through pointer input, and prints what the map and its
 * windows show. The Add functions only append goals to a LevelRoute; nothing is pressed until the
 * route runs them frame by frame. Their finders look widgets up again on every poll and return
 * null until the widget is shown, so a step waits by itself for the one before it to take effect.
 * A marker tap therefore has to come before the steps that press a button in that location's
 * window. The printing side is a separate observer, fed by scene and window events and an
 * end-of-frame hook, and it shares no state with the steps.
 */
#include "app/level_scenario_map.hpp"

#include <algorithm>
#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <memory>
#include <string>

#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/events/event.hpp"
#include "platform/input/input.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "ui/windows/base_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/camera_movement_ui_controller.hpp"
#include "world_map/map/level_item_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/location_cleared_window.hpp"
#include "world_map/map/location_info_window.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/map_windows.hpp"

namespace Game {
namespace {

// Budgets are upper limits in seconds, not waits: a step ends on the frame its goal is reached,
// and a miss is reported only once the budget has run out.
constexpr float kMapBudget = 10.0f;
constexpr float kLevelBudget = 15.0f;
// Longer than a tap's budget, because this step lasts for the whole journey between locations.
constexpr float kTripBudget = 60.0f;
// The drag: a press low on the map window's drag area (clear of the
// markers), kDragFrames moves of kDragStep pixels up and left, a release.
constexpr int kDragFrames = 8;
// Eight moves of this step add up to (-96, 144) pixels between the press and the release.
constexpr glm::vec2 kDragStep{-12.0f, 18.0f};
constexpr float kGlideBudget = 10.0f;
// How long the player stays on the map after the return.
constexpr float kStayOnMapSeconds = 65.0f;
// After the frame driver's own end-of-frame work.
constexpr int kEndFrameOrder = 1002;

// Gives "unknown" for a value the enum does not describe. The text is static, so callers may keep
// the bare pointer, as PrintMap does for the nearest holder.
const char* NameOf(WorldMap::LocationType location) { return boost::describe::enum_to_string(location, "unknown"); }

// Null covers four cases alike: no map controller, no holder for the location, no marker spawned
// yet, or a marker that is not showed. TapOn reads null as "try again next frame", so a hidden
// marker is never tapped.
Windows::LevelMapElement* Marker(WorldMap::LocationType location) {
    if (!WorldMap::MapController::IsInstanceExist()) return nullptr;
    WorldMap::LevelMapElementHolder* holder = WorldMap::MapController::Instance()->FindHolder(location);
    Windows::LevelMapElement* marker = holder != nullptr ? holder->SpawnedUiLocationMarker() : nullptr;
    return marker != nullptr && marker->IsShowed() ? marker : nullptr;
}

// The open location window's button that `pick` names, when it is shown.
Engine::UI::RectTransform* WindowButton(WorldMap::LocationType location,
                                        UI::CustomButton* (*pick)(const WorldMap::LocationInfoWindow&)) {
    // The existence test has to come before Instance(). `pick` is a plain function pointer, so the
    // lambdas passed in cannot capture; the location travels as its own argument instead.
    if (!WorldMap::MapController::IsInstanceExist()) return nullptr;
    WorldMap::LevelMapElementHolder* holder = WorldMap::MapController::Instance()->FindHolder(location);
    const WorldMap::LocationInfoWindow* window = holder != nullptr ? holder->OpenLocationInfoWindow() : nullptr;
    UI::CustomButton* button = window != nullptr ? pick(*window) : nullptr;
    // The button also counts as missing while a parent object is inactive, which keeps a tap from
    // being sent to a panel that is not displayed.
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) return nullptr;
    return dynamic_cast<Engine::UI::RectTransform*>(button->transform());
}

// Serves as both conditions of the auto loot steps: non-null means the window has opened, null
// means it is gone. An object that still exists but is no longer showed counts as gone.
WorldMap::LocationClearedWindow* ShownClearedWindow() {
    auto* window = Engine::FindFirstObjectByType<WorldMap::LocationClearedWindow>();
    return window != nullptr && window->IsShowed() ? window : nullptr;
}

// An empty list gives "[]", the keys a and b give "[a, b]".
std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return "[" + text + "]";
}

// The callbacks capture `this`, so the object must stay at one address while it watches; WatchMap
// hands it out behind a unique_ptr for that. The ScenarioLines it refers to has to outlive it.
class WatchedMap final : public MapLines {
public:
    explicit WatchedMap(ScenarioLines& lines) : lines_(lines) {
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType type) { Shown(type); });
        // The window fills its cells after its show is raised: they are read
        // at the end of that frame.
        windowShown_ = UI::WindowManager::OnWindowShowed().Subscribe([this](UI::BaseWindow* window) {
            // Other windows fail the cast and are ignored. Should two cleared windows show in one
            // frame, only the later one is kept and printed.
            if (auto* cleared = dynamic_cast<WorldMap::LocationClearedWindow*>(window))
                shownCleared_ = Engine::Ref<WorldMap::LocationClearedWindow>(cleared);
        });
        hook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, kEndFrameOrder, [this] {
            // On a frame in which no cleared window was shown there is nothing to get. The reset
            // that follows makes one show print once, not on every later frame.
            if (const WorldMap::LocationClearedWindow* cleared = shownCleared_.Get()) PrintCleared(*cleared);
            shownCleared_.Reset();
        });
    }
    // The hook is known only by its id and calls into this object, so it is removed here, before
    // the members it reads are destroyed.
    ~WatchedMap() override { Engine::FrameDriver::RemoveHook(hook_); }

private:
    // The cleared window's cells, its multiplier line and its repeat offer.
    void PrintCleared(const WorldMap::LocationClearedWindow& window) {
        std::string cells;
        for (const Engine::Ref<WorldMap::LevelItemElement>& cell : window.CreatedItems()) {
            const WorldMap::LevelItemElement* element = cell.Get();
            // A cell that is gone or has no item is left out, so the list can be shorter than the
            // window's own set of cells.
            if (element == nullptr || element->Item() == nullptr) continue;
            cells += (cells.empty() ? "" : ", ") + element->Item()->Key() + " x" + std::to_string(element->Amount());
        }
        const WorldMap::UiAutoLootLocation& repeat = window.uiAutoLootLocation;
        std::string offer = "none";
        // The price is read only for an offer that is available and not paid by ad. The text is
        // thus "none", "by ad", or the amount followed by the currency type's name.
        if (repeat.IsAvailable())
            offer = repeat.CanBeByAds() ? std::string("by ad")
                                        : std::to_string(repeat.Price().amount) + " " +
                                              boost::describe::enum_to_string(repeat.Price().currencyType, "unknown");
        lines_.Line("  cleared window lists [%s], increase line %s, repeat %s", cells.c_str(),
                    window.IsWithIncreaseReward() ? "shown" : "hidden", offer.c_str());
    }

    void Shown(Core::SceneType type) {
        // The saved state is printed for whichever scene was shown, so the lines of a level and of
        // the map can be compared. The holders and the camera follow only for the Map scene.
        for (const WorldMap::LevelLocationsInfo& info : WorldMap::LevelLocationsDataHandler::LevelLocationsInfos()) {
            const WorldMap::LocationSaveInfo saved =
                Persistence::SaveManager::LevelSavings().GetLocationSaveInfo(info.locationType);
            lines_.Line("  location %s: current level \"%s\", played %s", NameOf(info.locationType),
                        saved.currentLevelKey.c_str(), Joined(saved.playedOnceLevels).c_str());
        }
        lines_.Line("  level to load \"%s\"", Level::LevelToLoadSaveData::CurrentGameLevelKey().c_str());
        if (type == Core::SceneType::Map) PrintMap();
    }

    void PrintMap() {
        if (!WorldMap::MapController::IsInstanceExist()) return;
        WorldMap::MapController* map = WorldMap::MapController::Instance();
        for (WorldMap::LevelMapElementHolder* holder : map->AllHolders()) {
            // A holder may have no marker yet, which prints as "hidden". Shown and selected are
            // tested apart, so a marker that is selected but not showed prints "hidden, selected".
            const Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker();
            lines_.Line("  holder %s at %s, marker %s%s", NameOf(holder->GetLocationType()),
                        Vector(holder->transform()->position()).c_str(),
                        marker != nullptr && marker->IsShowed() ? "shown" : "hidden",
                        marker != nullptr && marker->IsSelected() ? ", selected" : "");
        }
        WorldMap::MapCameraController* camera = WorldMap::MapCameraController::CameraInstance();
        const Engine::CameraRig::VirtualCamera* virtualCamera = camera != nullptr ? camera->VirtualCamera() : nullptr;
        if (virtualCamera == nullptr) {
            lines_.Line("  map camera: none");
            return;
        }
        // The holder the camera stands over: the one nearest its x and z
        // less its offset.
        const glm::vec3 at = virtualCamera->transform()->position();
        // The camera stands at a location plus this offset, so taking the offset away gives the
        // point it looks after. With the camera at (10, 20, -5) and an offset of (0, 20, -15) that
        // point is (10, 0, 10). Only x and z are compared below, so the holders' heights do not
        // matter.
        const glm::vec3 over = at - camera->cameraOffsetFromMapLocation;
        const char* target = "none";
        float nearest = 0.0f;
        for (WorldMap::LevelMapElementHolder* holder : map->AllHolders()) {
            const glm::vec3 p = holder->transform()->position();
            const float distance = std::hypot(p.x - over.x, p.z - over.z);
            // The first holder is taken whatever its distance, since nearest starts at 0 and
            // nothing could be less. After that only a strictly smaller distance wins: distances
            // of 7, 3 and 3 select the second holder. Without holders the line reads "over none".
            if (target == std::string("none") || distance < nearest) {
                nearest = distance;
                target = NameOf(holder->GetLocationType());
            }
        }
        lines_.Line("  map camera at %s, over %s", Vector(at).c_str(), target);
    }

    // Not owned.
    ScenarioLines& lines_;
    Engine::Subscription shown_;
    Engine::Subscription windowShown_;
    // Set by the window event and emptied at the end of the same frame; it carries the window from
    // one callback to the other.
    Engine::Ref<WorldMap::LocationClearedWindow> shownCleared_;
    int hook_ = -1;
};

}  // namespace

void AddMarkerTap(LevelRoute& route, WorldMap::LocationType location) {
    // The goal text is what the route prints on a miss, as in "route: the tap on Hospital's marker
    // not reached in 10 s".
    const std::string goal = std::string("the tap on ") + NameOf(location) + "'s marker";
    // The done condition is always true, so the step ends on the frame after the tap without
    // checking that a window opened. That check falls to the next step, whose finder stays null
    // until the window's button is shown.
    route.Add(goal, kMapBudget,
              route.TapOn(
                  [location]() -> Engine::UI::RectTransform* {
                      Windows::LevelMapElement* marker = Marker(location);
                      return marker != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(marker->transform())
                                               : nullptr;
                  },
                  [] { return true; }));
}

void AddLocationWindowRun(LevelRoute& route, WorldMap::LocationType location) {
    const std::string name = NameOf(location);
    // Succeeds once the tap is sent; whether the run really began shows only in the arrival step
    // below.
    route.Add("the tap on Run in " + name + "'s window", kMapBudget,
              route.TapOn(
                  [location] {
                      return WindowButton(
                          location, [](const WorldMap::LocationInfoWindow& window) { return window.runButton.Get(); });
                  },
                  [] { return true; }));
    // Arrival is read from the save's current location, not from the marker or the camera. If the
    // save already names this location, the step is reached on its first frame.
    route.Add("the arrival at " + name, kTripBudget, route.StandUntil([location] {
        return Persistence::SaveManager::LevelSavings().CurrentLocation() == location;
    }));
}

void AddLocationWindowEnter(LevelRoute& route, WorldMap::LocationType location) {
    // Ends one frame after the tap and does not wait for the level. A caller that needs the scene
    // should add UntilSceneShown directly after it, because that goal starts listening only on its
    // own first frame.
    route.Add(std::string("the tap on ENTER in ") + NameOf(location) + "'s window", kMapBudget,
              route.TapOn(
                  [location] {
                      return WindowButton(location,
                                          [](const WorldMap::LocationInfoWindow& window) { return window.GoButton(); });
                  },
                  [] { return true; }));
}

void AddMapDrag(LevelRoute& route) {
    // The press point is found on frame 0 and needed on the later ones, so it lives in shared
    // storage that copies of the step's function have in common.
    auto start = std::make_shared<glm::vec2>(0.0f);
    route.Add("the drag over the map", kMapBudget, [start](int frame) {
        if (frame == 0) {
            auto* window = Engine::FindFirstObjectByType<WorldMap::MapWindow>();
            Map::Ui::LocalDragController* area = window != nullptr ? window->CameraMovementDragController() : nullptr;
            auto* rect = area != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(area->transform()) : nullptr;
            if (rect == nullptr) return false;
            // Corners 0 and 2 lie opposite each other, so the press lands three quarters across
            // and one fifth up the area. For corners (0, 0) and (1000, 500) that is (750, 100),
            // and the drag ends at (654, 244).
            const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
            *start = glm::vec2(corners[0].x + (corners[2].x - corners[0].x) * 0.75f,
                               corners[0].y + (corners[2].y - corners[0].y) * 0.2f);
            Engine::InputInjection::PointerDown(*start);
            return false;
        }
        // The clamp makes the release on frame 9 use the same point as the move on frame 8, so
        // letting go adds no further motion.
        const glm::vec2 at = *start + kDragStep * static_cast<float>(std::min(frame, kDragFrames));
        // Frames 1 to 8 each send one move; frame 9 falls through to the release and ends the
        // step.
        if (frame <= kDragFrames) {
            Engine::InputInjection::PointerMove(at);
            return false;
        }
        Engine::InputInjection::PointerUp(at);
        return true;
    });
    // Added as a step of its own, so that whatever follows the drag starts with the view at rest.
    route.Add("the map view's glide stops", kGlideBudget, route.StandUntil([] {
        if (!WorldMap::MapController::IsInstanceExist()) return false;
        const WorldMap::CameraMovementUiController* movement =
            WorldMap::MapController::Instance()->GetCameraMovementUiController();
        // Both tests are needed: the drag can have ended while its last delta is still being
        // played out, and a zero delta alone could also occur during the drag.
        return movement != nullptr && movement->IsDragEnded() && movement->LastDragDelta() == glm::vec2(0.0f);
    }));
}

void AddLocationWindowClose(LevelRoute& route, WorldMap::LocationType location) {
    route.Add(std::string("the tap on close in ") + NameOf(location) + "'s window", kMapBudget,
              route.TapOn(
                  [location] {
                      return WindowButton(location, [](const WorldMap::LocationInfoWindow& window) {
                          // A window can have several close buttons, so the one wanted is picked
                          // by its object's name. Whether it is active is left to WindowButton.
                          for (const Engine::Ref<UI::CustomButton>& close : window.closeButtons)
                              if (close.Get() != nullptr && close->gameObject()->name() == "CloseButton")
                                  return close.Get();
                          // The cast gives both returns the same type; with a bare nullptr the
                          // lambda's return type could not be deduced.
                          return static_cast<UI::CustomButton*>(nullptr);
                      });
                  },
                  [location] {
                      // Closed means that the holder exists and has no open window. A missing
                      // controller or holder does not count, so leaving the map cannot pass for a
                      // closed window.
                      WorldMap::LevelMapElementHolder* holder =
                          WorldMap::MapController::IsInstanceExist()
                              ? WorldMap::MapController::Instance()->FindHolder(location)
                              : nullptr;
                      return holder != nullptr && holder->OpenLocationInfoWindow() == nullptr;
                  }));
}

// The order matters: each step leaves the screen as the next one's finder expects it. Hospital's
// marker is tapped twice because Run and ENTER are pressed in separate openings of the window,
// before and after the journey.
void AddMapVisit(LevelRoute& route) {
    AddMapDrag(route);
    AddMarkerTap(route, WorldMap::LocationType::Hospital);
    AddLocationWindowRun(route, WorldMap::LocationType::Hospital);
    AddMarkerTap(route, WorldMap::LocationType::Hospital);
    AddLocationWindowEnter(route, WorldMap::LocationType::Hospital);
    route.Add("hospital_01's scene shows", kLevelBudget, route.UntilSceneShown(Core::SceneType::Game));
}

void AddLocationAutoLoot(LevelRoute& route, WorldMap::LocationType location) {
    // Unlike the marker tap, this step is reached only when the cleared window is really shown, so
    // the close step below never begins too early.
    route.Add(std::string("the tap on auto loot in ") + NameOf(location) + "'s window", kMapBudget,
              route.TapOn(
                  [location] {
                      return WindowButton(location, [](const WorldMap::LocationInfoWindow& window) {
                          return window.uiAutoLootLocation.CreatedButton();
                      });
                  },
                  [] { return ShownClearedWindow() != nullptr; }));
    route.Add("the tap on close in the cleared window", kMapBudget,
              route.TapOn(
                  []() -> Engine::UI::RectTransform* {
                      const WorldMap::LocationClearedWindow* window = ShownClearedWindow();
                      if (window == nullptr) return nullptr;
                      // This finder does not go through WindowButton, so it tests for activity
                      // itself. An inactive button of the right name is passed over and the search
                      // goes on.
                      for (const Engine::Ref<UI::CustomButton>& close : window->closeButtons)
                          if (close.Get() != nullptr && close->gameObject()->name() == "CloseButton" &&
                              close->gameObject()->activeInHierarchy())
                              return dynamic_cast<Engine::UI::RectTransform*>(close->transform());
                      return nullptr;
                  },
                  [] { return ShownClearedWindow() == nullptr; }));
}

void AddMapReturn(LevelRoute& route) {
    AddMarkerTap(route, WorldMap::LocationType::Hospital);
    AddLocationAutoLoot(route, WorldMap::LocationType::Hospital);
    // The extra second lets the step end by its own test. Were kFrame 0.02 s, a budget of exactly
    // 65 s would allow frames 0 to 3249, the last at 64.98 s, and the stay would be reported as
    // missed; with 66 s frame 3250 is polled and succeeds.
    route.Add("the stay on the map", kStayOnMapSeconds + 1.0f,
              [](int frame) { return static_cast<float>(frame) * ScenarioLines::kFrame >= kStayOnMapSeconds; });
}

// The watching lasts as long as the returned object, so the caller has to keep it.
std::unique_ptr<MapLines> WatchMap(ScenarioLines& lines) { return std::make_unique<WatchedMap>(lines); }

}  // namespace Game
