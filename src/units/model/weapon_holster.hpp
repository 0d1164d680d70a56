#pragma once
// The weapon slots of a unit's holster. A holster holds at most one weapon
// and refers to it (the weapon's object belongs to the unit's tree; a
// destroyed weapon reads as none). A regular holster takes only weapons
// whose item is not crafted (a weapon without an item counts as not
// crafted), a crafted holster only crafted ones.
//
// ChangeHolderType: which holster becomes current when the current one is
// emptied.
#include <boost/describe/enum.hpp>

#include "inventory/model/i_backpack_item.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/interface_ref.hpp"

namespace Units {

enum class ChangeHolderType : int {
    None = 0,
    AnyFilled = 1,
    Fist = 2,
    AnyFilledCrafted = 3,
    NonCrafterFirst = 4,
    CraftedFirst = 5
};
BOOST_DESCRIBE_ENUM(ChangeHolderType, None, AnyFilled, Fist, AnyFilledCrafted, NonCrafterFirst, CraftedFirst)

// Whether the weapon's item is crafted.
inline bool IsCraftedWeapon(IWeapon* weapon) {
    if (weapon == nullptr) return false;
    auto item = weapon->WeaponBackpackItem();
    return item != nullptr && item->IsCrafted();
}

class BaseWeaponHolster {
public:
    bool IsDefault = false;

    virtual ~BaseWeaponHolster() = default;
    virtual bool IsEmpty() const = 0;
    virtual IWeapon* Weapon() const = 0;
    virtual void SetWeapon(IWeapon* weapon) = 0;
    virtual bool IsForCrafted() const = 0;
    virtual bool TrySetWeapon(IWeapon* weapon) = 0;
    virtual bool IsSuitable(bool isCrafted) const = 0;
    virtual void RemoveWeapon() { SetWeapon(nullptr); }
};

class WeaponHolster : public BaseWeaponHolster {
public:
    bool IsEmpty() const override { return weapon_.Get() == nullptr; }
    IWeapon* Weapon() const override { return weapon_.Get(); }
    void SetWeapon(IWeapon* weapon) override { weapon_ = weapon; }
    bool IsForCrafted() const override { return false; }
    bool IsSuitable(bool isCrafted) const override { return isCrafted == IsForCrafted(); }
    bool TrySetWeapon(IWeapon* weapon) override {
        if (!IsEmpty() || !IsSuitable(IsCraftedWeapon(weapon))) return false;
        weapon_ = weapon;
        return true;
    }

private:
    InterfaceRef<IWeapon> weapon_;
};

class CraftBaseWeaponHolster : public WeaponHolster {
public:
    bool IsForCrafted() const override { return true; }
};

}  // namespace Units
