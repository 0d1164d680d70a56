/*
 * Runs a throw as a chain: Fire records the damage and the target, Release arms the trigger, Send
 * detaches the weapon and restarts the flight tween, FlightStep moves it, and ReturnToHand undoes
 * what Send changed. One value tween is reused for each flight, with its end value set to the new
 * distance. Send saves the parent and local pose that ReturnToHand needs, so the two must stay in
 * step. Tween callbacks reach the component through a life handle, and methods that call out hold
 * a Ref to themselves and stop if the component is gone.
 */
#include "combat/weapon_components/boomerang_throw_component.hpp"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/weapon.hpp"
#include "combat/weapon_components/weapon_trigger_damage_component.hpp"
#include "core/geometry/bezier_curve_helper.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_unit.hpp"

namespace Combat {
namespace {

// Ignores height: from (1, 2, 3) to (4, 9, 7) the offset is (3, 4), so the result is 5.
float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 d(b.x - a.x, b.z - a.z);
    return glm::length(d);
}

}  // namespace

void BoomerangThrowComponent::OnCreated() {
    WeaponBaseThrowComponent::OnCreated();
    // A speed of 0 or less builds no flight: the equip reports it.
    if (!(flyAnimationInfo.Duration() > 0)) return;
    // The callbacks capture this handle instead of the component, so a tween step that runs after
    // the component is gone finds null and does nothing.
    const Engine::LifeHandle<WeaponBaseThrowComponent> handle = Handle();
    tween = Engine::TweenTo<float>([] { return 0.0f; },
                                   [handle](const float& value) {
                                       if (WeaponBaseThrowComponent* self = handle.Get())
                                           static_cast<BoomerangThrowComponent*>(self)->FlightStep(value);
                                   },
                                   endValue, flyAnimationInfo.Duration());
    flyAnimationInfo.Setup(tween, gameObject());
    tween->SetSpeedBased();
    // Send restarts this same tween for the next throw, so it has to survive its own completion.
    tween->SetAutoKill(false);
    tween->Rewind();
}

void BoomerangThrowComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseThrowComponent::Equip(unit);
    if (unit != nullptr) animationUnitComponent = unit->GetAnimationUnitComponent();
    // No tween here means OnCreated found no usable duration; Fire then returns at its first
    // check.
    if (!tween)
        Engine::Log::Error("Content error: the boomerang " + TemplateName() +
                           " has a flight speed of 0 or less: it throws nothing");
}

AttackDamageInfo BoomerangThrowComponent::GetAttackDamage() {
    AttackDamageInfo info = WeaponBaseThrowComponent::GetAttackDamage();
    info.AnimationAttackType = Units::AnimationAttackType::FirstHit;
    return info;
}

void BoomerangThrowComponent::Fire(bool isDeathAttack) {
    // None without a flight speed; never a second throw while one flies.
    if (!tween || IsFlying()) return;
    SetCurrentDamageInfo(GetAttackDamage());
    // The animation call runs code outside this class that may destroy the component, so members
    // are touched again only after this Ref is checked.
    Engine::Ref<BoomerangThrowComponent> self(this);
    if (Units::BaseUnit* unit = shooter.Get()) unit->PlayAttackAnimation(Units::AnimationAttackType::FirstHit, 1);
    if (!self) return;
    Units::BaseObject* target = LiveTarget();
    shootTo = target != nullptr ? target->transform() : nullptr;
    // Taken before the release, while the weapon is still under the hand; ReturnToHand puts these
    // angles back once it is reparented.
    initialBaseRotation = transform()->localEulerAngles();
    StartRelease([isDeathAttack](WeaponBaseThrowComponent& component) {
        static_cast<BoomerangThrowComponent&>(component).Release(isDeathAttack);
    });
}

// Each outside call may end the component, hence the checks between the steps. The trigger is
// armed before Send, so contacts count from the start of the flight.
void BoomerangThrowComponent::Release(bool isDeathAttack) {
    Engine::Ref<BoomerangThrowComponent> self(this);
    if (Weapon* w = weapon.Get()) {
        w->Shot(isDeathAttack);
        if (!self) return;
    }
    if (WeaponTriggerDamageComponent* trigger = weaponTriggerDamageComponent.Get()) {
        ArmDamage(*trigger, false, [](WeaponBaseThrowComponent& thrower, const std::vector<HitInfo>& hits) {
            static_cast<BoomerangThrowComponent&>(thrower).Weapon_OnHit(hits);
        });
    }
    TryEnableTrail(true, -1);
    if (!self) return;
    Send();
}

