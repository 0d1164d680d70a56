// The damage formula, the multi-target factor and the push force, and the
// table choice of the playable character's mass damage controller.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "combat/attacks/melee_attack_component.hpp"
#include "combat/mass_damage_controller.hpp"
#include "combat/model/weapon_modificator.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "fixtures/recording_modificator.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {
namespace {

using Table = std::vector<Combat::DamagePerMultiplyTargetsInfo>;

// A table as "count:multiplier ..." ("none" for no table), to compare.
std::string Text(const std::optional<Table>& table) {
    // A missing table reads differently from an empty one, which gives an empty text.
    if (!table) return "none";
    std::string text;
    // Numbers are printed with six decimals, so a step of 1 and 0.9 reads "1:0.900000 ". Tables
    // that differ only beyond that compare as equal.
    for (const auto& step : *table) text += std::to_string(step.count) + ":" + std::to_string(step.multiplier) + " ";
    return text;
}

// Checks the numbers a weapon works with: its damage, the factor for several targets in one
// attack, the push force and the requests for modificators. The weapon's fields are set directly
// and its attack component is then asked for results, with hits counted through InvokeOnAnyHit
// instead of real contacts. That count selects the step of the multi-target table, so the order of
// hits and queries matters. MassDamageTest, further down, covers the other half: which table a
// controller puts on the weapon a unit takes.
class DamageFormulaTest : public WeaponFixture {
public:
    void Arm(int damage, float critical) {
        Combat::AttackSettings s;
        s.damage = damage;
        s.criticalDamageMultiplier = critical;
        // Makes a new weapon on each call, so additional damage and tables from an earlier row do
        // not carry over into the next.
        MakeWeapon(s);
        Equip();
    }
};

TEST_F(DamageFormulaTest, TheFormulaCeilsTwiceAndAddsTheClothesBonusAfterTheFactor) {
    struct Row {
        const char* name;
        int damage;
        float shooterMultiplier, difficulty, additional, critical, factor, clothes;
        bool isCritical, useMultiplier, useClothes, useFactor;
        int expected;
    };
    // The first row: 10 x 1.5 x 1 + 2 = 17, then 17 x 1.5 x 0.5 = 12.75, which rounds up to 13,
    // and the clothes bonus makes 14. Had the bonus been added before the factor, the result would
    // differ. The "first ceiling" row: 10.1 becomes 11 and 16.5 becomes 17, where a single
    // rounding at the end would give 16.
    const Row rows[] = {
        {"worked example", 10, 1.5f, 1, 2, 1.5f, 0.5f, 1, true, true, true, true, 14},
        {"no critical", 10, 1.5f, 1, 2, 1.5f, 0.5f, 1, false, true, true, true, 10},
        {"no multiplier: the shooter's and all additional damage ignored", 10, 1.5f, 1, 2, 1.5f, 0.5f, 1, true, false,
         true, true, 9},
        {"no clothes", 10, 1.5f, 1, 2, 1.5f, 0.5f, 1, true, true, false, true, 13},
        {"no factor", 10, 1.5f, 1, 2, 1.5f, 0.5f, 1, true, true, true, false, 27},
        {"first ceiling kept: 10 x 1.01 gives 11, critical 1.5 gives 17", 10, 1.01f, 1, 0, 1.5f, 1, 0, true, true,
         false, false, 17},
        {"difficulty multiplier", 10, 1, 2, 0, 1, 1, 0, false, true, false, false, 20},
        {"factor 0 still takes the clothes bonus", 10, 1, 1, 0, 1, 0, 3, false, true, true, true, 3},
        {"zero damage", 0, 1, 1, 0, 1, 1, 0, false, true, true, true, 0},
        {"a fraction below 1 ceils to 1", 1, 0.3f, 1, 0, 1, 1, 0, false, true, false, false, 1},
        {"a negative sum ceils up: 10 - 12.5 gives -2", 10, 1, 1, -12.5f, 1, 1, 0, false, true, false, false, -2},
        {"a negative fraction above -1 ceils to 0", 0, 1, 1, -0.5f, 1, 1, 0, false, true, false, false, 0},
        {"the second ceiling of a negative: -3 x 0.5 gives -1", 0, 1, 1, -3, 1, 0.5f, 0, false, true, false, true, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comes before the other settings of the row, which are written to the weapon it creates.
        Arm(row.damage, row.critical);
        shooter->DamageMultiplier = row.shooterMultiplier;
        weapon->DifficultyDamageMultiplier = row.difficulty;
        weapon->AddAdditionalDamage("skill", row.additional);
        attack->ClothAdditionalDamage = row.clothes;
        // No hit has been counted yet, so the step for target 1 applies and the row's factor is
        // used as it stands.
        attack->ChangeMassDamage(Table{{1, row.factor}});
        EXPECT_EQ(attack->GetDamage(row.isCritical, row.useMultiplier, row.useClothes, row.useFactor), row.expected);
    }
}

TEST_F(DamageFormulaTest, AdditionalDamageIsPerProviderAndIntDamageIsAtLeastOne) {
    Arm(0, 1);
    weapon->AddAdditionalDamage("a", 2);
    weapon->AddAdditionalDamage("a", 3);
    weapon->AddAdditionalDamage("b", 1);
    // The second value for "a" replaces the 2, so the sum is 3 + 1 = 4 and not 6.
    EXPECT_FLOAT_EQ(weapon->WeaponAdditionalDamage(), 4) << "a provider's value replaces its former one";
    weapon->RemoveAdditionalDamage("a");
    EXPECT_FLOAT_EQ(weapon->WeaponAdditionalDamage(), 1);
    // The last provider has to go as well: with its 1 still in place the result would be 1 anyway,
    // and the lower limit would not be tested.
    weapon->RemoveAdditionalDamage("b");
    // The limit belongs to GetIntDamage; GetDamage does return 0 and even negative values, as the
    // table of rows above shows.
    EXPECT_EQ(weapon->GetIntDamage(true, true), 1) << "a damage that rounds to 0 is 1";
}

TEST_F(DamageFormulaTest, TheMultiTargetFactorFollowsItsTable) {
    struct Row {
        const char* name;
        std::optional<Table> table;
        // A step holds from its count up to the next one, and targets before the first step get 1.
        // With steps at 1 and 3, target 2 still uses the step at 1.
        std::vector<float> factors;  // targets 1, 2, 3, 4
    };
    const Row rows[] = {
        {"no table", std::nullopt, {1, 1, 1, 1}},
        {"starting at 1", Table{{1, 1.0f}, {3, 0.5f}}, {1, 1, 0.5f, 0.5f}},
        {"starting above 1", Table{{2, 0.5f}}, {1, 0.5f, 0.5f, 0.5f}},
        {"the one-target default", Combat::MassDamageController::DefaultOneTargetMassDamageConfig(), {1, 0, 0, 0}},
    };
    Arm(10, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        attack->ChangeMassDamage(row.table);
        // Starts the count at zero, whatever the previous row left behind.
        attack->AfterFire();
        for (float expected : row.factors) {
            // Read before the hit is counted, so the factor belongs to the target about to be
            // struck: the first read is for target 1.
            EXPECT_FLOAT_EQ(attack->GetMultiplyTargetsAttackFactor(), expected);
            // The null stands for no particular unit; only the count goes up. The cast gives it
            // its pointer type.
            attack->InvokeOnAnyHit(static_cast<Units::BaseObject*>(nullptr));
        }
        attack->AfterFire();
        EXPECT_EQ(attack->AttackedTargets(), 0) << "each attack counts its targets afresh";
    }
}

TEST_F(DamageFormulaTest, ThePushForceIsScaledByTheFactorAndNeedsTheOverride) {
    MakeWeapon(Combat::AttackSettings{});
    Combat::WeaponSettings reach;
    reach.pushForce = 4;
    reach.criticalPushForce = 10;
    // Filled in before Equip, which applies the entry for the unit's type to the weapon.
    weapon->weaponSettingsByUnits = {{Units::UnitType::Zombie, reach}};
    Equip();
    EXPECT_FLOAT_EQ(weapon->GetPushForce(false), 0) << "no override: no push";
    EXPECT_FLOAT_EQ(weapon->GetPushForce(true), 0);
    weapon->weaponSettingsByUnits[0].settings.shouldOverridePushForces = true;
    // The list was changed after equipping, so it is applied again to make the new flag count.
    weapon->ApplyWeaponSettingsByUnits(Units::UnitType::Zombie);
    attack->ChangeMassDamage(Table{{1, 1.0f}, {2, 0.5f}});
    EXPECT_FLOAT_EQ(weapon->GetPushForce(false), 4);
    // One counted hit moves the factor on to target 2, at 0.5: the push of 4 becomes 2 and the
    // critical push of 10 becomes 5.
    attack->InvokeOnAnyHit(static_cast<Units::BaseObject*>(nullptr));
    EXPECT_FLOAT_EQ(weapon->GetPushForce(false), 2);
    EXPECT_FLOAT_EQ(weapon->GetPushForce(true), 5);
}

// A configured modificator object of one kind.
using KindModificator = Testing::RecordingModificator;

TEST_F(DamageFormulaTest, ModificatorsAreAskedForPerKindWithTheTargetNumber) {
    MakeWeapon(Combat::AttackSettings{});
    Equip();
    Units::DamageableInfo hit;
    // The weapon has no modificator types at this point, so even a real unit as target leads to no
    // request.
    attack->ApplyModificators(target->gameObject(), hit);
    EXPECT_TRUE(Testing::RecordingModificator::Requests().empty()) << "no modificators: nothing";

    auto list = std::make_shared<Combat::WeaponRemoteConfigList>();
    // Registered in the opposite order to the weapon's own list below, so the checks can tell that
    // the requests follow the weapon's order.
    for (Units::ModificatorType type : {Units::ModificatorType::Bleeding, Units::ModificatorType::Fire})
        list->weaponModificatorList.modificators.push_back(std::make_shared<KindModificator>(type));
    Combat::WeaponRemoteConfigController::Initialize(list);
    MakeWeapon(Combat::AttackSettings{});
    weapon->defaultWeaponModificatorsList.defaultModificatorTypes = {Units::ModificatorType::Fire,
                                                                     Units::ModificatorType::Bleeding};
    Equip();
    attack->ApplyModificators(Engine::GameObject::Create("Crate"), hit);
    EXPECT_TRUE(Testing::RecordingModificator::Requests().empty()) << "no unit on the object: nothing";
    // With one hit counted before, the next target is number 2, which is the attackCount expected
    // in the request.
    attack->InvokeOnAnyHit(static_cast<Units::BaseObject*>(nullptr));
    // The 5 is passed through unchanged and comes back as the layerMask of the request.
    attack->ApplyModificators(target->gameObject(), hit, 5);
    const auto& requests = Testing::RecordingModificator::Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].modificator, Units::ModificatorType::Fire);
    EXPECT_EQ(requests[1].modificator, Units::ModificatorType::Bleeding);
    EXPECT_EQ(requests[0].target.Get(), target);
    EXPECT_EQ(requests[0].owner.Get(), shooter);
    EXPECT_EQ(requests[0].data.layerMask, 5);
    EXPECT_EQ(requests[0].data.attackCount, 2);
}

