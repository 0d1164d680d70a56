#pragma once
// UnitWeaponComponent: the weapon in a unit's hand (priority 1, before
// health and the default components). It owns the unit's fist weapon and
// optional default weapon, equips the hand weapon on its socket, makes
// weapons of weapon items, reports picked-up and removed weapons to
// whoever keeps the unit's weapon slots (the holster), and disposes of the
// hand weapon at death.
//
//   UnitSpawned   fist (and default) weapon initialised for the unit type
//                 and started, shooter set; the start weapon (default, else
//                 fist) taken in hand.
//   ChangeWeapon  the old weapon unequipped and no longer followed; the new
//                 one followed (never twice), put on the socket, equipped;
//                 the stored default overriding data goes to the start
//                 weapon only, given data to any other weapon only; then
//                 the unit is told (BaseUnit::ChangeWeapon).
//   Kill          a melee hand weapon that does not attack on kill is
//                 dropped at once; any other waits for the body to start
//                 hiding (a unit without a death component keeps it).
//   DropWeapon    by the unit's DropWeaponType: Destroy destroys it, Drop
//                 drops it under the model and unequips it, None keeps it.
//
// GetCurrentOverridingData for a unit type the start weapon's attack has
// no settings for gives the all-defaults record and one log line.
//
// SetCurrentWeapon puts a weapon in the hand without the change protocol
// (for code that drives the unit without weapons of its own).
#include <boost/describe/class.hpp>
#include <memory>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/interface_ref.hpp"
#include "units/model/weapon_switch_type.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;
class BaseUnit;
class BaseCharacter;

class UnitWeaponComponent : public UnitComponent<BaseObject>,
                            public IBaseOverridableComponent<DefaultAttackWeaponOverridingData> {
public:
    // Authored: the bare hands (a FistWeapon), an optional default weapon
    // and the socket. The fist and default weapons are scene components
    // implementing IWeapon.
    Engine::Ref<Engine::Behaviour> fistWeapon;
    Engine::Ref<Engine::Behaviour> defaultWeapon;
    Engine::Ref<Engine::Transform> weaponRoot;

    // Off while the player interacts with an object or a super hit runs.
    bool CanPickWeapon = true;

    Engine::Event<IWeapon*> OnWeaponPicked;
    Engine::Event<IWeapon*, WeaponSwitchType> OnWeaponRemoved;
    Engine::Event<> OnDeathAttackStarted;

    ~UnitWeaponComponent() override;

    int Priority() const override { return 1; }
    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void UnitSpawned() override;
    void Respawn() override;
    void Kill(const std::string& killerName, const DamageableInfo& info) override;
    void OnDestroy() override;

    using IBaseOverridableComponent<DefaultAttackWeaponOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const DefaultAttackWeaponOverridingData& data) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;

    void ChangeWeapon(IWeapon* newWeapon, bool isWithState = true,
                      const Combat::IWeaponOverridingData* overridingData = nullptr);
    // A weapon of the item: a copy of its weapon template (the weapon item
    // store's data of the item's key) under this component, holding the
    // item, initialised for the unit type, not pickable, not dropped and not
    // equipped; none when the store gives no template for the key.
    IWeapon* CreateWeapon(const std::shared_ptr<Inventory::IBackpackItem>& backpackItem);
    void PickWeapon(IWeapon* weapon, bool isRewarded);
    void RemoveWeapon(IWeapon* weapon, WeaponSwitchType weaponSwitchType = WeaponSwitchType::Drop);
    void RemoveCurrentWeapon(WeaponSwitchType weaponSwitchType = WeaponSwitchType::Drop);
    void DropWeapon();
    void DisableWeaponPhysics();

    IWeapon* CurrentWeapon() const { return currentWeapon.Get(); }
    IWeapon* FistWeapon() const;
    IWeapon* DefaultWeapon() const;
    // The default weapon when set, else the fist weapon; or the one set by
    // SetStartWeapon.
    IWeapon* StartWeapon() const;
    IAttackComponent* AttackComponent() const {
        IWeapon* weapon = CurrentWeapon();
        return weapon != nullptr ? weapon->AttackComponent() : nullptr;
    }
    const DefaultAttackWeaponOverridingData* StoredOverridingData() const { return overridingData_.get(); }
    void SetCurrentWeapon(IWeapon* weapon) { currentWeapon = weapon; }
    void SetStartWeapon(IWeapon* weapon) { startWeapon = weapon; }

    BOOST_DESCRIBE_CLASS(UnitWeaponComponent, (), (fistWeapon, defaultWeapon, weaponRoot), (), ())

private:
    void FollowDeathAttack(IWeapon* weapon);
    void StopFollowingDeathAttack();
    void OnBodyStartHide();
    BaseUnit* Unit() const;

    InterfaceRef<IWeapon> currentWeapon;
    InterfaceRef<IWeapon> startWeapon;
    std::shared_ptr<DefaultAttackWeaponOverridingData> overridingData_;
    Engine::Subscription deathAttackSubscription_;
    Engine::Subscription startHideSubscription_;
};

}  // namespace Units
