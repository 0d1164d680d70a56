#pragma once
// LevelMapElementHolder: a location on the map: a scene object that carries
// the location's model (LevelMapElementVisual, the template its display data
// names) and, through it, the location's marker.
//
// LocationType is currentLocationType when set (temporary locations set
// it), else the authored locationType. SpawnVisual places the model once
// under the holder (a location without display data, or without a model in
// it, stays empty: its marker and marker point are none). Initialize sets
// the marker up (scale, shown or hidden at once) and, for a visited
// refreshing location, either refreshes it at once (its period is over) or
// starts the refresh countdown on the marker. The countdown runs every
// frame; the time the application spent paused and a developer clock shift
// are taken off it; at 0 the holder asks for the refresh by timer (a
// refused one stops the countdown and leaves the marker's timer). A tap on
// the marker opens the location window with the marker's record; the
// window's forced refresh is the marker's (OnLocationForceRefreshed), and
// the holder stops following the window when it hides; while it is open the
// refresh countdown shows in it too. The marker's
// speed-up button speeds the walk up.
#include <boost/describe/class.hpp>
#include <optional>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Windows {
class LevelMapElement;
}

namespace WorldMap {

class EnergyManager;
class LevelMapElementVisual;
class LocationInfoWindow;

class LevelMapElementHolder : public Engine::Behaviour {
public:
    LocationType locationType = LocationType::None;

    ~LevelMapElementHolder() override;

    LocationType GetLocationType();
    void SetLocationType(LocationType value) { currentLocationType = value; }
    bool IsTimeLimitedLocation() const { return isTimeLimitedLocation; }

    void SpawnVisual(const Windows::LevelMapElement* locationMarkerTemplate, bool isTimeLimited);
    void Initialize(float markerScale, bool shouldShowUi);
    // Asks for the location's refresh; when it went ahead the marker's
    // refresh timer hides.
    void RefreshLocation(bool isByForce);
    void ShowUi();
    void EnableDeathView();
    void CreateTimeLimitedLocationTimer();

    bool IsUpdatingRefreshTime() const { return isUpdatingRefreshTime; }
    // Seconds left of the refresh period while the countdown runs.
    float RefreshTimer() const { return refreshTimer; }

    LevelMapElementVisual* SpawnedVisual() const { return spawnedVisual.Get(); }
    Windows::LevelMapElement* SpawnedUiLocationMarker() const;
    Engine::Transform* MarkerPoint() const;
    // The location window the marker opened, while it is open.
    LocationInfoWindow* OpenLocationInfoWindow() const { return locationInfoWindow.Get(); }

    BOOST_DESCRIBE_CLASS(LevelMapElementHolder, (), (locationType), (), ())

    void Update() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Marker_OnClicked(LocationType location);
    void StartRefreshCountdown();
    void OnApplicationPause(bool paused);
    void OnDateTimeChanged(Engine::TimeSpan change);
    void TakeOffCountdown(double seconds);
    void StopListening();
    // The energy manager while energy is on; none otherwise.
    static EnergyManager* Energy();

    LocationType currentLocationType = LocationType::None;
    bool isTimeLimitedLocation = false;
    bool isUpdatingRefreshTime = false;
    bool isListening = false;
    float refreshTimer = 0;
    std::optional<Engine::DateTime> pausedDateTime;
    Engine::Ref<LevelMapElementVisual> spawnedVisual;
    Engine::Subscription forceRefreshed;
    Engine::Subscription markerClicked;
    Engine::Ref<LocationInfoWindow> locationInfoWindow;
    Engine::Subscription windowRefreshed;
    Engine::Subscription speedUpClicked;
};

}  // namespace WorldMap
