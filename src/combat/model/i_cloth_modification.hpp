#pragma once
// IClothModification: what a piece of clothes changes on its wearer (damage
// block, extra damage, extra health, ...). Held by reference, naming its
// concrete kind. A worn cloth (ClothModel) applies a clone of its
// modification when it is put on and cancels it when it comes off; the
// durability of the cloth changes through OnDurabilityChanged. GetStats
// gives the lines the item info popups and stats popups list for the
// cloth (none for a kind that adds no line).
#include <memory>

#include "ui/model/vocabulary/i_stat_info.hpp"

namespace Units {
class IUnit;
}

namespace Combat {

class ClothModel;

class IClothModification {
public:
    virtual ~IClothModification() = default;
    virtual void Apply(ClothModel& model, Units::IUnit* unit) {
        (void)model;
        (void)unit;
    }
    virtual void Cancel(ClothModel& model, Units::IUnit* unit) {
        (void)model;
        (void)unit;
    }
    virtual void OnDurabilityChanged(ClothModel& model) { (void)model; }
    virtual UI::StatInfos GetStats() const { return {}; }
    // A copy of the modification's own kind (none for a kind without one).
    virtual std::shared_ptr<IClothModification> Clone() const { return nullptr; }
};

}  // namespace Combat
