#pragma once
// VipWeaponModel: the VIP weapon's state and its two countdowns, which the
// VIP weapon place and its UI show. State changes raise OnStateChanged only
// when the value changes. Both timers check the clock (time spent away and
// device clock shifts are added) and run while the update loop is locked.
//
// WeaponTimeDurability: the durability of a held VIP weapon: the share of
// its period that is left (1 - the weapon timer's factor), raised once a
// second of the timer's value; LeftTime is the timer's time left. It holds
// the timer weakly, so it outlives the model safely.
#include <memory>

#include "combat/model/i_durability.hpp"
#include "combat/model/i_time_durability.hpp"
#include "combat/model/vip_weapon_state.hpp"
#include "core/timers/backward_timer.hpp"
#include "platform/events/event.hpp"

namespace Combat {

class VipWeaponModel {
public:
    VipWeaponModel();

    VipWeaponState State() const { return state_; }
    void SetState(VipWeaponState state);
    Engine::Event<VipWeaponState> OnStateChanged;

    Core::BackwardTimer& ReloadTimer() const { return *reloadTimer_; }
    Core::BackwardTimer& WeaponTimer() const { return *weaponTimer_; }
    const std::shared_ptr<Core::BackwardTimer>& SharedWeaponTimer() const { return weaponTimer_; }

private:
    VipWeaponState state_ = VipWeaponState::None;
    std::shared_ptr<Core::BackwardTimer> reloadTimer_;
    std::shared_ptr<Core::BackwardTimer> weaponTimer_;
};

class WeaponTimeDurability : public IDurability, public ITimeDurability {
public:
    explicit WeaponTimeDurability(std::shared_ptr<Core::BackwardTimer> timer);
    ~WeaponTimeDurability() override;

    float LeftTime() const override;
    Engine::Event<float>& OnDurabilityChanged() override { return onDurabilityChanged_; }
    float Durability() const override;
    void Dispose() override;

private:
    void OnPeriod(float value);

    std::weak_ptr<Core::BackwardTimer> timer_;
    Engine::Event<float> onDurabilityChanged_;
};

}  // namespace Combat
