#pragma once
// The default durability sources. WeaponBackpackDurability reads a weapon
// item's saved durability; WeaponDurability reads the saved durability of a
// weapon's own item. This first form reads only: wearing a weapon down
// comes with the weapons. Each keeps its item alive; neither outlives a
// change it would have to report.
#include <memory>

#include "combat/model/i_durability.hpp"

namespace Weapons::Data {
class BackpackWeaponItem;
}

namespace Combat {

class Weapon;

class WeaponBackpackDurability : public IDurability {
public:
    explicit WeaponBackpackDurability(std::shared_ptr<Weapons::Data::BackpackWeaponItem> weaponItem);

    float Durability() const override;
    Engine::Event<float>& OnDurabilityChanged() override { return onDurabilityChanged_; }
    void Dispose() override {}

private:
    std::shared_ptr<Weapons::Data::BackpackWeaponItem> weaponItem_;
    Engine::Event<float> onDurabilityChanged_;
};

class WeaponDurability : public WeaponBackpackDurability {
public:
    explicit WeaponDurability(Weapon& weapon);
};

}  // namespace Combat
