#pragma once
// AnimationUnitComponent: drives the animator of a unit's model. This is
// its first form, with only what the unit root and the unit kinds call; the
// animation component's own work (its layers, states and parameters) builds
// the rest and moves it beside the animation states in units/animation/.
// Each call is recorded, so the lifecycle can be followed.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "units/animation/animation_attack_type.hpp"
#include "units/animation_type.hpp"
#include "units/core/unit_component.hpp"

namespace Units {

class BaseObject;
class IWeapon;
struct AttackAnimationClipUpdateInfo;

class AnimationUnitComponent : public UnitComponent<BaseObject> {
public:
    using AttackUpdated =
        std::function<void(const AttackAnimationClipUpdateInfo& main, const AttackAnimationClipUpdateInfo& transition)>;
    using AttackEnded = std::function<void()>;
    using AttackChanged = std::function<void()>;

    void PlayAttackAnimation(AnimationAttackType attackType, float attackSpeed, AttackUpdated onAnimationUpdated,
                             AttackEnded onAnimationExit, AttackChanged onAnimationChanged);
    void ChangeWeapon(IWeapon* newWeapon);
    void StopAttack();
    void BlockFightState(const void* id) { fightStateBlockers.insert(id); }
    void UnblockFightState(const void* id) { fightStateBlockers.erase(id); }

    bool IsFightStateBlocked() const { return !fightStateBlockers.empty(); }
    // What was asked, in order ("attack FirstHit", "weapon", "stop attack").
    const std::vector<std::string>& Calls() const { return calls; }

private:
    std::unordered_set<const void*> fightStateBlockers;
    std::vector<std::string> calls;
};

}  // namespace Units
