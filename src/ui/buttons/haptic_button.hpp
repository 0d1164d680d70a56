#pragma once
// HapticButton: plays hapticType through HapticsManager::Haptic on each
// click of the toolkit button of its object (the haptics switch and the
// minimum delay apply there).
#include <boost/describe/class.hpp>

#include "platform/device/haptics.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Button;
}

namespace UI {

class HapticButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(HapticButton, (), (), (), (hapticType))

protected:
    Engine::HapticPresetType hapticType = Engine::HapticPresetType::Selection;

private:
    void Button_OnClick();

    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace UI
