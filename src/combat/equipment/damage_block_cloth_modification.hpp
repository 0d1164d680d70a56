#pragma once
// DamageBlockClothModification: a cloth that blocks damage until its
// durability is spent. Applied, it adds each armour entry to the wearer's
// damage blocker (AddArmor) and, with a cloth model, sets the model's
// durability to maxDurability x the item's saved durability percent (1 when
// the item has no data) and raises the model's change event; from then on
// every durability change writes the percent back into the item's
// additional data. Cancelled, it takes the entries off again and stops
// following the model.
//
// Stat lines: one per armour entry, in order ("Armor" with the block rounded
// to a whole number, halves to even; "Gas protection" with "Yes" when the
// block is above 0, else "No"), then "Durability" with maxDurability. The
// main line is the Default entry's, else the Gas entry's.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/model/armor_info.hpp"
#include "combat/model/i_cloth_modification.hpp"
#include "platform/events/event.hpp"
#include "units/model/vocabulary/armor_type.hpp"

namespace Units {
class IDamageBlocker;
}

namespace Combat {

class DamageBlockClothModification : public IClothModification {
public:
    float maxDurability = 0;
    std::vector<ArmorInfo> armorInfos;

    DamageBlockClothModification() = default;
    DamageBlockClothModification(const DamageBlockClothModification& other)
        : maxDurability(other.maxDurability), armorInfos(other.armorInfos) {}
    DamageBlockClothModification& operator=(const DamageBlockClothModification& other);

    void Apply(ClothModel* clothModel, Units::IUnit* attachedObject) override;
    void Cancel() override;
    std::shared_ptr<IClothModification> Clone() const override {
        return std::make_shared<DamageBlockClothModification>(*this);
    }
    // Armour type -> its entry, built from armorInfos on first use.
    const std::map<Units::ArmorType, ArmorInfo>& CachedArmorInfos() const;
    bool Covers(Units::ArmorType armorType) const;
    UI::StatInfos GetStats() const override;
    UI::StatInfo GetMainStat(const std::string& overridenName) const override;
    // None when the modification has no entry of the type.
    std::optional<UI::StatInfo> GetArmorStat(Units::ArmorType armorType, const std::string& overridenName) const;

    BOOST_DESCRIBE_CLASS(DamageBlockClothModification, (), (maxDurability, armorInfos), (), ())

private:
    void OnCurrentDurabilityChanged(float durability);

    Units::IDamageBlocker* damageBlocker_ = nullptr;
    ClothModel* clothModel_ = nullptr;
    Engine::Subscription durabilityChanged_;
    mutable std::optional<std::map<Units::ArmorType, ArmorInfo>> cachedArmorInfos_;
    // The percent's text, written here and copied into the item on every
    // durability change; both strings keep their storage, so a hit allocates
    // nothing.
    std::string savedDataText_;
};

}  // namespace Combat
