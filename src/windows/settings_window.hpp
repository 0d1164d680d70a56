#pragma once
// SettingsWindow: the settings window, opened without an info record by
// the settings buttons of the HUD overlay and of the world map's HUD
// (WindowManager::ShowWindow). It pauses the game while it is open.
//
// Creation hook, in order:
// 1. the base hook; every close button's click goes to the close handler;
// 2. the link buttons are made from their templates, each into the next
//    free place (buttons 1 and 2 into buttonsContainer1, 3 and 4 into
//    buttonsContainer2, the rest into buttonsContainer3): the support button
//    (its own component opens the support page), the community chat button
//    (its click opens the build's "Discord" social page; a build without one
//    says so in one warning), the
//    withdraw-consent button only when ApiService::IsNeedShowGdpr (its own
//    component revokes the consent), and the rate-us button only while
//    GeneralSavings::WasOnRateUsUrl is false;
// 3. every object of soundSettingsContainers is active exactly when the
//    remote sounds switch (AbTestController::IsSoundsEnabled) is on;
// 4. buttonsContainer1 is activated, buttonsContainer2 is active with more
//    than 2 buttons and buttonsContainer3 with more than 4.
// The rate-us button saves WasOnRateUsUrl, is destroyed, the count drops by
// one and the containers are updated again (the other buttons keep their
// places), then the game's store page opens. A close button locks every
// close button, then the window hides and is destroyed.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/windows/base_window.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace UI {
class CustomButton;
}

namespace Windows {

class SettingsWindow : public UI::BaseWindow {
public:
    static constexpr int MAX_BUTTONS_COUNT_IN_CONTAINER = 2;

    bool ShouldDisableUpdate() const override { return true; }
    void Awake() override;
    void OnDestroy() override;

    int ButtonsCount() const { return buttonsCount; }

    BOOST_DESCRIBE_CLASS(SettingsWindow, (UI::BaseWindow), (), (),
                         (closeButtons, soundSettingsContainers, buttonsContainer1, buttonsContainer2,
                          buttonsContainer3, supportButtonTemplate, discordButtonTemplate,
                          withDrawConsentButtonTemplate, rateUsButtonTemplate))

private:
    // Makes a link button from its template in the next free place.
    UI::CustomButton* AddButton(const Engine::Ref<UI::CustomButton>& buttonTemplate);
    void UpdateContainers();
    void CloseButton_OnClick(UI::CustomButton* button);
    void RateUsButton_OnClick(UI::CustomButton* button);

    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;
    std::vector<Engine::Ref<Engine::GameObject>> soundSettingsContainers;
    Engine::Ref<Engine::Transform> buttonsContainer1;
    Engine::Ref<Engine::Transform> buttonsContainer2;
    Engine::Ref<Engine::Transform> buttonsContainer3;
    Engine::Ref<UI::CustomButton> supportButtonTemplate;
    Engine::Ref<UI::CustomButton> discordButtonTemplate;
    Engine::Ref<UI::CustomButton> withDrawConsentButtonTemplate;
    Engine::Ref<UI::CustomButton> rateUsButtonTemplate;

    int buttonsCount = 0;
    std::vector<Engine::Subscription> clicks;
};

}  // namespace Windows
