/*
 * Plays the weapon change animation on entry and ties the weaponChanged callback to its progress,
 * with InvokeOnce keeping the callback to a single call.
 */
#include "units/change_weapon_state.hpp"

#include "units/model/animator_state_names.hpp"
#include "units/model/invoke_once.hpp"

namespace Units {
namespace {
constexpr int kChangeWeaponHash = AnimatorStateNames::Hash(AnimatorStateNames::ChangeWeapon);
}  // namespace

ChangeWeaponState::ChangeWeaponState(const AnimationStateData& stateData, std::function<void()> weaponChanged)
    : AnimationState(stateData),
      changeWeaponInfo(stateData.statesInfo.changeWeaponStateInfo),
      weaponChanged(std::move(weaponChanged)) {}

void ChangeWeaponState::EnterState() {
    AnimationState::EnterState();
    if (CheckHasState(kChangeWeaponHash, AnimatorStateNames::ChangeWeapon))
        PlayAnimation(kChangeWeaponHash, changeWeaponInfo.changeWeaponTransitionInfo, 0.0f);
    // Registered even when the layer lacks the state, so weaponChanged still arrives and the
    // weapon change does not wait for an animation that never plays.
    AddCompletionCallback(
        kChangeWeaponHash, [this] { InvokeWeaponChanged(); },
        AnimationClipUpdater::NORMALIZED_TIME_FOR_COMPLETE_ANIMATION);
}

void ChangeWeaponState::InvokeWeaponChanged() { InvokeOnce(weaponChanged); }

}  // namespace Units