void BoomerangThrowComponent::Send() {
    Engine::Transform* own = transform();
    // The parent and the local position must be read before SetParent below, because afterwards
    // they no longer describe the place in the hand.
    shotedParent = own->parent();
    shotedLocalPosition = own->localPosition();
    if (Engine::Transform* part = rotatePart.Get()) shotedRotatePartRotation = part->localEulerAngles();
    startGlobalPosition = own->position();
    const Engine::Transform* target = shootTo.Get();
    // Without a target the end equals the start, so the distance becomes 0 and FlightStep uses a
    // factor of 1.
    targetGlobalPosition = target != nullptr ? target->position() : startGlobalPosition;
    targetGlobalPosition.y = startGlobalPosition.y;
    own->SetParent(nullptr, true);

    if (upwardTween) upwardTween->Kill();
    upwardTween.reset();
    if (shouldRotateUpwardOnThrow) {
        rotateTransforms.clear();
        // Dead entries are dropped, and each live part's rotation is kept both as the start of the
        // turn and as the value ReturnToHand restores.
        for (const Engine::Ref<Engine::Transform>& listed : throwUpwardsResetTransforms)
            if (Engine::Transform* point = listed.Get()) rotateTransforms.push_back({listed, point->localRotation()});
        const Engine::LifeHandle<WeaponBaseThrowComponent> handle = Handle();
        auto turn = Engine::TweenTo<float>(
            [] { return 0.0f; },
            [handle](const float& value) {
                auto* self = static_cast<BoomerangThrowComponent*>(handle.Get());
                if (self == nullptr) return;
                // glm takes w first, so (1, 0, 0, 0) is the identity: at 0 a part has its saved
                // rotation, at 1 it is aligned with its parent.
                for (const RotateTransform& entry : self->rotateTransforms)
                    if (Engine::Transform* point = entry.point.Get())
                        point->SetLocalRotation(
                            glm::slerp(entry.initialLocalRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), value));
            },
            1.0f, throwUpwardRotationAnimationInfo.Duration());
        upwardTween = throwUpwardRotationAnimationInfo.Setup(turn, gameObject());
    }

    if (infinityRotateTween) infinityRotateTween->Kill();
    infinityRotateTween.reset();
    if (Engine::Transform* part = rotatePart.Get()) {
        infinityRotateTween =
            rotateAnimationInfo.Setup(Engine::TweenLocalRotateEndless(*part, glm::vec3(0.0f, 1.0f, 0.0f),
                                                                      360.0f * static_cast<float>(rotationDirection),
                                                                      rotateAnimationInfo.Duration()),
                                      gameObject());
        // Every loop turns at the same rate, whatever ease the settings name.
        infinityRotateTween->SetEase(Engine::Ease::Linear);
    }

    // The distance is fixed at the throw and sets the flight time: 5 units at a speed of 10 take
    // half a second. A target that moves later bends the path but does not change this time.
    endValue = HorizontalDistance(startGlobalPosition, targetGlobalPosition);
    tween->ChangeEndValue(endValue);
    const Engine::LifeHandle<WeaponBaseThrowComponent> handle = Handle();
    tween->OnComplete([handle] {
        if (WeaponBaseThrowComponent* self = handle.Get()) static_cast<BoomerangThrowComponent*>(self)->ReturnToHand();
    });
    // The state goes from None to False here, to True when the second animation is played, and
    // back to None in the hand.
    isBoomerangReturnBack = Core::BoolEnum::False;
    // No new throw, and no growth of the wait, while it flies.
    Unregister();
    tween->Restart();
}

void BoomerangThrowComponent::FlightStep(float value) {
    // A zero distance would divide by zero, so it counts as a finished flight. Otherwise a value
    // of 8 out of 10 gives 0.8, which passes the default threshold of 0.7.
    const float factor = endValue > 0 ? value / endValue : 1.0f;
    transform()->SetPosition(GetPosition(factor));
    // Only the False state lets the animation through, so later steps past the threshold do not
    // replay it.
    if (isBoomerangReturnBack != Core::BoolEnum::False || factor < returnBackAnimationEnableFactor) return;
    if (!animationUnitComponent) return;
    isBoomerangReturnBack = Core::BoolEnum::True;
    if (Units::BaseUnit* unit = shooter.Get()) unit->PlayAttackAnimation(Units::AnimationAttackType::SecondHit, 1);
}

