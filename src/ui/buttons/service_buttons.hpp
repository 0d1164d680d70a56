#pragma once
// The buttons that reach the service facade, each beside a toolkit button:
// GdprSettingsButton revokes the privacy consent (ApiService::
// RevokeGdprConsent) on each click, SupportButton opens the support page
// (ApiService::OpenSupportPage), following its button from its first frame.
// Both use the facade installed at the click; without one a click does
// nothing.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Button;
}

namespace UI {

class GdprSettingsButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(GdprSettingsButton, (), (), (), ())

private:
    void Button_OnClick();

    Engine::Ref<Engine::UI::Button> button;
};

class SupportButton : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(SupportButton, (), (), (), ())

private:
    void Button_OnClick();

    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace UI
