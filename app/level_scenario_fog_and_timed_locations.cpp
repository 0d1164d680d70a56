/*
 * Reports the map's fog and its time-limited locations through two independent watchers, and adds
 * one optional route step that closes a temporary location's window. The fog watcher takes a
 * snapshot on scene events, reading everything from the map controller at that moment. The
 * location watcher instead finds a long-lived model once a scene has shown and then prints from
 * the model's own events. The route step decides from the remote configuration whether it is
 * needed at all, and while running whether there is a window to close.
 */
#include "app/level_scenario_fog_and_timed_locations.hpp"

#include <boost/describe/enum_to_string.hpp>
#include <string>

#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/di/container.hpp"
#include "platform/object/transform.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_remote_config.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/base_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/map_fog_controller.hpp"
#include "world_map/map/temp_location_info_window.hpp"
#include "world_map/map/temporary_locations_manager.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace Game {
namespace {

const char* NameOf(WorldMap::LocationType location) { return boost::describe::enum_to_string(location, "unknown"); }

class WatchedFog final : public FogAndTimedLocationsLines {
public:
    explicit WatchedFog(ScenarioLines& lines) : lines_(lines) {
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType type) {
            if (type == Core::SceneType::Map) Print("shown");
        });
        // The event's argument isn't used; what counts is the scene being left. At the start of
        // loading, the map is still the current scene and its controller can still be read.
        leaving_ = Core::SceneLoader::OnNewSceneStartLoading().Subscribe([this](Core::SceneType) {
            if (Core::SceneLoader::IsCurrentMapScene()) Print("left");
        });
    }

private:
    void Print(const char* moment) {
        if (!WorldMap::MapController::IsInstanceExist()) return;
        WorldMap::MapController* map = WorldMap::MapController::Instance();
        const WorldMap::MapLevel* level = map->GetMapLevel();
        const WorldMap::MapFogController* fog = level != nullptr ? level->mapFogController.Get() : nullptr;
        // Without a map level, a fog controller or the fog logic switched on, the whole line is
        // left out, markers included.
        if (fog == nullptr || !fog->IsIncreaseFogLogic()) return;
        const auto radii = fog->CurrentRadiuses();
        std::string markers;
        // A holder without a spawned marker, or with one that isn't showed, is skipped; if none is
        // left, the line ends in "none".
        for (WorldMap::LevelMapElementHolder* holder : map->AllHolders())
            if (const Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker();
                marker != nullptr && marker->IsShowed())
                markers += std::string(markers.empty() ? "" : ", ") + NameOf(holder->GetLocationType());
        // With a previous level of 1 and a current level of 2 this reads "fog level 1 of 2",
        // followed by ", rise waiting" while the level up is pending.
        lines_.Line("  map %s: fog level %d of %d%s, radii %.2f to %.2f, markers shown: %s", moment,
                    fog->PreviousLevel(), fog->CurrentLevel(), fog->IsLevelUpped() ? ", rise waiting" : "",
                    radii.minValue, radii.maxValue, markers.empty() ? "none" : markers.c_str());
    }

    ScenarioLines& lines_;
    Engine::Subscription shown_;
    Engine::Subscription leaving_;
};

// The application's container is asked first and the current one second; either may be null or
// lack the manager. The result points into the manager, so it is valid only as long as the manager
// is.
WorldMap::TemporaryLocationsModel* TemporaryModel() {
    for (const Engine::DI::DiContainer* container :
         {Core::GameExtensions::ApplicationContainer(), Core::GameExtensions::Container()})
        if (container != nullptr)
            if (WorldMap::TemporaryLocationsManager* manager =
                    container->TryResolve<WorldMap::TemporaryLocationsManager>())
                return &manager->Model();
    return nullptr;
}

// The model may not be reachable yet when this is constructed, so only the window and scene events
// are subscribed there, and Follow makes the other four subscriptions later.
class WatchedTemporaryLocations final : public FogAndTimedLocationsLines {
public:
    explicit WatchedTemporaryLocations(ScenarioLines& lines) : lines_(lines) {
        windowShowed_ = UI::WindowManager::OnWindowShowed().Subscribe([this](UI::BaseWindow* window) {
            if (auto* shown = dynamic_cast<WorldMap::TempLocationInfoWindow*>(window))
                lines_.Line("  temporary location window shown for %s",
                            NameOf(shown->WindowInfo() != nullptr ? shown->WindowInfo()->locationType
                                                                  : WorldMap::LocationType::None));
        });
        // The model lives with the application, made before the first scene.
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType) { Follow(); });
    }

