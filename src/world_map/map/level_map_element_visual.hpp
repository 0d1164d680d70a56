#pragma once
// LevelMapElementVisual: a location's model on the map (the template the
// location's display data names), which places the location's marker in
// the world-linked UI elements over its uiTransform and forwards to it.
//
// SpawnLocationMarker adds the marker (from the marker template) and keeps
// it; InitializeLocationMarker sets it up with the location, the scale, the
// lower elements' offset and the time-limited flag, shows or hides it at
// once, turns on its death view for the death level and passes its
// forced-refresh request on as OnLocationForceRefreshed, and its tap as
// OnMarkerClicked. When the visual is destroyed its marker leaves the
// world-linked UI elements (while they exist).
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Windows {
class LevelMapElement;
}

namespace WorldMap {

class LevelMapElementVisual : public Engine::Behaviour {
public:
    Engine::Event<> OnLocationForceRefreshed;
    Engine::Event<LocationType> OnMarkerClicked;

    glm::vec2 downUiElementsOffset{0.0f};
    Engine::Ref<Engine::Transform> uiTransform;
    Engine::Ref<Engine::Transform> markerPoint;

    LocationType locationType = LocationType::None;
    bool isTimeLimitedLocation = false;
    bool isDeathLevel = false;

    void SpawnLocationMarker(const Windows::LevelMapElement* locationMarkerTemplate);
    void Initialize(const Windows::LevelMapElement* locationMarkerTemplate, LocationType location, bool isTimeLimited);
    void InitializeLocationMarker(float markerScale, bool shouldShowUi);
    void CreateRefreshingTimer(float seconds);
    void UpdateRefreshingTimer(float seconds);
    void HideRefreshTimer();
    void CreateTimeLimitedLocationTimer();
    void ShowUi();
    void EnableDeathView();
    // The saved current location is this one.
    bool IsSelected() const;
    Windows::LevelMapElement* SpawnedUiLocationMarker() const;
    // Takes the marker out of the world-linked UI elements now (the owner
    // does so before destroying the model, while its anchor still exists).
    void RemoveLocationMarker();

    BOOST_DESCRIBE_CLASS(LevelMapElementVisual, (), (downUiElementsOffset, uiTransform, markerPoint), (), ())

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Windows::LevelMapElement> spawnedUiLocationMarker;
    Engine::Subscription markerRefreshed;
    Engine::Subscription markerClicked;
};

}  // namespace WorldMap
