#pragma once
// TempLocationInfoWindow: presents a time-limited location (its name, text,
// picture and countdown) and can fly the map camera to it. It does not
// pause the game.
//
// ShowWithInfo: while the tutorial overlay shows, nothing is shown (the
// window is destroyed unshown, so the window manager forgets it). Otherwise it shows, follows its show and close
// buttons, keeps the record and fills the name (upper case), the text, the
// picture and the countdown view (its object active exactly when the
// record's timer runs). The show button hides the window, then flies the
// camera to the location relative to the home location with
// cameraZoomInfo; a close button hides it. Hide leaves the buttons after
// the base hide. The window hides itself as soon as the tutorial overlay
// turns on.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "world_map/model/camera_zoom_info.hpp"
#include "world_map/model/temp_location_window_info.hpp"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace UI {
class CustomButton;
}

namespace WorldMap {

class TimeLimitedLocationView;

class TempLocationInfoWindow : public UI::BaseWindowWithInfo<TempLocationWindowInfo> {
public:
    Engine::Ref<TimeLimitedLocationView> timeLimitedLocationView;
    Engine::Ref<Engine::UI::Text> labelText;
    Engine::Ref<Engine::UI::Text> additionalInfoText;
    Engine::Ref<Engine::UI::Image> locationImage;
    Engine::Ref<UI::CustomButton> showButton;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;
    CameraZoomInfo cameraZoomInfo;
    LocationType locationTypeForTest = LocationType::None;

    bool ShouldDisableUpdate() const override { return false; }
    void ShowWithInfo(std::shared_ptr<TempLocationWindowInfo> info) override;
    void Hide(Callback onComplete = nullptr, bool shouldDestroy = true) override;
    void Awake() override;
    void OnDestroy() override;

    // The developer tools' check: flies the camera to locationTypeForTest.
    void TestZoomToLocation();

    BOOST_DESCRIBE_CLASS(TempLocationInfoWindow, (UI::BaseWindowWithInfo<TempLocationWindowInfo>),
                         (timeLimitedLocationView, labelText, additionalInfoText, locationImage, showButton,
                          closeButtons, cameraZoomInfo, locationTypeForTest),
                         (), ())

private:
    void ShowButton_OnClick();
    void DetachButtons();

    std::shared_ptr<TempLocationWindowInfo> tempLocationWindowInfo;
    std::vector<Engine::Subscription> buttonClicks;
    Engine::Subscription blackoutActivated;
};

}  // namespace WorldMap
