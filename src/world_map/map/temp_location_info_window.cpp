/*
 * Shows one time-limited location and can send the map camera to it. Each showing keeps its record
 * and subscribes to the buttons; hiding drops those subscriptions, while the tutorial overlay is
 * followed from Awake to OnDestroy. The show button's handler reads the kept record to know where
 * to fly.
 */
#include "world_map/map/temp_location_info_window.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progression/tutorial_blackout_manager.hpp"
#include "ui/buttons/custom_button.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/time_limited_location_view.hpp"

namespace WorldMap {

void TempLocationInfoWindow::Awake() {
    UI::BaseWindowWithInfo<TempLocationWindowInfo>::Awake();
    if (Progression::TutorialBlackoutManager::IsInstanceExist())
        blackoutActivated =
            Progression::TutorialBlackoutManager::Instance()->OnActivated.Subscribe([this](bool isActive) {
                // The overlay subscription outlives a single showing, so the check avoids hiding a
                // window that is not shown.
                if (isActive && IsShowed()) Hide();
            });
}

void TempLocationInfoWindow::OnDestroy() {
    blackoutActivated.Reset();
    buttonClicks.clear();
    UI::BaseWindowWithInfo<TempLocationWindowInfo>::OnDestroy();
}

void TempLocationInfoWindow::ShowWithInfo(std::shared_ptr<TempLocationWindowInfo> info) {
    // The window manager keeps a window until it has hidden: one never shown
    // is forgotten at once, so the next ask can open it.
    if (Progression::TutorialBlackoutManager::IsBlackoutActive()) {
        Destroy();
        return;
    }
    // A null record is replaced by a default one, so everything below can read it without further
    // checks.
    if (!info) info = std::make_shared<TempLocationWindowInfo>();
    const Engine::Ref<TempLocationInfoWindow> self(this);
    UI::BaseWindowWithInfo<TempLocationWindowInfo>::ShowWithInfo(info);
    // The base call may leave this window destroyed, in which case there is nothing to fill.
    if (!self) return;
    // Showing again without a hide in between would otherwise leave two subscriptions per button,
    // and one click would act twice.
    DetachButtons();
    if (UI::CustomButton* button = showButton.Get())
        buttonClicks.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { ShowButton_OnClick(); }));
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (close) buttonClicks.push_back(close->OnClick.Subscribe([this](UI::CustomButton*) { Hide(); }));
    tempLocationWindowInfo = info;
    if (labelText) labelText->SetText(info->locationInfo.LocationNameUpper());
    if (additionalInfoText) additionalInfoText->SetText(info->locationInfo.additionalLocationDescription);
    if (locationImage) locationImage->sprite = info->locationInfo.locationImage;
    if (TimeLimitedLocationView* view = timeLimitedLocationView.Get()) {
        // The view gets its location even when the timer is off; only its object is then inactive.
        view->Initialize(info->locationType);
        view->gameObject()->SetActive(info->shouldUpdateTimer);
    }
}

void TempLocationInfoWindow::Hide(Callback onComplete, bool shouldDestroy) {
    const Engine::Ref<TempLocationInfoWindow> self(this);
    UI::BaseWindowWithInfo<TempLocationWindowInfo>::Hide(std::move(onComplete), shouldDestroy);
    // The buttons are released only if the window outlived the base hide; otherwise OnDestroy has
    // its own cleanup.
    if (self) DetachButtons();
}

void TempLocationInfoWindow::ShowButton_OnClick() {
    const LocationType location = tempLocationWindowInfo ? tempLocationWindowInfo->locationType : LocationType::None;
    // The location and zoom are copied to locals before Hide, which by default asks for the
    // window's destruction. After that call no member is read.
    const CameraZoomInfo zoom = cameraZoomInfo;
    Hide();
    if (MapController::IsInstanceExist())
        MapController::Instance()->SetCameraToLocationRelativeHome(location, true, zoom);
}

void TempLocationInfoWindow::TestZoomToLocation() {
    if (MapController::IsInstanceExist())
        MapController::Instance()->SetCameraToLocationRelativeHome(locationTypeForTest, true, cameraZoomInfo);
}

void TempLocationInfoWindow::DetachButtons() { buttonClicks.clear(); }

}  // namespace WorldMap
