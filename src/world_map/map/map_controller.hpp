#pragma once
// MapController: the world map scene's controller (a scene singleton), and
// MapLevel, the map model it places.
//
// When its object is created (Awake):
// 1. the fog map model is placed when "map_fog_remote_info"'s fog logic is
//    on (and the model is set), else the default one, and initialised (a
//    start camera position it overrides moves the map camera there; a
//    model with a fog initialises it and takes its points for the
//    time-limited locations, else its own points);
// 2. the update loop is locked with the controller's own lock, released
//    (that lock only: a pausing window keeps its own) at once when no
//    loading runs or it is complete, else when the loading reports
//    completion, and at the latest when the controller goes;
// 3. the map window, the map HUD and the universal window open;
// 4. every holder of the model whose location the remote list holds
//    (LevelsOpeningController::AvailableLocations) places its model with the
//    marker template and is added (AddMapLocationHolder);
// 5. the holders of time-limited locations are added when the temporary
//    locations' model places them and removed when it takes them away.
// When it starts (Start):
// 1. the HUD's energy panel shows only while the energy manager is on, and
//    the manager drives it; the map's side of the trip under way
//    (MapRunDisplay) goes to the manager, which keeps it until the
//    controller goes;
// 2. every added holder sets its marker up with the model's marker scale,
//    shown without a fog, else only when the fog uncovers its location;
// 3. OnLevelsHoldersInitialized is raised;
// 4. the entry controller is made (its OnLocationRefreshed passed on);
//    with the map window open, the camera drag controller is made over its
//    drag surface, cameraMovementSettings and the map camera's main
//    virtual camera; every drag step interrupts the camera's current show;
// 5. the death pointer window opens centred on centerObjectForPointer, the
//    scene's death pointer is asked to show itself over this map (the death
//    location's holder shows its death view, as IDeathPointerMap says), and
//    the mission window opens;
// 6. unless the camera was set meanwhile, it moves at once over the saved
//    current location (Base when None).
//
// The energy manager hears of every holder added, and of every holder of a
// time-limited location removed (OnTimeLimitedLocationRemoved).
//
// CanGoToMap (static): the completed levels reach the common objects'
// unlock level, or a saved level to load exists and is not the first
// level. An empty saved level counts as the first: a new player does not
// reach the map before playing a level.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/map_fog_controller.hpp"
#include "world_map/model/camera_movement_settings.hpp"
#include "world_map/model/camera_zoom_info.hpp"
#include "world_map/model/i_death_pointer_map.hpp"
#include "world_map/model/vocabulary/location_type.hpp"
#include "world_map/model/vocabulary/refreshing_location_saved_info.hpp"

namespace WorldMap {

class CameraMovementUiController;
class EnergyManager;
class LocationEntryMapController;
class MapRunDisplay;
class TemporaryLocationsModel;

class MapLevel : public Engine::Behaviour {
public:
    Engine::Ref<LevelMapElementHolder> homeHolder;
    std::vector<Engine::Ref<LevelMapElementHolder>> allHolders;
    std::vector<Engine::Ref<Engine::Transform>> spawnTemporaryLocationsPoints;
    float locationsUiScale = 1;
    bool shouldOverrideStartCameraPosition = false;
    glm::vec3 overridenStartCameraPosition{0.0f};
    Engine::Ref<MapFogController> mapFogController;

    void Initialize();
    const std::vector<Engine::Ref<Engine::Transform>>& SpawnTemporaryLocationsPoints() const { return spawnPoints; }

    BOOST_DESCRIBE_CLASS(MapLevel, (),
                         (homeHolder, allHolders, spawnTemporaryLocationsPoints, locationsUiScale,
                          shouldOverrideStartCameraPosition, overridenStartCameraPosition, mapFogController),
                         (), ())

private:
    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
};

class MapController : public FyrnCommon::Singleton::Singleton<MapController>, public IDeathPointerMap {
public:
    Engine::Ref<Windows::LevelMapElement> locationMarkerTemplate;
    Engine::Ref<MapLevel> defaultMapLevel;
    Engine::Ref<MapLevel> increaseFogMapLevel;
    Engine::Ref<Engine::Transform> centerObjectForPointer;
    Engine::Ref<LineMapController> lineMapController;
    CameraMovementSettings cameraMovementSettings;

    MapController();
    ~MapController() override;

    static Engine::Event<>& OnLevelsHoldersInitialized();
    Engine::Event<LevelMapElementHolder*> OnMapHolderAdded;
    Engine::Event<LevelMapElementHolder*> OnMapHolderRemoved;
    Engine::Event<LocationType, const RefreshingLocationSavedInfo&> OnLocationRefreshed;

    static bool CanGoToMap();

    LevelMapElementHolder* FindHolder(LocationType location) const;
    LevelMapElementHolder* CurrentHolder() const;
    LevelMapElementHolder* HomeHolder() const;
    std::vector<LevelMapElementHolder*> AllHolders() const;
    MapLevel* GetMapLevel() const { return mapLevel.Get(); }
    LineMapController* GetLineMapController() const { return lineMapController.Get(); }
    LocationEntryMapController* GetLocationEntryMapController() const { return locationEntryMapController.get(); }
    CameraMovementUiController* GetCameraMovementUiController() const { return cameraMovementUiController.get(); }
    // The player's drag of the map (the map tutorial switches it off).
    void SetCameraDragAndZoomEnabled(bool isEnabled);
    const std::vector<LocationType>& AvailableLocations() const { return availableLocations; }
    bool IsCameraSetted() const { return isCameraSetted; }
    // Whether the controller still holds its update lock.
    bool IsHoldingUpdateLock() const { return isHoldingUpdateLock; }

    void SetCameraToLocationRelativeHome(LocationType location, bool shouldInterpolate,
                                         const std::optional<CameraZoomInfo>& cameraZoomInfo);
    void ShowLocationsUi(const std::vector<LocationType>& locations);
    void AddMapLocationHolder(LevelMapElementHolder* holder);
    void RemoveMapLocationHolder(LevelMapElementHolder* holder);
    // The spawned holder of the location shows its death view.
    bool TryEnableDeathView(LocationType location, Engine::Transform*& markerPoint) override;

    BOOST_DESCRIBE_CLASS(MapController, (),
                         (locationMarkerTemplate, defaultMapLevel, increaseFogMapLevel, centerObjectForPointer,
                          lineMapController, cameraMovementSettings),
                         (), ())

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReleaseUpdateLock();
    static EnergyManager* Energy();
    static TemporaryLocationsModel* TemporaryLocations();

    std::vector<LocationType> availableLocations;
    std::unique_ptr<LocationEntryMapController> locationEntryMapController;
    std::unique_ptr<CameraMovementUiController> cameraMovementUiController;
    Engine::Subscription cameraMoved;
    std::unique_ptr<MapRunDisplay> runDisplay;
    std::vector<Engine::Ref<LevelMapElementHolder>> spawnedHolders;
    Engine::Ref<MapLevel> mapLevel;
    bool isCameraSetted = false;
    bool isHoldingUpdateLock = false;
    Engine::Subscription loadingCompleted;
    Engine::Subscription locationRefreshed;
    Engine::Subscription temporaryLocationSpawned;
    Engine::Subscription temporaryLocationDestroyed;
};

}  // namespace WorldMap
