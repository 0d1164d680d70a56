/*
 * Builds the world map when its object wakes, then keeps the list of location holders that map
 * features work from. Awake places the model, takes the update lock and fills spawnedHolders;
 * Start relies on that list to set up markers, announce readiness, open windows and aim the
 * camera. Holders enter and leave the list through AddMapLocationHolder and
 * RemoveMapLocationHolder, which also tell listeners and the energy manager, and lookups such as
 * FindHolder read the same list. Start calls out to code that may destroy the controller, so it
 * checks itself between steps, and OnDestroy undoes the links to other objects.
 */
#include "world_map/map/map_controller.hpp"

#include <algorithm>
#include <string>

#include "core/architecture/game_extensions.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/runtime/scene_loading/loading_controller.hpp"
#include "core/update/update_manager.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/hud/mission_window.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/death_windows.hpp"
#include "windows/level_map_element.hpp"
#include "windows/model/death_window_infos.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/camera_movement_ui_controller.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/level_map_element_visual.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/location_entry_map_controller.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_fog_controller.hpp"
#include "world_map/map/map_run_display.hpp"
#include "world_map/map/map_windows.hpp"
#include "world_map/map/temporary_locations_manager.hpp"
#include "world_map/model/map_fog_remote_info.hpp"
#include "world_map/ui/death_pointer_controller.hpp"

