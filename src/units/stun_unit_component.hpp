#pragma once
// StunUnitComponent: what the stun modificator acts on. TryStunUnit stuns
// with stunChance (a draw in [0, 1] above the chance fails; a chance of 0
// still stuns on a draw of exactly 0): it blocks the hand weapon's attack,
// marks the unit stunned, pushes it back once (−forward × defaultStunForce
// as a force for one fixed step, the speed change it gives capped at
// kMaxPushSpeedChange) and plays the stun state on the total layer.
// StopStunWithAnimation leaves that state through its exit clip and then
// ends the stun (DisableStunStatus); without an animation component it does
// nothing. A kill ends a stun at once.
//
// The cap keeps the authored default (1,000,000, hundreds of metres per
// second for one step) from launching the body.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"
#include "units/unit_component.hpp"

namespace Engine {
class Transform;
}

namespace Units {

class AnimationUnitComponent;
class BaseObject;
class UnitWeaponComponent;

class StunUnitComponent : public UnitComponent<BaseObject> {
public:
    float stunChance = 1;
    float defaultStunForce = 1000000;
    // Units per second.
    static constexpr float kMaxPushSpeedChange = 10;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Kill(const std::string& killerName, const DamageableInfo& info) override;

    Engine::Transform* StunEffectTransform() const;
    bool TryStunUnit();
    // With the draw given (tests): the same as TryStunUnit.
    bool TryStunUnit(float draw);
    void StopStunWithAnimation();
    void DisableStunStatus();
    // The push's change of velocity for a body of that mass.
    glm::vec3 PushVelocityChange(float mass) const;

    BOOST_DESCRIBE_CLASS(StunUnitComponent, (), (stunChance, defaultStunForce), (), ())

private:
    Engine::Ref<UnitWeaponComponent> unitWeaponComponent;
    Engine::Ref<AnimationUnitComponent> animationUnitComponent;
};

}  // namespace Units