// The playable character's choice of the table.
class MassDamageTest : public WeaponFixture {
public:
    // Replaces the whole remote configuration. The shared table and the switch apply to all
    // weapons; an overriding key adds a record for one weapon, with a table of its own (0.25) that
    // differs from the shared values used in the tests.
    void SetRemote(bool isEnabled, const Table& shared, const std::string& overridingKey = "") {
        auto list = std::make_shared<Combat::WeaponRemoteConfigList>();
        list->isDamagePerMultiplyTargetsEnabled = isEnabled;
        list->damagePerMultiplyTargetsInfos = shared;
        if (!overridingKey.empty()) {
            Combat::WeaponRemoteConfig config;
            config.weaponKey = overridingKey;
            config.shouldOverrideDamagePerMultiplyTargetsInfos = true;
            config.damagePerMultiplyTargetsInfos = {{1, 0.25f}};
            list->weaponRemoteConfigs.push_back(config);
        }
        Combat::WeaponRemoteConfigController::Initialize(list);
    }
    // A melee or plain weapon taken by the shooter through its weapon component.
    Combat::Weapon* Take(bool isMelee, const std::string& key = "weapon_test") {
        auto* object = Engine::GameObject::Create(key);
        auto* w = object->AddComponent<Combat::Weapon>();
        w->weaponKey = key;
        Combat::BaseAttackComponent* a = isMelee ? object->AddComponent<Combat::MeleeAttackComponent>()
                                                 : object->AddComponent<Combat::BaseAttackComponent>();
        // Has to be set before the event is raised, since a controller puts its table on this
        // component in answer to it.
        w->attackComponent = a;
        // Stands in for the real change of weapon: a controller that follows the unit learns of
        // the new weapon only through this event.
        unit->OnWeaponChanged.Raise(nullptr, w, Units::AnimationType::None, false);
        return w;
    }
    std::string TableOf(Combat::Weapon* w) { return Text(w->attackComponent->DamagePerMultiplyTargetsInfos()); }

