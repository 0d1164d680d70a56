#pragma once
// DamageBlockClothModification: a cloth that blocks damage until its
// durability is spent. Applied, it adds each armour entry to the wearer's
// damage blocker (AddArmor) and sets the cloth's durability to
// maxDurability × the item's saved durability percent; cancelled, it takes
// the entries off again; every durability change writes the percent back
// into the item's additional data. Its stat lines: one per armour entry, in
// order ("Armor" with the block rounded to a whole number, halves to even;
// "Gas protection" with "Yes" or "No"), then "Durability" with
// maxDurability.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/i_cloth_modification.hpp"
#include "units/model/vocabulary/armor_type.hpp"

namespace Combat {

struct ArmorInfo {
    float damageBlock = 0;
    Units::ArmorType armorType = Units::ArmorType::Default;
};
BOOST_DESCRIBE_STRUCT(ArmorInfo, (), (damageBlock, armorType))

class DamageBlockClothModification : public IClothModification {
public:
    float maxDurability = 0;
    std::vector<ArmorInfo> armorInfos;

    void Apply(ClothModel& model, Units::IUnit* unit) override;
    void Cancel(ClothModel& model, Units::IUnit* unit) override;
    void OnDurabilityChanged(ClothModel& model) override;
    std::shared_ptr<IClothModification> Clone() const override {
        return std::make_shared<DamageBlockClothModification>(*this);
    }
    // Armour type -> its entry.
    std::map<Units::ArmorType, ArmorInfo> CachedArmorInfos() const;
    bool Covers(Units::ArmorType armorType) const;
    UI::StatInfos GetStats() const override;

    BOOST_DESCRIBE_CLASS(DamageBlockClothModification, (), (maxDurability, armorInfos), (), ())

private:
    // The percent's text, written here and copied into the item on every
    // durability change; both strings keep their storage, so a hit allocates
    // nothing.
    std::string savedDataText_;
};

}  // namespace Combat
