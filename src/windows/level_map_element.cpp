/*
 * Drives one map marker: it switches the marker's parts on and off, formats its countdown and
 * reports taps as events. Initialize comes first and prepares a pooled marker for its location;
 * the timers, death view and speed-up button are then switched by their own methods. Parts that
 * are not assigned are skipped, while flags and the countdown text are still stored.
 * CreateLocationInfoWindowInfo gathers a fresh record from the level, map and remote settings on
 * each call and changes nothing in the marker.
 */
#include "windows/level_map_element.hpp"

#include <cmath>
#include <cstdio>

#include "level/model/all_levels_settings.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace Windows {

void LevelMapElement::SetActive(const Engine::Ref<Engine::GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void LevelMapElement::Initialize(WorldMap::LocationType locationType, float markerScale,
                                 const glm::vec2& downUiElementsOffset, bool isTimeLimitedLocation) {
    // Set before the name lookup below, which reads the member.
    location = locationType;
    isTimeLimited = isTimeLimitedLocation;
    transform()->SetLocalScale(glm::vec3(markerScale));
    if (downElements) downElements->SetLocalPosition(glm::vec3(downUiElementsOffset, 0.0f));
    if (locationNameText)
        if (const WorldMap::LocationInfo* info = WorldMap::LevelLocationsData::GetLocationInfo(location))
            locationNameText->SetText(info->LocationNameUpper());
    // Both timers start hidden; CreateTimeLimitedLocationTimer and CreateRefreshingTimer show them
    // when needed.
    SetActive(timeLimitedTimerObject, false);
    SetActive(refreshTimerObject, false);
    // A marker from the pool may have shown the death view for another
    // location; its location's visual switches it on again.
    isDeathView = false;
    SetActive(deathViewObject, false);
    // Initialize keeps the selection flag and applies it to the object again, so the two agree.
    SetSelected(isSelected);
    // Ends the subscription of an earlier use even when no button is found below.
    speedUpClicked.Reset();
    if (UI::CustomButton* button =
            speedUpButtonObject ? speedUpButtonObject->GetComponent<UI::CustomButton>() : nullptr)
        speedUpClicked = button->OnClick.Subscribe([this](UI::CustomButton*) { SpeedUp(); });
}

void LevelMapElement::SetShownImmediately(bool isShown) {
    // The flag is set along with the object's state because no animation runs here to bring them
    // in line.
    isShowed = isShown;
    gameObject()->SetActive(isShown);
}

void LevelMapElement::SetSelected(bool selected) {
    isSelected = selected;
    SetActive(selectedObject, selected);
}

void LevelMapElement::SetSpeedUpButtonShown(bool isShown) { SetActive(speedUpButtonObject, isShown); }

void LevelMapElement::EnableDeathView() {
    // Only Initialize turns this off again.
    isDeathView = true;
    SetActive(deathViewObject, true);
}

void LevelMapElement::CreateRefreshingTimer(float seconds) {
    isRefreshTimerShown = true;
    SetActive(refreshTimerObject, true);
    // Fills in the text at once, so the timer does not show an earlier countdown until the next
    // update.
    UpdateRefreshingTimer(seconds);
}

void LevelMapElement::UpdateRefreshingTimer(float seconds) {
    // Stored even without a text object, so RefreshTimerValue still gives the current countdown.
    refreshTimerValue = FormatTime(seconds);
    if (refreshTimerText) refreshTimerText->SetText(refreshTimerValue);
}

void LevelMapElement::HideRefreshTimer() {
    isRefreshTimerShown = false;
    SetActive(refreshTimerObject, false);
}

void LevelMapElement::CreateTimeLimitedLocationTimer() { SetActive(timeLimitedTimerObject, true); }

void LevelMapElement::ForceRefresh() { OnLocationForceRefreshed.Raise(); }

void LevelMapElement::SpeedUp() { OnSpeedUpClicked.Raise(); }

// Asks the object itself instead of keeping a flag; without an object the answer is false.
bool LevelMapElement::IsSpeedUpButtonShown() const { return speedUpButtonObject && speedUpButtonObject->activeSelf(); }

std::string LevelMapElement::FormatTime(float seconds) {
    // Rounds up, so 0.4 seconds shows as "00:01" and "00:00" appears only when the time has run
    // out. NaN and infinity also count as 0, which keeps them out of the integer conversion.
    const long total = seconds > 0 && std::isfinite(seconds) ? static_cast<long>(std::ceil(seconds)) : 0;
    const long hours = total / 3600;
    // Minutes wrap at 60 because full hours are shown apart: 3661 seconds give 1 hour, 61 % 60 = 1
    // minute and 1 second, so "1:01:01". 59.2 seconds round up to 60 and give "01:00".
    const long minutes = (total / 60) % 60;
    const long rest = total % 60;
    char text[32];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", hours, minutes, rest);
    else
        std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
    return text;
}

std::shared_ptr<LocationInfoWindowInfo> LevelMapElement::CreateLocationInfoWindowInfo() const {
    using WorldMap::LevelLocationsDataHandler;
    auto info = std::make_shared<LocationInfoWindowInfo>();
    info->locationType = location;
    // A location without display data still gets a record; its display fields and difficulty keep
    // their defaults.
    if (const WorldMap::LocationInfo* display = WorldMap::LevelLocationsData::GetLocationInfo(location)) {
        info->locationInfo = *display;
        info->locationDifficulty = display->locationDifficulty;
    }
    const std::optional<std::string> current = LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false);
    // Without a current level key, the opened state, the closing reason and the base flag keep
    // their defaults.
    if (current) {
        std::string reason;
        info->isLevelOpened = Level::LevelsOpeningController::IsLevelOpened(*current, reason);
        // IsLevelOpened takes reason as an argument, and the text is passed on only for a closed
        // level.
        if (!info->isLevelOpened) info->closedLevelText = reason;
        info->isBase = *current == Level::AllLevelsSettings::GetPlayerBaseLevelKey();
    }
    if (const Level::LevelsInfos* levels = LevelLocationsDataHandler::GetAllLevels(location))
        for (const Level::LevelInfo& level : levels->levels) info->levelsKeys.push_back(level.levelLink.levelKey);
    info->isTimeLimited = isTimeLimited;
    // Follows the timer object's active state, so it is true only after
    // CreateTimeLimitedLocationTimer has shown an assigned object.
    info->shouldUpdateTimeLimitedTimer = timeLimitedTimerObject && timeLimitedTimerObject->activeSelf();
    if (const auto settings = Persistence::AbTestController::RefreshingLocationsSettings())
        for (const WorldMap::RefreshingLocation& refreshing : settings->refreshingLocations)
            if (refreshing.locationType == location) {
                info->refreshingLocation = refreshing;
                // The first entry for the location wins; later ones are not looked at.
                break;
            }
    return info;
}

// Sends the location given to the latest Initialize, so a listener can tell which marker was
// tapped.
void LevelMapElement::OnPointerClick(const Engine::UI::PointerEventData&) { OnClicked.Raise(location); }

}  // namespace Windows
