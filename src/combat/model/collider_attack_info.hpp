#pragma once
// ColliderAttackInfo: one swing that a melee attack hands to the weapon's
// collider sweep: its animation (None: no swing), the damage evaluated for
// each collider found, whether it is critical, the damage window in the
// attack clip's normalized time, and its callbacks: one per collider
// damaged, one with the hits of a pass that damaged something, one when the
// window closes. preHitCallback travels with the swing for the attack's
// own use; the sweep does not call it.
#include <functional>
#include <vector>

#include "combat/model/hit_info.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Combat {

struct ColliderAttackInfo {
    Units::AnimationAttackType animationAttackType = Units::AnimationAttackType::None;
    std::function<void(Engine::Collider*)> hitAnyCallback;
    std::function<int()> hitDamage;
    bool isCritical = false;
    std::function<void(Engine::Transform*, const Units::DamageableInfo&)> preHitCallback;
    std::function<void(const std::vector<HitInfo>&)> hitCallback;
    std::function<void()> endedCallback;
    float startNormalizedTimeForAttack = 0;
    float endNormalizedTimeForAttack = 1;

    bool IsSwing() const { return animationAttackType != Units::AnimationAttackType::None; }
};

}  // namespace Combat