namespace WorldMap {

namespace {

// Gives null when there is no window manager, and the callers then skip their window step.
UI::WindowManager* SceneWindowManager() {
    return UI::WindowManager::IsInstanceExist() ? UI::WindowManager::Instance() : nullptr;
}

std::string LocationName(LocationType location) { return std::to_string(static_cast<int>(location)); }

}  // namespace

// Must run on the placed copy before SpawnTemporaryLocationsPoints is read, because spawnPoints
// stays empty until one of the two branches below fills it.
void MapLevel::Initialize() {
    if (shouldOverrideStartCameraPosition)
        if (MapCameraController* camera = MapCameraController::CameraInstance())
            if (Engine::CameraRig::VirtualCamera* main = camera->VirtualCamera())
                main->transform()->SetPosition(overridenStartCameraPosition);
    if (MapFogController* fog = mapFogController.Get()) {
        // The fog comes first: its spawn points depend on the fog level that its Initialize reads
        // from the savings.
        fog->Initialize();
        spawnPoints = fog->GetSpawnTemporaryLocationsPoints();
    } else {
        spawnPoints = spawnTemporaryLocationsPoints;
    }
}

MapController::MapController() = default;
MapController::~MapController() = default;

Engine::Event<>& MapController::OnLevelsHoldersInitialized() {
    static Engine::Event<> event;
    // The static initialiser registers the clearing once, on the first call. Without it, handlers
    // from before a static reset would stay subscribed to this function-local event.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

// With an unlock level of 3, three completed levels open the map at once. With two, the answer
// depends on the saved level: a key equal to the first level's gives false, another non-empty key
// gives true. When no first level is known, the count alone can open the map.
bool MapController::CanGoToMap() {
    const auto completed = Persistence::SaveManager::LevelSavings().CompletedLevelsKeys();
    if (static_cast<int>(completed.size()) >= Core::CommonObjectsData::UnlockMapLevel()) return true;
    const std::optional<std::string> first = LevelLocationsDataHandler::GetFirstLevelKey();
    if (!first) return false;
    const std::string toLoad = Level::LevelToLoadSaveData::CurrentGameLevelKey();
    return !toLoad.empty() && toLoad != *first;
}

void MapController::Awake() {
    // 1. The map model: the fog one with the fog logic on.
    const auto fogRemote = Persistence::AbTestController::MapFogRemoteInfo();
    MapLevel* chosen = defaultMapLevel.Get();
    if (fogRemote != nullptr && fogRemote->isIncreaseFogLogic) {
        if (increaseFogMapLevel)
            chosen = increaseFogMapLevel.Get();
        else
            Engine::Log::Error("MapController: the fog logic is on but no fog map model is set; the default is used");
    }
    if (MapLevel* model = chosen) {
        // The template itself stays untouched: the copy is placed under the controller's
        // transform, and mapLevel refers to that copy from here on.
        mapLevel = Engine::Ref<MapLevel>(Engine::Instantiate(model, transform()));
        mapLevel->Initialize();
    } else {
        Engine::Log::Error("MapController: no map model is set; the map shows no location");
    }

    // 2. The update lock, released when the loading is over.
    if (Core::UpdateManager* updates = Core::UpdateManager::Instance()) {
        updates->LockUpdate(this);
        // The flag records that this controller owes an unlock, so ReleaseUpdateLock can be called
        // from several places and still unlock once.
        isHoldingUpdateLock = true;
    }
    Core::LoadingController* loading =
        Core::LoadingController::IsInstanceExist() ? Core::LoadingController::Instance() : nullptr;
    if (loading == nullptr || loading->IsLoadingCompleted()) {
        ReleaseUpdateLock();
    } else {
        // The handler captures this, so the subscription is kept in a field that OnDestroy resets
        // in case the loading outlasts the controller.
        loadingCompleted = loading->OnLoadingCompleted.Subscribe([this] {
            loadingCompleted.Reset();
            ReleaseUpdateLock();
        });
    }

    // 3. The windows.
    if (UI::WindowManager* windows = SceneWindowManager()) {
        windows->ShowWindow<MapWindow>();
        windows->ShowWindow<MapHudWindow>();
        windows->ShowWindow<UI::UniversalWindow>();
    }

    // 4. The holders of the listed locations.
    availableLocations = Level::LevelsOpeningController::AvailableLocations();
    if (MapLevel* model = mapLevel.Get())
        for (const Engine::Ref<LevelMapElementHolder>& holder : model->allHolders) {
            if (!holder) continue;
            const LocationType location = holder->GetLocationType();
            // A holder outside the list stays in the model's allHolders but never enters
            // spawnedHolders, so FindHolder returns null for its location.
            if (std::find(availableLocations.begin(), availableLocations.end(), location) == availableLocations.end())
                continue;
            // The visual is spawned before the holder is added, so that OnMapHolderAdded handlers
            // receive a holder that has already been through SpawnVisual. The marker's scale and
            // visibility follow in Start.
            holder->SpawnVisual(locationMarkerTemplate.Get(), false);
            AddMapLocationHolder(holder.Get());
        }

    // 5. The time-limited locations' holders.
    if (TemporaryLocationsModel* temporary = TemporaryLocations()) {
        temporaryLocationSpawned = temporary->OnTemporaryLocationSpawned.Subscribe(
            [this](LevelMapElementHolder* holder) { AddMapLocationHolder(holder); });
        temporaryLocationDestroyed = temporary->OnTemporaryLocationDestroyed.Subscribe(
            [this](LevelMapElementHolder* holder) { RemoveMapLocationHolder(holder); });
    }
}

// Asks the application container first and falls back to the other one. The pointer refers to the
// model inside the manager, which keeps ownership.
TemporaryLocationsModel* MapController::TemporaryLocations() {
    for (const Engine::DI::DiContainer* container :
         {Core::GameExtensions::ApplicationContainer(), Core::GameExtensions::Container()})
        if (container != nullptr)
            if (TemporaryLocationsManager* manager = container->TryResolve<TemporaryLocationsManager>())
                return &manager->Model();
    return nullptr;
}

// Null when there is no container or it holds no energy manager. The manager is looked up again on
// each call, so no pointer to it is kept here.
EnergyManager* MapController::Energy() {
    const Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    return container != nullptr ? container->TryResolve<EnergyManager>() : nullptr;
}

void MapController::Start() {
    // Lets the steps below notice that a handler has destroyed the controller, since touching
    // members after that would be invalid.
    Engine::Ref<MapController> self(this);
    // 1. The energy panel.
    EnergyManager* energy = Energy();
    if (UI::WindowManager* windows = SceneWindowManager())
        if (MapHudWindow* hud = windows->GetActiveWindow<MapHudWindow>()) {
            hud->SetEnergyPanelShown(energy != nullptr && energy->IsEnabled());
            // The panel is handed over even while the manager is off; only its visibility depends
            // on IsEnabled.
            if (energy != nullptr) energy->SetEnergyPanel(hud->EnergyPanel());
        }
    // The trip under way, once the controller is the scene's instance (the
    // line controller finds the holders through it).
    runDisplay = std::make_unique<MapRunDisplay>(*this);
    if (energy != nullptr) energy->SetRunMap(runDisplay.get());

    // 2. The markers: all shown without a fog, else those it uncovers.
    const float scale = mapLevel ? mapLevel->locationsUiScale : 1.0f;
    // Without a placed model the scale falls back to 1 and there is no fog, so the loop below
    // would show every marker.
    const MapFogController* fog = mapLevel ? mapLevel->mapFogController.Get() : nullptr;
    const bool isFog = fog != nullptr && fog->IsIncreaseFogLogic();
    for (const Engine::Ref<LevelMapElementHolder>& holder : spawnedHolders) {
        if (!holder) continue;
        // If the fog uncovers A and B, the holders of A and B start shown and that of C starts
        // hidden. ShowLocationsUi can reveal C later, when a fog rise uncovers it.
        const bool shown = !isFog || std::ranges::find(fog->UnlockedByFogLocations(), holder->GetLocationType()) !=
                                         fog->UnlockedByFogLocations().end();
        holder->Initialize(scale, shown);
    }

    // 3.
    OnLevelsHoldersInitialized().Raise();
    // Handlers of the event run arbitrary code, and everything below uses members, so a destroyed
    // controller has to stop here.
    if (!self) return;

    // 4.
    locationEntryMapController = std::make_unique<LocationEntryMapController>();
    // Relaying through the controller's own event lets listeners subscribe before the entry
    // controller exists.
    locationRefreshed = locationEntryMapController->OnLocationRefreshed.Subscribe(
        [this](LocationType location, const RefreshingLocationSavedInfo& record) {
            OnLocationRefreshed.Raise(location, record);
        });
    if (UI::WindowManager* windows = SceneWindowManager())
        if (MapWindow* mapWindow = windows->GetActiveWindow<MapWindow>()) {
            MapCameraController* camera = MapCameraController::CameraInstance();
            cameraMovementUiController = std::make_unique<CameraMovementUiController>(
                mapWindow->CameraMovementDragController(), cameraMovementSettings,
                camera != nullptr ? camera->VirtualCamera() : nullptr);
            // Captures nothing and looks the camera up on each move, so a camera that has gone is
            // simply skipped.
            cameraMoved = cameraMovementUiController->OnMove.Subscribe([] {
                if (MapCameraController* shown = MapCameraController::CameraInstance())
                    shown->TryInterruptCurrentShowTarget();
            });
        }

    // 5. The pointers and the mission window.
    Engine::Transform* center = centerObjectForPointer.Get();
    if (UI::WindowManager* windows = SceneWindowManager())
        windows->ShowWindowWithInfo<Windows::DeathPointerWindow>(
            std::make_shared<Windows::BasePointerWindowInfo>(center));
    DeathPointerController::Instance()->TryShowPointer(*this);
    // Showing the pointer calls back into this object as the death pointer's map, so its survival
    // is checked again before the next window opens.
    if (!self) return;
    if (UI::WindowManager* windows = SceneWindowManager()) windows->ShowWindow<UI::MissionWindow>();
    if (!self) return;

    // 6.
    if (!isCameraSetted)
        SetCameraToLocationRelativeHome(Persistence::SaveManager::LevelSavings().CurrentLocation(), false,
                                        std::nullopt);
    // The log applies the same None to Base substitution as SetCameraToLocationRelativeHome, so it
    // names the location that was looked for.
    const LocationType current = Persistence::SaveManager::LevelSavings().CurrentLocation();
    Engine::Log::Info("Map: " + std::to_string(spawnedHolders.size()) + " holders, the camera over location " +
                      LocationName(current == LocationType::None ? LocationType::Base : current));
}

// Order matters: the energy manager holds a raw pointer to runDisplay, so it is cleared before the
// display is freed. The comparison keeps a run map set by someone else in place.
void MapController::OnDestroy() {
    if (EnergyManager* energy = Energy(); energy != nullptr && energy->RunMap() == runDisplay.get())
        energy->SetRunMap(nullptr);
    runDisplay.reset();
    // Subscriptions go before the objects they listen to: locationRefreshed before the entry
    // controller, cameraMoved before the drag controller.
    loadingCompleted.Reset();
    locationRefreshed.Reset();
    temporaryLocationSpawned.Reset();
    temporaryLocationDestroyed.Reset();
    cameraMoved.Reset();
    cameraMovementUiController.reset();
    locationEntryMapController.reset();
    ReleaseUpdateLock();
}

// Repeated calls do nothing, because the flag is cleared before the unlock. The manager may be
// gone by the time the controller is torn down, hence the existence check.
void MapController::ReleaseUpdateLock() {
    if (!isHoldingUpdateLock) return;
    isHoldingUpdateLock = false;
    if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::Instance()->UnlockUpdate(this);
}

// Has an effect only once Start has made the drag controller, which needs the map window. An
// earlier call is not remembered.
void MapController::SetCameraDragAndZoomEnabled(bool isEnabled) {
    if (cameraMovementUiController) cameraMovementUiController->IsEnabled = isEnabled;
}

// Returns the first live match among the added holders, skipping references whose object has gone.
// The pointer is not owned by the caller.
LevelMapElementHolder* MapController::FindHolder(LocationType location) const {
    for (const Engine::Ref<LevelMapElementHolder>& holder : spawnedHolders)
        if (holder && holder->GetLocationType() == location) return holder.Get();
    return nullptr;
}

bool MapController::TryEnableDeathView(LocationType location, Engine::Transform*& markerPoint) {
    LevelMapElementHolder* holder = FindHolder(location);
    // On false, markerPoint keeps whatever the caller put in it.
    if (holder == nullptr) return false;
    holder->EnableDeathView();
    markerPoint = holder->MarkerPoint();
    return true;
}

// Unlike the camera move, this makes no switch from None to Base, so it can be null while the
// camera stands over the base.
LevelMapElementHolder* MapController::CurrentHolder() const {
    return FindHolder(Persistence::SaveManager::LevelSavings().CurrentLocation());
}

LevelMapElementHolder* MapController::HomeHolder() const { return mapLevel ? mapLevel->homeHolder.Get() : nullptr; }

// A snapshot: callers can add or remove holders while looping over it, though a pointer in it may
// outlive its holder.
std::vector<LevelMapElementHolder*> MapController::AllHolders() const {
    std::vector<LevelMapElementHolder*> holders;
    for (const Engine::Ref<LevelMapElementHolder>& holder : spawnedHolders)
        if (holder) holders.push_back(holder.Get());
    return holders;
}

// The unnamed flag is ignored, so the move is the same whether or not the caller asks for
// interpolation.
void MapController::SetCameraToLocationRelativeHome(LocationType location, bool,
                                                    const std::optional<CameraZoomInfo>& cameraZoomInfo) {
    LevelMapElementHolder* holder = FindHolder(location == LocationType::None ? LocationType::Base : location);
    if (holder == nullptr) return;
    // Set only once a holder is found, but even if there is no camera. A call that arrives before
    // Start's last step therefore keeps that step from moving the view to the saved location.
    isCameraSetted = true;
    if (MapCameraController* camera = MapCameraController::CameraInstance())
        camera->SetCameraToLocation(holder->transform(), cameraZoomInfo);
}

void MapController::ShowLocationsUi(const std::vector<LocationType>& locations) {
    if (!mapLevel) return;
    // Walks the model's own holders rather than spawnedHolders, so it also reaches those that the
    // available list left out.
    for (const Engine::Ref<LevelMapElementHolder>& holder : mapLevel->allHolders)
        if (holder && std::find(locations.begin(), locations.end(), holder->GetLocationType()) != locations.end())
            holder->ShowUi();
}

void MapController::AddMapLocationHolder(LevelMapElementHolder* holder) {
    if (holder == nullptr) return;
    // Listed before the event is raised, so that handlers can already find the holder through
    // FindHolder. Duplicates are not filtered out.
    spawnedHolders.emplace_back(holder);
    Engine::Ref<LevelMapElementHolder> kept(holder);
    OnMapHolderAdded.Raise(holder);
    // A handler may have destroyed the holder, and its location is read just below.
    if (!kept) return;
    if (EnergyManager* energy = Energy()) energy->OnMapHolderAdded(kept->GetLocationType());
}

void MapController::RemoveMapLocationHolder(LevelMapElementHolder* holder) {
    if (holder == nullptr) return;
    Engine::Ref<LevelMapElementHolder> kept(holder);
    // Both values are read before the event because a handler may destroy the holder, and the
    // energy manager still has to be told afterwards.
    const LocationType location = holder->GetLocationType();
    const bool isTimeLimited = holder->IsTimeLimitedLocation();
    OnMapHolderRemoved.Raise(holder);
    // The raw pointer is only compared, never followed, so this works even if the holder is gone.
    // Dead references are swept out too: removing A from A, dead, B leaves B.
    std::erase_if(spawnedHolders, [holder](const auto& ref) { return !ref || ref.Get() == holder; });
    if (isTimeLimited)
        if (EnergyManager* energy = Energy()) energy->OnTimeLimitedLocationRemoved(location);
    if (!kept) return;
    // The marker is removed while the visual can still be reached through the holder, before the
    // holder's object is destroyed.
    if (LevelMapElementVisual* visual = kept->SpawnedVisual()) visual->RemoveLocationMarker();
    Engine::Destroy(kept->gameObject());
}

}  // namespace WorldMap
