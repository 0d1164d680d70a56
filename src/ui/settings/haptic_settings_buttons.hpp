#pragma once
// The haptics switches of the settings window, each beside a toolkit
// button whose clicks flip HapticsManager::IsHapticEnable (saved):
//
//   HapticSettingsButton shows the switch on the two-image switch of its
//     object (ChangeImageButtonComponent: the first image while haptics
//     are on), set when it is created; the switch flips its own images on
//     each click.
//   HapticSettingButton shows it on the object groups of its object
//     (ChangeSceneObjectsComponent: the first group while on), set when it
//     is created; the groups toggle on each click, and a click that turns
//     haptics on plays HapticSettings::EnableHapticsHaptic.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Button;
}

namespace UI {

class HapticSettingsButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(HapticSettingsButton, (), (), (), ())

private:
    void Button_OnClick();

    Engine::Ref<Engine::UI::Button> button;
};

class HapticSettingButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(HapticSettingButton, (), (), (), ())

private:
    void Button_OnClick();

    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace UI
