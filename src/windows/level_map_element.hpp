#pragma once
// LevelMapElement: a location's marker on the world map, kept over the
// location's model by the world-linked UI elements. It shows and hides
// through its animations (AnimatedBaseWorldPositionLinkedUiElement).
//
// Initialize sets the location, the marker's scale, the offset of its lower
// elements and whether the location is time-limited, without the death view
// (the markers come from a pool). The marker shows its
// selection (the player's current location), the speed-up button, a refresh
// countdown ("mm:ss", hours first when there are any) and the death view
// (the place of the player's last death), each on an object of its own. A
// tap raises OnClicked with the location (the map's holder opens the
// location window with CreateLocationInfoWindowInfo's record); the refresh
// view's button asks for a forced refresh (OnLocationForceRefreshed); the
// speed-up button (a CustomButton on its object, when it has one) raises
// OnSpeedUpClicked.
//
// CreateLocationInfoWindowInfo: the location, its display data and
// difficulty, whether its current level is opened (with the reason it is
// not), its level keys, whether its current level is the player base,
// whether it is time-limited with its countdown shown, and its refreshing
// settings (none for a location the remote settings do not list).
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/text.hpp"
#include "windows/model/location_info_window_info.hpp"
#include "world_map/linked_ui/animated_base_world_position_linked_ui_element.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Windows {

class LevelMapElement : public WorldMap::AnimatedBaseWorldPositionLinkedUiElement,
                        public Engine::UI::IPointerClickHandler {
public:
    Engine::Ref<Engine::GameObject> selectedObject;
    Engine::Ref<Engine::GameObject> speedUpButtonObject;
    Engine::Ref<Engine::GameObject> refreshTimerObject;
    Engine::Ref<Engine::UI::Text> refreshTimerText;
    Engine::Ref<Engine::GameObject> timeLimitedTimerObject;
    Engine::Ref<Engine::GameObject> deathViewObject;
    Engine::Ref<Engine::UI::Text> locationNameText;
    Engine::Ref<Engine::Transform> downElements;

    Engine::Event<WorldMap::LocationType> OnClicked;
    Engine::Event<> OnLocationForceRefreshed;
    Engine::Event<> OnSpeedUpClicked;

    void Initialize(WorldMap::LocationType location, float markerScale, const glm::vec2& downUiElementsOffset,
                    bool isTimeLimitedLocation);
    // Shown at once (without the animations) or hidden at once.
    void SetShownImmediately(bool isShown);
    void SetSelected(bool isSelected);
    void SetSpeedUpButtonShown(bool isShown);
    void EnableDeathView();
    void CreateRefreshingTimer(float seconds);
    void UpdateRefreshingTimer(float seconds);
    void HideRefreshTimer();
    void CreateTimeLimitedLocationTimer();
    // The refresh view's button.
    void ForceRefresh();
    std::shared_ptr<LocationInfoWindowInfo> CreateLocationInfoWindowInfo() const;
    // The speed-up button.
    void SpeedUp();
    bool IsSpeedUpButtonShown() const;

    WorldMap::LocationType Location() const { return location; }
    bool IsSelected() const { return isSelected; }
    bool IsDeathView() const { return isDeathView; }
    bool IsRefreshTimerShown() const { return isRefreshTimerShown; }
    const std::string& RefreshTimerValue() const { return refreshTimerValue; }
    // "mm:ss", or "h:mm:ss" from an hour on; negative seconds read as 0.
    static std::string FormatTime(float seconds);

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(LevelMapElement, (WorldMap::AnimatedBaseWorldPositionLinkedUiElement),
                         (selectedObject, speedUpButtonObject, refreshTimerObject, refreshTimerText,
                          timeLimitedTimerObject, deathViewObject, locationNameText, downElements),
                         (), ())

private:
    static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool isActive);

    WorldMap::LocationType location = WorldMap::LocationType::None;
    bool isTimeLimited = false;
    bool isSelected = false;
    bool isDeathView = false;
    bool isRefreshTimerShown = false;
    std::string refreshTimerValue;
    Engine::Subscription speedUpClicked;
};

}  // namespace Windows
