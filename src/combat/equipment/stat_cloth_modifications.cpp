/*
 * Puts the bonus of a worn cloth on the unit that wears it and takes it off again in Cancel. For
 * damage, health and speed, Apply begins with Cancel, so a repeated Apply moves the bonus instead
 * of stacking it. What received the bonus is remembered in an Engine::Ref, and Cancel works on
 * that target and does nothing when there is none. Damage and health subtract the current value of
 * their field, so it must not change between Apply and Cancel.
 */
#include "combat/equipment/stat_cloth_modifications.hpp"

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "platform/util/format.hpp"
#include "units/base_unit.hpp"
#include "units/health_unit_component.hpp"

namespace Combat {
namespace {

UI::StatInfo Line(const std::string& overridenName, const char* name, float value) {
    return UI::StatInfo(overridenName.empty() ? name : overridenName, Engine::Format("+{0:R1}", value));
}

UI::StatInfos One(UI::StatInfo line) { return {std::make_shared<UI::StatInfo>(std::move(line))}; }

// Gives null both for no weapon and for a weapon whose attack component is of another kind, so
// callers need a single test.
BaseAttackComponent* AttackOf(Weapon* weapon) {
    return weapon != nullptr ? dynamic_cast<BaseAttackComponent*>(weapon->AttackComponent()) : nullptr;
}

// The health fraction kept across a change of the maximum.
void KeepFraction(Units::HealthUnitComponent& health, float factor) { health.SetHealth(factor * health.MaxHealth()); }

}  // namespace

// ---- Damage ----

DamageClothModification& DamageClothModification::operator=(const DamageClothModification& other) {
    if (this != &other) {
        // Must come before the new value is copied, because Unmodify subtracts the current
        // additionalDamage: a bonus of 5 overwritten with 8 first would leave the weapon at -3.
        // The target is not copied, so the bonus is back only after another Apply.
        Cancel();
        additionalDamage = other.additionalDamage;
    }
    return *this;
}

// The weapon may live longer than the cloth, and the subscribed lambda captures this object, so
// both ties are cut here.
DamageClothModification::~DamageClothModification() { Cancel(); }

void DamageClothModification::Apply(ClothModel* /*clothModel*/, Units::IUnit* attachedObject) {
    Cancel();
    baseUnit_ = dynamic_cast<Units::BaseUnit*>(attachedObject);
    Units::BaseUnit* unit = baseUnit_.Get();
    if (unit == nullptr) return;
    weaponChanged_ =
        unit->OnWeaponChanged.Subscribe([this](Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon,
                                               Units::AnimationType, bool) { OnWeaponChanged(oldWeapon, newWeapon); });
    // The subscription covers later changes; the weapon already in use gets its bonus here.
    Modify(unit->CurrentWeapon() != nullptr ? unit->CurrentWeapon() : unit->StartWeapon());
}

void DamageClothModification::OnWeaponChanged(Units::IWeapon* /*oldWeapon*/, Units::IWeapon* newWeapon) {
    // A notice about the weapon that already has the bonus changes nothing. A null weapon passes
    // on, to fall back on the start weapon.
    if (newWeapon != nullptr && newWeapon == ModifiedWeapon()) return;
    Unmodify();
    Units::BaseUnit* unit = baseUnit_.Get();
    Modify(newWeapon != nullptr ? newWeapon : (unit != nullptr ? unit->StartWeapon() : nullptr));
}

void DamageClothModification::Modify(Units::IWeapon* weapon) {
    // The weapon is remembered even if it has no BaseAttackComponent; Modify and Unmodify then
    // both skip the arithmetic, so they stay balanced.
    modifiedWeapon_ = dynamic_cast<Weapon*>(weapon);
    if (BaseAttackComponent* attack = AttackOf(modifiedWeapon_.Get()))
        attack->ClothAdditionalDamage += additionalDamage;
}

void DamageClothModification::Unmodify() {
    if (BaseAttackComponent* attack = AttackOf(modifiedWeapon_.Get()))
        attack->ClothAdditionalDamage -= additionalDamage;
    // Clearing the reference makes a second Unmodify harmless: the bonus cannot be subtracted
    // twice.
    modifiedWeapon_ = nullptr;
}

void DamageClothModification::Cancel() {
    // The subscription goes first, so no weapon change can put the bonus back while it is being
    // removed.
    weaponChanged_.Reset();
    Unmodify();
    baseUnit_ = nullptr;
}

Units::IWeapon* DamageClothModification::ModifiedWeapon() const { return modifiedWeapon_.Get(); }

UI::StatInfos DamageClothModification::GetStats() const { return One(GetMainStat("")); }
UI::StatInfo DamageClothModification::GetMainStat(const std::string& overridenName) const {
    return Line(overridenName, "Damage", additionalDamage);
}
std::shared_ptr<IClothModification> DamageClothModification::Clone() const {
    auto clone = std::make_shared<DamageClothModification>();
    clone->additionalDamage = additionalDamage;
    return clone;
}

// ---- Health ----

void HealthClothModification::Apply(ClothModel* /*clothModel*/, Units::IUnit* attachedObject) {
    Cancel();
    auto* unit = dynamic_cast<Units::BaseObject*>(attachedObject);
    healthUnitComponent_ = unit != nullptr ? unit->GetUnitComponent<Units::HealthUnitComponent>() : nullptr;
    Units::HealthUnitComponent* health = healthUnitComponent_.Get();
    if (health == nullptr) return;
    // Read before the maximum changes. With 50 of 100 health and 20 added, the factor 0.5 gives 60
    // of 120.
    const float factor = health->CurrentHealthFactor();
    health->AddMaxHealth(addedMaxHealth);
    KeepFraction(*health, factor);
}

void HealthClothModification::Cancel() {
    Units::HealthUnitComponent* health = healthUnitComponent_.Get();
    // Cleared before the null test, so a second Cancel stops there. The way back mirrors Apply: 60
    // of 120 becomes 50 of 100 again.
    healthUnitComponent_ = nullptr;
    if (health == nullptr) return;
    const float factor = health->CurrentHealthFactor();
    health->SubtractMaxHealth(addedMaxHealth);
    KeepFraction(*health, factor);
}

UI::StatInfos HealthClothModification::GetStats() const { return One(GetMainStat("")); }
UI::StatInfo HealthClothModification::GetMainStat(const std::string& overridenName) const {
    return Line(overridenName, "Health", addedMaxHealth);
}
std::shared_ptr<IClothModification> HealthClothModification::Clone() const {
    auto clone = std::make_shared<HealthClothModification>();
    clone->addedMaxHealth = addedMaxHealth;
    return clone;
}

// ---- Speed ----

void SpeedClothModification::Apply(ClothModel* /*clothModel*/, Units::IUnit* attachedObject) {
    Cancel();
    baseUnit_ = dynamic_cast<Units::BaseUnit*>(attachedObject);
    // The modification's own address is the key of the added speed. Cancel removes by that key and
    // needs no value, and two modifications of equal speed stay apart.
    if (Units::BaseUnit* unit = baseUnit_.Get()) unit->AddSpeedWith(addedSpeed, this);
}

void SpeedClothModification::Cancel() {
    if (Units::BaseUnit* unit = baseUnit_.Get()) unit->RemoveSpeedWith(this);
    baseUnit_ = nullptr;
}

UI::StatInfos SpeedClothModification::GetStats() const { return One(GetMainStat("")); }
UI::StatInfo SpeedClothModification::GetMainStat(const std::string& overridenName) const {
    return Line(overridenName, "Speed", addedSpeed);
}
std::shared_ptr<IClothModification> SpeedClothModification::Clone() const {
    auto clone = std::make_shared<SpeedClothModification>();
    clone->addedSpeed = addedSpeed;
    return clone;
}

// ---- Luck ----

UI::StatInfos LuckClothModification::GetStats() const { return One(GetMainStat("")); }
UI::StatInfo LuckClothModification::GetMainStat(const std::string& overridenName) const {
    // The text is fixed, as there is no field behind it and Apply is empty.
    return UI::StatInfo(overridenName.empty() ? "Luck" : overridenName, "+10%");
}
std::shared_ptr<IClothModification> LuckClothModification::Clone() const {
    return std::make_shared<LuckClothModification>();
}

}  // namespace Combat
