#pragma once
// The cloth modifications of one value (IClothModification):
//
//   DamageClothModification  adds additionalDamage to each hit of the weapon
//                            the wearer holds (its start weapon when it
//                            holds none); the bonus follows weapon changes
//                            and leaves whichever weapon has it on Cancel.
//   HealthClothModification  adds addedMaxHealth to the maximum health,
//                            keeping the health fraction; Cancel takes it
//                            off the same way.
//   SpeedClothModification   adds addedSpeed to the wearer's speed, owned
//                            by the modification.
//   LuckClothModification    changes nothing; its line is "Luck" "+10%".
//
// Their stat line: the name ("Damage", "Health", "Speed", "Luck") and "+"
// with the value in its shortest form. A clone copies only the value.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "combat/model/i_cloth_modification.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseUnit;
class HealthUnitComponent;
class IWeapon;
}  // namespace Units

namespace Combat {

class Weapon;

class DamageClothModification : public IClothModification {
public:
    float additionalDamage = 0;

    DamageClothModification() = default;
    DamageClothModification(const DamageClothModification& other) : additionalDamage(other.additionalDamage) {}
    DamageClothModification& operator=(const DamageClothModification& other);
    ~DamageClothModification() override;

    void Apply(ClothModel* clothModel, Units::IUnit* attachedObject) override;
    void Cancel() override;
    UI::StatInfos GetStats() const override;
    UI::StatInfo GetMainStat(const std::string& overridenName) const override;
    std::shared_ptr<IClothModification> Clone() const override;
    // The weapon that carries the bonus now, or none.
    Units::IWeapon* ModifiedWeapon() const;

    BOOST_DESCRIBE_CLASS(DamageClothModification, (), (additionalDamage), (), ())

private:
    void OnWeaponChanged(Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon);
    void Modify(Units::IWeapon* weapon);
    void Unmodify();

    Engine::Ref<Units::BaseUnit> baseUnit_;
    Engine::Ref<Weapon> modifiedWeapon_;
    Engine::Subscription weaponChanged_;
};

class HealthClothModification : public IClothModification {
public:
    float addedMaxHealth = 0;

    void Apply(ClothModel* clothModel, Units::IUnit* attachedObject) override;
    void Cancel() override;
    UI::StatInfos GetStats() const override;
    UI::StatInfo GetMainStat(const std::string& overridenName) const override;
    std::shared_ptr<IClothModification> Clone() const override;

    BOOST_DESCRIBE_CLASS(HealthClothModification, (), (addedMaxHealth), (), ())

private:
    Engine::Ref<Units::HealthUnitComponent> healthUnitComponent_;
};

class SpeedClothModification : public IClothModification {
public:
    float addedSpeed = 0;

    void Apply(ClothModel* clothModel, Units::IUnit* attachedObject) override;
    void Cancel() override;
    UI::StatInfos GetStats() const override;
    UI::StatInfo GetMainStat(const std::string& overridenName) const override;
    std::shared_ptr<IClothModification> Clone() const override;

    BOOST_DESCRIBE_CLASS(SpeedClothModification, (), (addedSpeed), (), ())

private:
    Engine::Ref<Units::BaseUnit> baseUnit_;
};

class LuckClothModification : public IClothModification {
public:
    void Apply(ClothModel*, Units::IUnit*) override {}
    void Cancel() override {}
    UI::StatInfos GetStats() const override;
    UI::StatInfo GetMainStat(const std::string& overridenName) const override;
    std::shared_ptr<IClothModification> Clone() const override;

    BOOST_DESCRIBE_CLASS(LuckClothModification, (), (), (), ())
};

}  // namespace Combat
