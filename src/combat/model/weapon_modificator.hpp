#pragma once
// WeaponModificator: an effect that a weapon's hits lay on the units they
// strike (fire, electric chain, bleeding, stun). Weapon templates, the
// remote list and the weapon store hold them by reference, each element
// naming its concrete class from the registered modificators; a remote list
// leaves out, with one error line, an element naming a class this build
// does not know as a modificator (LenientRecordKinds).
//
// Slots: Type (the kind), CanApplyModificatorByData (whether a hit
// carries it), TryCreateHandler (the effect on one unit, none when the unit
// cannot carry it; the modificators manager owns what it returns) and Copy
// (a member-wise copy).
//
// WeaponModificatorWithInfo<Config>: a modificator with its settings. It
// applies to a hit when the limit L of its settings
// (disableEffectWhenAttackTargetEqualOrMoreThen) is negative or the hit's
// target position (attackCount) is below L: L = 0 disables it, L = 2 lets
// it reach only the first target of an attack.
#include <boost/describe/class.hpp>
#include <memory>

#include "combat/model/apply_modificator_data.hpp"
#include "combat/model/modificator_config.hpp"
#include "platform/serialization/lenient_record_kinds.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Units {
class BaseObject;
}

namespace Combat {

class WeaponModificatorHandler;

class WeaponModificator {
public:
    virtual ~WeaponModificator() = default;
    virtual Units::ModificatorType Type() const = 0;
    virtual bool CanApplyModificatorByData(const ApplyModificatorData& data) const { return data.attackCount >= 1; }
    virtual std::unique_ptr<WeaponModificatorHandler> TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                                       Units::BaseObject* shooter,
                                                                       float damageMultiplier) const = 0;
    virtual std::shared_ptr<WeaponModificator> Copy() const = 0;
};

template <class TConfig>
class WeaponModificatorWithInfo : public WeaponModificator {
public:
    TConfig modificatorInfo;

    const TConfig& Config() const { return modificatorInfo; }
    bool CanApplyModificatorByData(const ApplyModificatorData& data) const override {
        const int limit = modificatorInfo.disableEffectWhenAttackTargetEqualOrMoreThen;
        return limit < 0 || data.attackCount < limit;
    }
};

}  // namespace Combat

template <>
struct Engine::LenientRecordKinds<Combat::WeaponModificator> : std::true_type {};
