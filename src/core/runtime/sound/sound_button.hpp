#pragma once
// SoundButton: plays clickSound on each click of the toolkit button of its
// object, from its creation to its destruction. An empty key plays nothing;
// so does a click before the sound manager is known (it is injected when
// the button is created).
#include <boost/describe/class.hpp>

#include "core/sound/sound_key.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Button;
}

namespace Core::Sounds {

class SoundButton : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    FYRNCommon::SoundManager::SoundKey clickSound;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(SoundButton, (), (clickSound), (), ())

private:
    void Button_OnClick();

    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
};

}  // namespace Core::Sounds
