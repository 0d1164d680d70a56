#pragma once
// IClothModification: what a piece of clothes changes on its wearer while
// it is worn (damage block, extra damage, health or speed, a luck line).
// Held by reference, naming its concrete kind, in the clothes store and in
// the remote clothes list; each worn piece (ClothModel) applies its own
// clone when it is put on and cancels it when it comes off, so the settings
// entry is never touched. GetStats gives the lines the item info popups
// list; GetMainStat the one line of the stats popups, with overridenName in
// place of the default name when it is not empty.
#include <memory>
#include <string>

#include "ui/model/stat_info.hpp"
#include "ui/model/vocabulary/i_stat_info.hpp"

namespace Units {
class IUnit;
}

namespace Combat {

class ClothModel;

class IClothModification {
public:
    virtual ~IClothModification() = default;
    // Starts affecting the wearer; clothModel may be none (a preview).
    virtual void Apply(ClothModel* clothModel, Units::IUnit* attachedObject) = 0;
    // Undoes Apply; nothing when it was not applied.
    virtual void Cancel() = 0;
    virtual UI::StatInfos GetStats() const = 0;
    virtual UI::StatInfo GetMainStat(const std::string& overridenName) const = 0;
    // A copy of the kind's serialized fields, without run-time state.
    virtual std::shared_ptr<IClothModification> Clone() const = 0;
};

}  // namespace Combat
