#pragma once
// The durability sources of weapons:
//   - WeaponBackpackDurability: a weapon item in a container; its saved
//     durability read once at construction (1 for no item), never changing;
//   - WeaponDurability: a weapon in hand; its attack's durability and
//     attacks left, read again after each attack the weapon reports
//     (OnFired), then OnDurabilityChanged. Setting the item's durability
//     from elsewhere changes nothing here. Dispose (also run by the
//     destructor) stops following;
//   - SimpleDurability: a fixed value that never changes.
#include <memory>

#include "combat/model/i_count_durability.hpp"
#include "combat/model/i_durability.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Weapons::Data {
class BackpackWeaponItem;
}

namespace Combat {

class Weapon;

class SimpleDurability : public IDurability {
public:
    explicit SimpleDurability(float durability) : durability_(durability) {}

    float Durability() const override { return durability_; }
    Engine::Event<float>& OnDurabilityChanged() override { return onDurabilityChanged_; }
    void Dispose() override {}

private:
    float durability_;
    Engine::Event<float> onDurabilityChanged_;
};

class WeaponBackpackDurability : public IDurability {
public:
    explicit WeaponBackpackDurability(const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& weaponItem);

    float Durability() const override { return durability_; }
    Engine::Event<float>& OnDurabilityChanged() override { return onDurabilityChanged_; }
    void Dispose() override {}

private:
    float durability_ = 1;
    Engine::Event<float> onDurabilityChanged_;
};

class WeaponDurability : public ICountDurability, public IDurability {
public:
    explicit WeaponDurability(Weapon& weapon);
    ~WeaponDurability() override { Dispose(); }

    float Durability() const override { return durability_; }
    int LeftCount() const override { return leftCount_; }
    Engine::Event<float>& OnDurabilityChanged() override { return onDurabilityChanged_; }
    void Dispose() override { fired_.Reset(); }

private:
    void Weapon_OnFired(Weapon* weapon);

    float durability_ = 1;
    int leftCount_ = 0;
    Engine::Event<float> onDurabilityChanged_;
    Engine::Subscription fired_;
};

}  // namespace Combat