// With the hand at the origin, the target at (0, 0, 10) and a flexibility of 2, side is (-2, 0, 0)
// and the points are the origin, (2, 0, 10), (0, 0, 20), (-2, 0, 10) and the origin. Halfway
// along, the curve is at z = 12.5, a little past the target. The side points make the way out and
// the way back bow to opposite sides.
glm::vec3 BoomerangThrowComponent::GetPosition(float factor) const {
    const Engine::Transform* hand = shotedParent.Get();
    const Engine::Transform* target = shootTo.Get();
    if (hand == nullptr || target == nullptr) return transform()->position();
    const glm::vec3 h = hand->TransformPoint(shotedLocalPosition);
    glm::vec3 t = target->position();
    t.y = startGlobalPosition.y;
    const glm::vec3 d = t - h;
    const float length = glm::length(d);
    // When the hand and target points nearly coincide there is no direction to normalise; a zero
    // vector avoids the division and removes the sideways bend.
    const glm::vec3 n = length > 0.00001f ? d / length : glm::vec3(0.0f);
    const glm::vec3 side = curveFlexibility * glm::cross(n, glm::vec3(0.0f, 1.0f, 0.0f));
    const std::array<glm::vec3, 5> points = {h, t - side, t + d, t + side, h};
    return Core::BezierCurveHelper::GetBezierPositionForTime(std::min(factor, 1.0f), points);
}

void BoomerangThrowComponent::ReturnToHand() {
    Engine::Ref<BoomerangThrowComponent> self(this);
    if (infinityRotateTween) infinityRotateTween->Kill();
    infinityRotateTween.reset();
    TryEnableTrail(false, -1);
    if (!self) return;
    if (WeaponTriggerDamageComponent* trigger = weaponTriggerDamageComponent.Get()) trigger->Disable();
    Engine::Transform* own = transform();
    if (Engine::Transform* hand = shotedParent.Get()) {
        // The parent comes first, since the local position and the local angles set below are
        // relative to it.
        own->SetParent(hand, false);
        own->SetLocalPosition(shotedLocalPosition);
    }
    for (const RotateTransform& entry : rotateTransforms)
        if (Engine::Transform* point = entry.point.Get()) point->SetLocalRotation(entry.initialLocalRotation);
    // An upward turn that is still running reads this list at each step, so emptying it after the
    // restore keeps that tween from turning the parts again.
    rotateTransforms.clear();
    if (Engine::Transform* part = rotatePart.Get()) part->SetLocalEulerAngles(shotedRotatePartRotation);
    own->SetLocalEulerAngles(initialBaseRotation);
    isBoomerangReturnBack = Core::BoolEnum::None;
    // A weapon unequipped in flight, or one whose shooter is gone, still lands but does not rejoin
    // the attack loop.
    if (isEquipped && shooter) Register();
}

void BoomerangThrowComponent::Weapon_OnHit(const std::vector<HitInfo>& hits) {
    if (hits.empty()) return;
    // The counter goes on growing over the whole flight.
    if (ReportDamagingHits(hits, true) && currentBulletsCount < 1) SwitchWeapon(Units::WeaponSwitchType::Destroy);
}

// Resetting each pointer makes a second call harmless, which matters because both destruction
// paths come here. With the flight tween gone, Fire also refuses any further throw.
void BoomerangThrowComponent::KillTweens() {
    if (infinityRotateTween) infinityRotateTween->Kill();
    if (upwardTween) upwardTween->Kill();
    if (tween) tween->Kill();
    if (releaseCall) releaseCall->Kill();
    infinityRotateTween.reset();
    upwardTween.reset();
    tween.reset();
    releaseCall.reset();
}

void BoomerangThrowComponent::Weapon_OnDestroy(Weapon* destroyed) {
    WeaponBaseThrowComponent::Weapon_OnDestroy(destroyed);
    KillTweens();
}

void BoomerangThrowComponent::OnObjectDestroyed() {
    KillTweens();
    WeaponBaseThrowComponent::OnObjectDestroyed();
}

}  // namespace Combat
