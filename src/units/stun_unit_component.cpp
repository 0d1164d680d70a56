/*
 * Stuns a unit on a random draw and ends the stun again. A successful draw blocks the attack, sets
 * the stunned flag, pushes the body and starts the flight animation. The end comes through the
 * exit clip's callback or directly from a kill, and both meet in DisableStunStatus, which takes
 * back the blocker and the flag. Initialize must run first, because it looks up the components
 * that both directions use.
 */
#include "units/stun_unit_component.hpp"

#include <algorithm>

#include "platform/physics/rigidbody.hpp"
#include "platform/time/time.hpp"
#include "platform/util/random.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_object.hpp"
#include "units/unit_weapon_component.hpp"

namespace Units {

void StunUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    unitWeaponComponent = model != nullptr ? model->GetUnitComponent<UnitWeaponComponent>() : nullptr;
    animationUnitComponent = model != nullptr ? model->GetUnitComponent<AnimationUnitComponent>() : nullptr;
}

Engine::Transform* StunUnitComponent::StunEffectTransform() const {
    BaseObject* unit = AttachedObject();
    UnitModel* model = unit != nullptr ? unit->GetUnitModel() : nullptr;
    return model != nullptr ? model->stunEffectTransform.Get() : nullptr;
}

bool StunUnitComponent::TryStunUnit() { return TryStunUnit(Engine::Random::value()); }

bool StunUnitComponent::TryStunUnit(float draw) {
    // Tested before anything is changed, so a failed draw leaves the unit as it was.
    if (draw > stunChance) return false;
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return false;
    if (UnitWeaponComponent* weapons = unitWeaponComponent.Get())
        if (IAttackComponent* attack = weapons->AttackComponent()) attack->AddShootBlocker(this);
    unit->SetIsStunned(true);
    // PushVelocityChange has already divided by the mass, so the mode must be the one that takes a
    // change of velocity.
    if (Engine::Rigidbody* body = unit->MainRigidbody())
        body->AddForce(PushVelocityChange(body->mass), Engine::ForceMode::VelocityChange);
    if (AnimationUnitComponent* animation = animationUnitComponent.Get())
        animation->PlayAnimation(AnimationType::StunFlyingEnterExit, nullptr, false);
    return true;
}

glm::vec3 StunUnitComponent::PushVelocityChange(float mass) const {
    // The force acts for one fixed step: dv = F dt / m, capped.
    const float step = Engine::Time::fixedDeltaTime();
    // With the default force, a step of 0.02 s and a mass of 80, this gives 1,000,000 × 0.02 / 80
    // = 250, which the clamp lowers to 10. A mass of 0 skips the division and gives no push.
    float speed = mass > 0 ? defaultStunForce * step / mass : 0.0f;
    speed = std::clamp(speed, 0.0f, kMaxPushSpeedChange);
    return -transform()->forward() * speed;
}

void StunUnitComponent::StopStunWithAnimation() {
    AnimationUnitComponent* animation = animationUnitComponent.Get();
    if (animation == nullptr) return;
    Engine::Ref<StunUnitComponent> self(this);
    // The flag is ignored on purpose of the rule that a stun must end: an exit clip that was cut
    // short still has to lift the blocker. The Ref covers a component that is gone by then.
    animation->ExitAnimationStateWithExitClip(AnimationType::StunFlyingEnterExit, [self](bool) {
        if (StunUnitComponent* stun = self.Get()) stun->DisableStunStatus();
    });
}

void StunUnitComponent::DisableStunStatus() {
    if (UnitWeaponComponent* weapons = unitWeaponComponent.Get())
        if (IAttackComponent* attack = weapons->AttackComponent()) attack->RemoveShootBlocker(this);
    if (BaseObject* unit = AttachedObject()) unit->SetIsStunned(false);
}

void StunUnitComponent::Kill(const std::string& killerName, const DamageableInfo& info) {
    UnitComponent<BaseObject>::Kill(killerName, info);
    BaseObject* unit = AttachedObject();
    // A dead unit does not wait for the exit clip.
    if (unit != nullptr && unit->IsStunned()) DisableStunStatus();
}

}  // namespace Units
