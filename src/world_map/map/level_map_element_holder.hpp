#pragma once
// LevelMapElementHolder: a location on the map: a scene object that carries
// the location's model (LevelMapElementVisual, the template its display data
// names) and, through it, the location's marker.
//
// LocationType is currentLocationType when set (temporary locations set
// it), else the authored locationType. SpawnVisual places the model once
// under the holder (a location without display data, or without a model in
// it, stays empty: its marker and marker point are none). Initialize sets
// the marker up (scale, shown or hidden at once). A tap on the marker
// opens the location window with the marker's record; the window's forced
// refresh is the marker's (OnLocationForceRefreshed), and the holder stops
// following the window when it hides.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Windows {
class LevelMapElement;
}

namespace WorldMap {

class LevelMapElementVisual;
class LocationInfoWindow;

class LevelMapElementHolder : public Engine::Behaviour {
public:
    LocationType locationType = LocationType::None;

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

    LevelMapElementVisual* SpawnedVisual() const { return spawnedVisual.Get(); }
    Windows::LevelMapElement* SpawnedUiLocationMarker() const;
    Engine::Transform* MarkerPoint() const;
    // The location window the marker opened, while it is open.
    LocationInfoWindow* OpenLocationInfoWindow() const { return locationInfoWindow.Get(); }

    BOOST_DESCRIBE_CLASS(LevelMapElementHolder, (), (locationType), (), ())

protected:
    void OnDestroy() override;

private:
    void Marker_OnClicked(LocationType location);

    LocationType currentLocationType = LocationType::None;
    bool isTimeLimitedLocation = false;
    Engine::Ref<LevelMapElementVisual> spawnedVisual;
    Engine::Subscription forceRefreshed;
    Engine::Subscription markerClicked;
    Engine::Ref<LocationInfoWindow> locationInfoWindow;
    Engine::Subscription windowRefreshed;
};

}  // namespace WorldMap
