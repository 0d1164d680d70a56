#pragma once
// UiBulletsView: the attacks left of connectedUnit's weapon. On a weapon
// change it stops following the old weapon's attacks; for no weapon or one
// that wastes nothing (canWasteBullets off) it hides at once; otherwise,
// 0.2 s later on real time (the newest change wins), it follows the new
// attack component's OnFired, shows its attacks left and shows itself.
// Every fired event sets the text to the attacks left it reports. Show and
// Hide play showHideAnimation (not immediate, forced).
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "units/model/animation_type.hpp"

namespace Combat {
class BaseAttackComponent;
}
namespace Units {
class BaseUnit;
class IWeapon;
}  // namespace Units

namespace Behaviour {

class UiBulletsView : public Engine::Behaviour {
public:
    static constexpr float kShowDelay = 0.2f;

    Engine::Ref<UI::BaseAnimation> showHideAnimation;
    Engine::Ref<Engine::UI::Text> bulletsText;
    Engine::Ref<Units::BaseUnit> connectedUnit;

    void Show();
    void Hide();

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UiBulletsView, (), (showHideAnimation, bulletsText, connectedUnit), (), ())

private:
    void WeaponChanged(Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon, Units::AnimationType animationType,
                       bool isWithState);
    void BulletsFired(float damage, int bulletsLeft);
    void StopFollowingAttack();
    void SetCount(int count);

    Engine::Ref<Units::BaseUnit> subscribedUnit;
    Engine::Ref<Combat::BaseAttackComponent> followedAttack;
    Engine::TweenPtr showDelay;
};

}  // namespace Behaviour