private:
    // Runs at every scene show. It tries again until a model is found, then does nothing while the
    // model stays the same; if another one turns up, assigning the four members replaces the old
    // subscriptions.
    void Follow() {
        WorldMap::TemporaryLocationsModel* model = TemporaryModel();
        if (model == nullptr || model == followed_) return;
        followed_ = model;
        spawned_ = model->OnTemporaryLocationSpawned.Subscribe([this](WorldMap::LevelMapElementHolder* holder) {
            // The holder's parent is the point it stands at, so the name is right only if the
            // holder is already attached when the event fires.
            const Engine::Transform* point = holder->transform()->parent();
            lines_.Line("  temporary location %s placed at %s", NameOf(holder->GetLocationType()),
                        point != nullptr ? point->gameObject()->name().c_str() : "no point");
        });
        destroyed_ = model->OnTemporaryLocationDestroyed.Subscribe([this](WorldMap::LevelMapElementHolder* holder) {
            lines_.Line("  temporary location %s taken off the map", NameOf(holder->GetLocationType()));
        });
        ended_ = model->OnLocationTimeEnded.Subscribe([this](WorldMap::LocationType location) {
            lines_.Line("  temporary location %s: its life ended", NameOf(location));
        });
        exited_ = model->OnExitedFromMap.Subscribe([this] { lines_.Line("  temporary locations: the map is left"); });
    }

    ScenarioLines& lines_;
    // Only compared with the model found, never dereferenced, so that one model isn't subscribed
    // twice.
    WorldMap::TemporaryLocationsModel* followed_ = nullptr;
    Engine::Subscription windowShowed_;
    Engine::Subscription shown_;
    Engine::Subscription spawned_;
    Engine::Subscription destroyed_;
    Engine::Subscription ended_;
    Engine::Subscription exited_;
};

// The manager's existence is tested first, as the step may run in a scene that has none. Null
// means there is no such window open.
WorldMap::TempLocationInfoWindow* OpenTempWindow() {
    if (!UI::WindowManager::IsInstanceExist()) return nullptr;
    return UI::WindowManager::Instance()->GetActiveWindow<WorldMap::TempLocationInfoWindow>();
}

}  // namespace

void AddTemporaryLocationWindowClose(LevelRoute& route) {
    // The route is made before the SDK delivers the remote values: the
    // delivery they will be is read here.
    const NuvoKit::NuvoKitSettings& settings = NuvoKit::NuvoKitSdk::Settings();
    // Combines the defaults with the override file in the data directory, the same inputs the
    // later delivery is to be made from. A change to the file after this point doesn't alter the
    // route.
    const NuvoKit::NuvoKitRemoteConfigLoad delivered = NuvoKit::NuvoKitRemoteConfig::Load(
        settings.remoteDefaultsPath, Engine::DataDirectory::Path() / settings.overrideFileName);
    const auto remote = Persistence::FyrnJson::GetFromJson(delivered.config.time_limited_location_settings,
                                                           WorldMap::TemporaryLocationsRemoteInfo{}, false);
    // With the locations off, the route gets no step at all, not one that waits in vain.
    if (!remote.isTimeLimitedLocationsAvailable) return;
    LevelRoute::Goal tap = route.TapOn(
        [] {
            WorldMap::TempLocationInfoWindow* window = OpenTempWindow();
            // The cast gives each return the same type, which a lambda without a declared return
            // type needs; a bare nullptr wouldn't compile beside the rect.
            if (window == nullptr) return static_cast<Engine::UI::RectTransform*>(nullptr);
            // Takes the first close button that is both set and active, since the window may list
            // hidden ones.
            for (const Engine::Ref<UI::CustomButton>& close : window->closeButtons)
                if (close.Get() != nullptr && close->gameObject()->activeInHierarchy()) return close->RectTransform();
            return static_cast<Engine::UI::RectTransform*>(nullptr);
        },
        [] { return OpenTempWindow() == nullptr; });
    constexpr int kLookFrames = 30;
    // Without a window the step is over at frame 30. If one opens at frame 12, seen stays true and
    // the tap goal decides from then on, so a window that the tap has closed ends the step at once
    // instead of being taken for one that never opened. The lambda is mutable because seen is its
    // own state between frames.
    route.Add("the tap on close in the temporary location's window", 10.0f, [tap, seen = false](int frame) mutable {
        seen = seen || OpenTempWindow() != nullptr;
        if (!seen) return frame >= kLookFrames;
        return tap(frame);
    });
}

// Both factories return the same base type, so a caller can keep the watchers together; each works
// without the other. The lines object must outlive what is returned.
std::unique_ptr<FogAndTimedLocationsLines> WatchMapFog(ScenarioLines& lines) {
    return std::make_unique<WatchedFog>(lines);
}

std::unique_ptr<FogAndTimedLocationsLines> WatchTemporaryLocations(ScenarioLines& lines) {
    return std::make_unique<WatchedTemporaryLocations>(lines);
}

}  // namespace Game
