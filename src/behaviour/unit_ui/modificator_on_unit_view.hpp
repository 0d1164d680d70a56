#pragma once
// ModificatorOnUnitView: one status icon (burning, bleeding, shock, stun) in
// a unit's icon group, with a timer fill. Show and Hide play its animation
// (not immediate, forced); Hide calls back when the hide has ended (at once
// without an animation). It counts as shown by its animation's state, or,
// without one, always.
#include <boost/describe/class.hpp>
#include <functional>

#include "combat/model/i_modificator_on_unit_info.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "ui/animations/base_animation.hpp"

namespace Behaviour {

class ModificatorOnUnitView : public Engine::Behaviour, public Combat::IModificatorIconView {
public:
    Engine::Ref<UI::BaseAnimation> showHideAnimation;
    Engine::Ref<Engine::UI::Image> iconImage;
    Engine::Ref<Engine::UI::Image> timerImage;

    void SetIcon(Engine::Sprite* sprite);
    void Show();
    void Hide(std::function<void()> callback);
    void SetTimerFillAmount(float fillAmount) override;
    bool IsShown() const;

    BOOST_DESCRIBE_CLASS(ModificatorOnUnitView, (), (showHideAnimation, iconImage, timerImage), (), ())
};

}  // namespace Behaviour
