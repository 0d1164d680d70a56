/*
 * Decides whether a unit can carry a fire, bleeding, electric or stun modificator and, if so,
 * builds the handler for it. The four TryCreateHandler methods follow one path: find the receiving
 * component on the unit, return null without it, then pass the settings, the visual data and that
 * component to a new handler. Fire, bleeding and electric also report inverted setting ranges on
 * the way. The methods are const, so the flags that limit the warnings sit in the mutable
 * warnings_ member. Copying a modificator leaves those flags behind, so a copy may warn again.
 */
#include "combat/modificators/weapon_modificators.hpp"

#include <string>

#include "combat/modificators/damage_in_period_handlers.hpp"
#include "combat/modificators/electric_modificator_handler.hpp"
#include "combat/modificators/stun_modificator_handler.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "units/base_object.hpp"
#include "units/model/i_damageable.hpp"
#include "units/stun_unit_component.hpp"

namespace Combat {

namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// Null comes back when there is no default and also when the default has another type, because
// dynamic_pointer_cast gives null on a mismatch. Callers pass that null on to the handler. Only
// the warning is limited to the first failure; the lookup is repeated at each call.
template <class TVisual>
std::shared_ptr<TVisual> VisualDataFor(const char* kind, detail::ModificatorWarnings& warnings) {
    std::shared_ptr<TVisual> visual =
        std::dynamic_pointer_cast<TVisual>(ModificatorVisualData::CopyDefault(typeid(TVisual)));
    if (visual == nullptr && !warnings.visualDataMissing) {
        warnings.visualDataMissing = true;
        CustomDebug::LogWarning(std::string("[MODIFICATORS:] no default visual data for the ") + kind +
                                " modificator: it works without icon or effects");
    }
    return visual;
}

void CheckRanges(const char* kind, const ModificatorConfig& config, detail::ModificatorWarnings& warnings) {
    // Tested first, so once a range has been reported later handlers skip building the text. While
    // nothing is reported the flag stays false and the ranges are examined again for each handler.
    if (warnings.rangeReported) return;
    const std::string range = config.RangeWarning();
    if (range.empty()) return;
    warnings.rangeReported = true;
    CustomDebug::LogWarning(std::string("[MODIFICATORS:] the ") + kind + " modificator's " + range +
                            " has its minimum above its maximum");
}

// Folds a null unit and a unit without the component into one null result, so callers need a
// single test.
template <class T>
T* Receiver(Units::BaseObject* unit) {
    return unit != nullptr ? unit->GetUnitComponent<T>() : nullptr;
}

}  // namespace

std::unique_ptr<WeaponModificatorHandler> FireModificator::TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                                            Units::BaseObject* shooter,
                                                                            float damageMultiplier) const {
    Units::IFireDamageable* receiver = Receiver<Units::IFireDamageable>(appliedOnUnit);
    // Leaving before CheckRanges means that a unit unable to burn neither causes a warning nor
    // uses up the flag.
    if (receiver == nullptr) return nullptr;
    CheckRanges("fire", modificatorInfo, warnings_);
    return std::make_unique<FireModificationHandlerWithInfo>(
        appliedOnUnit, shooter, damageMultiplier, modificatorInfo,
        VisualDataFor<FireModificatorVisualData>("fire", warnings_), receiver);
}

std::unique_ptr<WeaponModificatorHandler> BleedingModificator::TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                                                Units::BaseObject* shooter,
                                                                                float damageMultiplier) const {
    Units::IBleedingDamageable* receiver = Receiver<Units::IBleedingDamageable>(appliedOnUnit);
    // Having the component is not enough here: the receiver can also refuse bleeding. The null
    // test must stay on the left, as it keeps the query off a null pointer.
    if (receiver == nullptr || !receiver->CanTakeDamageFromBleeding()) return nullptr;
    CheckRanges("bleeding", modificatorInfo, warnings_);
    return std::make_unique<BleedingModificatorHandlerWithInfo>(
        appliedOnUnit, shooter, damageMultiplier, modificatorInfo,
        VisualDataFor<BleedingModificatorVisualData>("bleeding", warnings_), receiver);
}

std::unique_ptr<WeaponModificatorHandler> ElectricModificator::TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                                                Units::BaseObject* shooter,
                                                                                float damageMultiplier) const {
    Units::IElectricityDamageable* receiver = Receiver<Units::IElectricityDamageable>(appliedOnUnit);
    if (receiver == nullptr) return nullptr;
    CheckRanges("electric", modificatorInfo, warnings_);
    return std::make_unique<ElectricModificatorHandlerWithInfo>(
        appliedOnUnit, shooter, damageMultiplier, modificatorInfo,
        VisualDataFor<ElectricModificatorVisualData>("electric", warnings_), receiver);
}

std::unique_ptr<WeaponModificatorHandler> StunModificator::TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                                            Units::BaseObject* shooter,
                                                                            float damageMultiplier) const {
    Units::StunUnitComponent* stun =
        appliedOnUnit != nullptr ? appliedOnUnit->GetUnitComponent<Units::StunUnitComponent>() : nullptr;
    // The critical-hit rule is not tested here but in CanApplyModificatorByData, so a direct call
    // makes a handler for a non-critical hit too.
    if (stun == nullptr) return nullptr;
    return std::make_unique<StunModificatorHandler>(appliedOnUnit, shooter, damageMultiplier, modificatorInfo,
                                                    VisualDataFor<StunModificatorVisualData>("stun", warnings_), stun);
}

}  // namespace Combat
