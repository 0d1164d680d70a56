#pragma once
// ChangeWeaponState: the total layer's state while a unit changes its
// weapon, made for one change. It plays "ChangeWeapon" and calls
// weaponChanged once, at normalized time 0.9 of it, or when the animator
// left that state after it played, or at the first update when the layer
// lacks it (logged).
#include <functional>

#include "units/animation_state.hpp"

namespace Units {

class ChangeWeaponState final : public AnimationState {
public:
    ChangeWeaponState(const AnimationStateData& stateData, std::function<void()> weaponChanged);

    Units::AnimationType AnimationType() const override { return Units::AnimationType::ChangingWeapon; }
    void EnterState() override;

private:
    void InvokeWeaponChanged();

    ChangeWeaponStateInfo changeWeaponInfo;
    std::function<void()> weaponChanged;
};

}  // namespace Units
