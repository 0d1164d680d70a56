#pragma once
// The cloth modifications that add to a stat of their wearer:
// DamageClothModification (weapon damage) and HealthClothModification
// (maximum health). GetMainStat(name) gives their line for the stats
// popups: (name, "+" and the amount). They carry the amount and the line.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "combat/model/i_cloth_modification.hpp"
#include "ui/model/stat_info.hpp"

namespace Combat {

class DamageClothModification : public IClothModification {
public:
    float additionalDamage = 0;

    std::shared_ptr<IClothModification> Clone() const override {
        return std::make_shared<DamageClothModification>(*this);
    }
    UI::StatInfo GetMainStat(const std::string& overridenName) const;

    BOOST_DESCRIBE_CLASS(DamageClothModification, (), (additionalDamage), (), ())
};

class HealthClothModification : public IClothModification {
public:
    float additionalHealth = 0;

    std::shared_ptr<IClothModification> Clone() const override {
        return std::make_shared<HealthClothModification>(*this);
    }
    UI::StatInfo GetMainStat(const std::string& overridenName) const;

    BOOST_DESCRIBE_CLASS(HealthClothModification, (), (additionalHealth), (), ())
};

}  // namespace Combat
