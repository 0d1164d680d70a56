#pragma once
// The four weapon modificators. Each makes its handler for a unit that can
// carry it, with its settings and a copy of its kind's default visual data
// from the weapon store:
// - fire: a unit with a fire receiver;
// - bleeding: a unit with a bleeding receiver that takes bleeding damage;
// - electric: a unit with an electric receiver;
// - stun: a unit with a stun component; only critical hits carry it.
// A handler made without visual data works without icon or effects, with
// one warning per modificator; a settings range whose minimum is above its
// maximum gives one warning per modificator (the draws use it as given).
#include <boost/describe/class.hpp>
#include <memory>

#include "combat/model/modificator_config.hpp"
#include "combat/model/weapon_modificator.hpp"

namespace Combat {

namespace detail {
// One warning per modificator object and topic.
struct ModificatorWarnings {
    bool visualDataMissing = false;
    bool rangeReported = false;
    ModificatorWarnings() = default;
    ModificatorWarnings(const ModificatorWarnings&) {}
    ModificatorWarnings& operator=(const ModificatorWarnings&) { return *this; }
};
}  // namespace detail

class FireModificator : public WeaponModificatorWithInfo<FireModificatorConfig> {
public:
    Units::ModificatorType Type() const override { return Units::ModificatorType::Fire; }
    std::unique_ptr<WeaponModificatorHandler> TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                               Units::BaseObject* shooter,
                                                               float damageMultiplier) const override;
    std::shared_ptr<WeaponModificator> Copy() const override { return std::make_shared<FireModificator>(*this); }
    BOOST_DESCRIBE_CLASS(FireModificator, (), (modificatorInfo), (), ())

private:
    mutable detail::ModificatorWarnings warnings_;
};

class ElectricModificator : public WeaponModificatorWithInfo<ElectricModificatorConfig> {
public:
    Units::ModificatorType Type() const override { return Units::ModificatorType::Electric; }
    std::unique_ptr<WeaponModificatorHandler> TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                               Units::BaseObject* shooter,
                                                               float damageMultiplier) const override;
    std::shared_ptr<WeaponModificator> Copy() const override { return std::make_shared<ElectricModificator>(*this); }
    BOOST_DESCRIBE_CLASS(ElectricModificator, (), (modificatorInfo), (), ())

private:
    mutable detail::ModificatorWarnings warnings_;
};

class BleedingModificator : public WeaponModificatorWithInfo<BleedingModificatorConfig> {
public:
    Units::ModificatorType Type() const override { return Units::ModificatorType::Bleeding; }
    std::unique_ptr<WeaponModificatorHandler> TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                               Units::BaseObject* shooter,
                                                               float damageMultiplier) const override;
    std::shared_ptr<WeaponModificator> Copy() const override { return std::make_shared<BleedingModificator>(*this); }
    BOOST_DESCRIBE_CLASS(BleedingModificator, (), (modificatorInfo), (), ())

private:
    mutable detail::ModificatorWarnings warnings_;
};

class StunModificator : public WeaponModificatorWithInfo<StunModificatorConfig> {
public:
    Units::ModificatorType Type() const override { return Units::ModificatorType::Stun; }
    bool CanApplyModificatorByData(const ApplyModificatorData& data) const override {
        return data.appliedDamageableInfo.isCritical && WeaponModificatorWithInfo::CanApplyModificatorByData(data);
    }
    std::unique_ptr<WeaponModificatorHandler> TryCreateHandler(Units::BaseObject* appliedOnUnit,
                                                               Units::BaseObject* shooter,
                                                               float damageMultiplier) const override;
    std::shared_ptr<WeaponModificator> Copy() const override { return std::make_shared<StunModificator>(*this); }
    BOOST_DESCRIBE_CLASS(StunModificator, (), (modificatorInfo), (), ())

private:
    mutable detail::ModificatorWarnings warnings_;
};

}  // namespace Combat