    // Take raises the event on this unit, so a test sets it before anything else.
    Units::BaseUnit* unit = nullptr;
};

TEST_F(MassDamageTest, TheTableFollowsTheRemoteSwitchTheWeaponAndTheOverride) {
    unit = shooter;
    {
        SCOPED_TRACE("switch off");
        SetRemote(false, Table{{1, 0.9f}});
        Combat::MassDamageController controller(unit);
        // The shared table of 0.9 is ignored while the switch is off, and a melee weapon falls
        // back to the one-target table.
        EXPECT_EQ(TableOf(Take(true)), Text(Combat::MassDamageController::DefaultOneTargetMassDamageConfig()));
        EXPECT_EQ(TableOf(Take(false)), "none") << "a non-melee weapon: none";
        Combat::Weapon* melee = Take(true);
        // The weapon already in hand gets the new table at once, without another change of weapon;
        // clearing the override brings back the former choice the same way.
        controller.SetOverridenDamagePerMultiplyTargetsInfos(Table{{1, 0.7f}});
        EXPECT_EQ(TableOf(melee), Text(Table{{1, 0.7f}})) << "a skill override";
        controller.SetOverridenDamagePerMultiplyTargetsInfos(std::nullopt);
        EXPECT_EQ(TableOf(melee), Text(Combat::MassDamageController::DefaultOneTargetMassDamageConfig()));
        // Ends the following of the unit. The block below builds a second controller for the same
        // unit, and this one must not write to its weapons.
        controller.Dispose();
        EXPECT_EQ(TableOf(Take(true)), "none") << "disposed: no longer following";
    }
    {
        SCOPED_TRACE("switch on");
        SetRemote(true, Table{{1, 0.9f}}, "weapon_own");
        Combat::MassDamageController controller(unit);
        EXPECT_EQ(TableOf(Take(false)), Text(Table{{1, 0.9f}})) << "the shared remote table, any kind of attack";
        Combat::Weapon* own = Take(true, "weapon_own");
        own->Equip(shooter);  // equipping applies the weapon's remote record
        // Take already raised this event, but before the weapon had its remote record. It is
        // raised again after equipping so that the controller sees the weapon's flag and picks
        // 0.25 over the shared 0.9.
        unit->OnWeaponChanged.Raise(nullptr, own, Units::AnimationType::None, false);
        EXPECT_EQ(TableOf(own), Text(Table{{1, 0.25f}})) << "the weapon's flag";
    }
}

TEST_F(MassDamageTest, TheSharedRemoteTableIsTakenOnceAtFirstUse) {
    unit = shooter;
    SetRemote(true, Table{{1, 0.9f}});
    Combat::MassDamageController first(unit);
    // The configuration changes between the two controllers, yet the second one still works with
    // the 0.9 taken earlier.
    SetRemote(true, Table{{1, 0.1f}});
    Combat::MassDamageController second(unit);
    EXPECT_EQ(TableOf(Take(false)), Text(Table{{1, 0.9f}}));
}

TEST_F(MassDamageTest, OtherUnitsHaveNoController) {
    unit = shooter;
    // A melee weapon is the telling case: with a controller it would get at least the one-target
    // table.
    Combat::Weapon* w = Take(true);
    EXPECT_EQ(TableOf(w), "none") << "a unit without a controller keeps none";
}

}  // namespace
}  // namespace Testing
