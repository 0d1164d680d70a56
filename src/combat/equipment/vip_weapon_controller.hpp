#pragma once
// VipWeaponController: the VIP weapon, one of the VIP module's controllers.
// A VIP player takes the weapon ("vipWeaponKey" of "vip_remote_info") at
// the VIP weapon place; it stays for "weaponDuration" and is then removed
// from the weapon slots and every storage; the next one can be taken once
// "vipWeaponReloadTime", counted from the saved take time, has passed. The
// take time is an absolute date-time, so the cycle goes on while the game
// is closed; the timers trust the device clock (a clock moved forward
// shortens the reload).
//
// The state is recalculated from the saved take time T at start, when VIP
// comes back, and when the weapon timer ends:
//   VIP not available by remote  -> VipNotActive, weapon removed;
//   reload over (T + R <= now)   -> Reloaded;
//   weapon period not over       -> ReloadingWithWeapon, both timers run;
//   otherwise                    -> ReloadingWithoutWeapon, the reload runs;
// and the weapon is removed everywhere when the new state is not
// ReloadingWithWeapon and this is the start or the weapon was held.
//
// While VIP is available the weapon item's durability is the share of its
// period left, its maximum the period in minutes ("min"), it stays with the
// player at death, and it may be equipped only while its period runs and no
// copy is in the weapon slots.
#include <memory>
#include <string>
#include <string_view>

#include "combat/equipment/vip_weapon_model.hpp"
#include "offers/model/vip_controller.hpp"

namespace Combat {

class VipWeaponController : public Vip::VipController {
public:
    static constexpr const char* MIN_POSTFIX = "min";
    static constexpr const char* VIP_WEAPON_TAKE = "vip_weapon_take";
    static constexpr const char* VIP_WEAPON_ENDED_ANALYTIC_PLACEMENT = "vip_weapon_ended";

    ~VipWeaponController() override;

    std::string_view Area() const override { return "weapon"; }
    void OnInitialized(Vip::VipModel& model) override;
    bool HandlesActivity() const override { return true; }
    void OnVipActivityChanged(bool isVipActive) override;
    void Dispose() override;

    // The containers can take the weapon, or the weapon slots are not full.
    bool CanTakeVipWeapon() const;
    // Gives the weapon when the state is Reloaded; false, with nothing
    // moved, otherwise or when full slots and full containers leave no room.
    bool TryApplyVipWeapon();
    VipWeaponModel* WeaponModel() const { return weaponModel_.get(); }

private:
    void Recalculate(bool isFromInitialize);
    void WeaponInPlayer(float allDuration, float leftDuration, float allReload, float leftReload);
    void WeaponOutOfPlayer(float allReload, float leftReload);
    void Reloading(float allReload, float leftReload);
    void OnReloadEnded();
    void OnWeaponEnded();
    void RemoveWeaponEverywhere();
    bool EquipCondition() const;
    void SetTakeTimeToMinimum();
    const std::string& WeaponKey() const;
    float ReloadSeconds() const;
    float DurationSeconds() const;
    void Register();
    void Unregister();

    Vip::VipModel* vipModel_ = nullptr;
    std::unique_ptr<VipWeaponModel> weaponModel_;
    bool shouldCheckEquipCondition_ = true;
    std::string registeredKey_;
};

}  // namespace Combat
