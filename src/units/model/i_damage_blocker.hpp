#pragma once
// IDamageBlocker: a unit's one damage blocker (its armour or its clothes,
// named by the unit's template). TryBlockDamage returns the damage left
// after blocking. Additional armour (from skills and spells) is kept per
// owner key; the four operations on it are shared by every blocker and call
// AdditionalArmorUpdated after each change.
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/event.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/vocabulary/armor_type.hpp"

namespace Units {

class IDamageBlocker {
public:
    virtual ~IDamageBlocker() = default;

    virtual std::map<std::string, float>& AdditionalArmor() = 0;
    virtual Engine::Event<ArmorType, float>& OnArmorCountChanged() = 0;
    virtual float GetArmorAmount(ArmorType armorType) const = 0;
    virtual float GetBlockDamagePercent(ArmorType armorType) const = 0;
    virtual void AddArmor(ArmorType armorType, float amount) = 0;
    virtual int TryBlockDamage(int damage, std::span<const ArmorDamageInfo> infos) = 0;
    virtual void AdditionalArmorUpdated() = 0;

    void AddAdditionalArmor(const std::string& owner, float amount) {
        AdditionalArmor()[owner] = amount;
        AdditionalArmorUpdated();
    }
    void RemoveAdditionalArmor(const std::string& owner) {
        AdditionalArmor().erase(owner);
        AdditionalArmorUpdated();
    }
    float GetAdditionalArmorAmount() {
        float sum = 0;
        for (const auto& entry : AdditionalArmor()) sum += entry.second;
        return sum;
    }
    std::vector<std::pair<std::string, float>> GetAdditionalArmor() {
        return {AdditionalArmor().begin(), AdditionalArmor().end()};
    }
};

}  // namespace Units
