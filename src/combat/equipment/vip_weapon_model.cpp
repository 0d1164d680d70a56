/*
 * Stores the state and the timers that the VIP weapon controller drives, and presents the weapon
 * timer as an item's durability, which reads 0 once the timer is gone.
 */
#include "combat/equipment/vip_weapon_model.hpp"

#include <algorithm>

namespace Combat {

VipWeaponModel::VipWeaponModel()
    : reloadTimer_(std::make_shared<Core::BackwardTimer>(true, true)),
      weaponTimer_(std::make_shared<Core::BackwardTimer>(true, true)) {}

void VipWeaponModel::SetState(VipWeaponState state) {
    if (state == state_) return;
    // Written before the event, so a listener that asks State gets the new value.
    state_ = state;
    OnStateChanged.Raise(state);
}

WeaponTimeDurability::WeaponTimeDurability(std::shared_ptr<Core::BackwardTimer> timer) : timer_(timer) {
    if (timer != nullptr) timer->AddPeriodCallback(1.0f, Engine::Action<float>(this, &WeaponTimeDurability::OnPeriod));
}

WeaponTimeDurability::~WeaponTimeDurability() { Dispose(); }

float WeaponTimeDurability::LeftTime() const {
    const auto timer = timer_.lock();
    return timer != nullptr ? timer->LeftTime() : 0.0f;
}

float WeaponTimeDurability::Durability() const {
    const auto timer = timer_.lock();
    // The negated test also catches a NaN target. A factor of 0.25 gives a durability of 0.75.
    if (timer == nullptr || !(timer->Target() > 0)) return 0.0f;
    return std::clamp(1.0f - timer->Factor(), 0.0f, 1.0f);
}

void WeaponTimeDurability::Dispose() {
    if (const auto timer = timer_.lock())
        timer->RemovePeriodCallback(Engine::Action<float>(this, &WeaponTimeDurability::OnPeriod));
    timer_.reset();
}

void WeaponTimeDurability::OnPeriod(float /*value*/) { onDurabilityChanged_.Raise(Durability()); }

}  // namespace Combat
