#pragma once
// BoomerangThrowComponent: the attack of a weapon that flies out to its
// target on a curve, spins, cuts every unit it passes and comes back to
// the hand. It counts throws as every thrown weapon does: each damaging
// contact spends one, and the weapon is removed (Destroy) when none is
// left, in the air too.
//
// The flight tween is built once, when the component is created: a float
// tween from 0 to endValue, speed-based at flyAnimationInfo's duration
// (world units per second of the horizontal start-to-target distance),
// never killed on completion, rewound to wait. A flight speed of 0 or less
// builds none: the boomerang throws nothing and logs one content error at
// each equip.
//
// Fire: the record (FirstHit animation even when critical), the shooter's
// FirstHit animation, the target's transform (shootTo) and the component's
// local Euler angles kept; the release after throwDelay (a delayed call
// linked to the object, no second look at the target): the weapon's shot,
// the trigger damage component armed (no destroy after the hit), the
// trails on, then the sending: the hand (the parent), the local position,
// the spinning part's rotation, the start and the target (at the start's
// height) kept; the weapon detached; the listed parts turned upright over
// throwUpwardRotationAnimationInfo (when shouldRotateUpwardOnThrow); the
// spinning part turned endlessly about its local up axis by
// 360 x rotationDirection a loop, at rotateAnimationInfo's duration in
// degrees per second; the flight tween retargeted to the horizontal
// distance and restarted. While it flies the attack loop is off: no new
// throw, and the wait does not grow.
//
// The path at factor f = value / endValue (capped at 1): the Bezier curve
// of H, T - s, T + d, T + s, H, with H the hand's live position, T the
// target's live position at the start's height, d = T - H and
// s = curveFlexibility x (d normalised x up). When the hand or the
// target is gone the weapon hangs where it is until the flight time ends.
// The first flight step at f >= returnBackAnimationEnableFactor plays the
// shooter's SecondHit animation, once a flight.
//
// The return (the flight's completion): the spin killed, trails off, the
// trigger off; the weapon back under the hand at its local position (it
// stays where it is when the hand is gone), the parts' rotations back; the
// attack loop on again while equipped.
//
// Contact (the trigger's hit list): modificators on every hit; when a hit
// took damage the weapon reports the hit, spends a throw (unless it cannot
// waste bullets) and reports the fire and the damage with the multi-target
// counter kept across them, so ranks grow over the whole flight.
//
// The weapon destroyed (in the air too) kills the spin, the flight and the
// release; nothing calls into the component afterwards.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "combat/weapon_components/weapon_base_throw_component.hpp"
#include "core/settings/bool_enum.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/value_tween.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Units {
class AnimationUnitComponent;
}

namespace Combat {

class WeaponTriggerDamageComponent;

class BoomerangThrowComponent : public WeaponBaseThrowComponent {
public:
    struct RotateTransform {
        Engine::Ref<Engine::Transform> point;
        glm::quat initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    Engine::Ref<WeaponTriggerDamageComponent> weaponTriggerDamageComponent;
    UI::TweenAnimationInfo flyAnimationInfo;
    UI::TweenAnimationInfo rotateAnimationInfo;
    int rotationDirection = 1;
    Engine::Ref<Engine::Transform> rotatePart;
    float curveFlexibility = 0;
    float returnBackAnimationEnableFactor = 0.7f;
    bool shouldRotateUpwardOnThrow = false;
    UI::TweenAnimationInfo throwUpwardRotationAnimationInfo;
    std::vector<Engine::Ref<Engine::Transform>> throwUpwardsResetTransforms;

    void OnCreated() override;
    void Fire(bool isDeathAttack) override;
    AttackDamageInfo GetAttackDamage() override;
    void Equip(Units::BaseUnit* unit) override;
    void Weapon_OnDestroy(Weapon* weapon) override;
    void OnObjectDestroyed() override;

    // The point of the flight path at a share of the flight.
    glm::vec3 GetPosition(float factor) const;
    void Weapon_OnHit(const std::vector<HitInfo>& hits);

    bool IsFlying() const { return tween && tween->IsPlaying(); }
    Core::BoolEnum IsBoomerangReturnBack() const { return isBoomerangReturnBack; }
    float EndValue() const { return endValue; }
    const Engine::ValueTweenPtr<float>& FlightTween() const { return tween; }

    BOOST_DESCRIBE_CLASS(BoomerangThrowComponent, (WeaponBaseThrowComponent),
                         (weaponTriggerDamageComponent, flyAnimationInfo, rotateAnimationInfo, rotationDirection,
                          rotatePart, curveFlexibility, returnBackAnimationEnableFactor, shouldRotateUpwardOnThrow,
                          throwUpwardRotationAnimationInfo, throwUpwardsResetTransforms),
                         (), ())

private:
    void Release(bool isDeathAttack);
    void Send();
    void FlightStep(float value);
    void ReturnToHand();
    void KillTweens();

    std::vector<RotateTransform> rotateTransforms;
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    Engine::Ref<Engine::Transform> shootTo;
    Engine::Ref<Engine::Transform> shotedParent;
    glm::vec3 initialBaseRotation{0.0f};
    glm::vec3 shotedLocalPosition{0.0f};
    glm::vec3 shotedRotatePartRotation{0.0f};
    glm::vec3 startGlobalPosition{0.0f};
    glm::vec3 targetGlobalPosition{0.0f};
    float endValue = 1;
    Engine::TweenPtr infinityRotateTween;
    Engine::TweenPtr upwardTween;
    Engine::ValueTweenPtr<float> tween;
    Core::BoolEnum isBoomerangReturnBack = Core::BoolEnum::None;
};

}  // namespace Combat
