// The hand weapon: the start weapon at spawn, overriding data that reaches
// only the start weapon, the remote key with the Cyrillic letter, and the
// hand weapon's disposal at death by drop type and attack kind.
#include <gtest/gtest.h>

#include "combat/attacks/melee_attack_component.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "units/death_unit_component.hpp"
#include "units/equipment/equipment_test_support.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Testing {
namespace {

using Units::DefaultAttackWeaponOverridingData;

// Checks how a unit's hand weapon is chosen, how overriding records change its attack settings,
// and what becomes of it when the unit dies. The first two tests use the fixture's player, whose
// start weapon is the fist. The critical switch is tested on a bare weapon and on JSON alone, with
// no unit. The death test spawns its own units, because it needs a default weapon and, in most
// cases, a death component.
class UnitWeaponComponentTest : public EquipmentFixture {};

// The weapon needs an attack component with a Player row, since the lookup result is dereferenced
// unchecked. MakeWeapon adds both; the fist has them only once a test supplies them.
const Combat::AttackSettings& PlayerSettings(Combat::Weapon* weapon) {
    return *weapon->attackComponent->GetAttackSettingsByUnitType(Units::UnitType::Player);
}

TEST_F(UnitWeaponComponentTest, AUnitWithoutADefaultWeaponSpawnsWithItsFistAndDescribesIt) {
    BuildPlayer({});
    EXPECT_EQ(InHand(), "fist");
    EXPECT_TRUE(fist->IsEquipped());
    EXPECT_EQ(fist->Shooter(), player);
    EXPECT_TRUE(fist->IsExecuted());
    EXPECT_EQ(fist->InitializedFor(), Units::UnitType::Player);

    // The attack is added after the spawn, with numbers unlike those MakeWeapon uses, so the
    // record read below can only come from this table.
    auto* attack = fist->gameObject()->AddComponent<Combat::MeleeAttackComponent>();
    Combat::AttackSettingsByUnitType settings;
    settings.unitType = Units::UnitType::Player;
    settings.settings.damage = 7;
    settings.settings.criticalDamageMultiplier = 2;
    settings.settings.damageArea.damageRadius = 1.25f;
    attack->attackSettingsByUnits = {settings};
    attack->defaultAttacksCount = 30;
    fist->attackComponent = attack;
    // The record is built from the weapon in hand. Damage, multiplier and radius come from the row
    // of the unit type, the attack count from the component itself.
    auto current = std::dynamic_pointer_cast<DefaultAttackWeaponOverridingData>(
        weapons->GetCurrentOverridingData(Units::UnitType::Player));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->damage, 7);
    EXPECT_FLOAT_EQ(current->criticalDamageCoefficient, 2);
    EXPECT_FLOAT_EQ(current->damageRadius, 1.25f);
    EXPECT_EQ(current->attacksCount, 30);
    EXPECT_EQ(current->canUseCriticalAttack, Core::BoolEnum::None);
    EXPECT_EQ(current->attackLayerMask, -1);

    // Cleared so that the one message counted below belongs to the Zombie lookup; the table has a
    // Player row only.
    ClearLogs();
    auto missing = std::dynamic_pointer_cast<DefaultAttackWeaponOverridingData>(
        weapons->GetCurrentOverridingData(Units::UnitType::Zombie));
    EXPECT_EQ(missing->damage, -1) << "a unit type the table lacks gives the all-defaults record";
    EXPECT_EQ(CountLogsContaining("No attack settings"), 1);
}

TEST_F(UnitWeaponComponentTest, StoredOverridingDataReachesTheStartWeaponOnly) {
    BuildPlayer({});
    Combat::Weapon* gun = MakeWeapon("gun");
    DefaultAttackWeaponOverridingData record;
    record.damage = 40;
    // The component keeps this record for the start weapon. The gun is another weapon, so it stays
    // at the 10 that MakeWeapon gave it.
    weapons->TryApplyOverridingData(&record);
    weapons->ChangeWeapon(gun);
    EXPECT_EQ(PlayerSettings(gun).damage, 10) << "not the start weapon";

    auto* attack = fist->gameObject()->AddComponent<Combat::BaseAttackComponent>();
    attack->attackSettingsByUnits = {{Units::UnitType::Player, Combat::AttackSettings{}}};
    fist->attackComponent = attack;
    // Returning to the start weapon applies the stored record: damage becomes 40, while the fire
    // delay, left unset in the record, stays at 1.
    weapons->ChangeWeapon(fist);
    EXPECT_EQ(PlayerSettings(fist).damage, 40);
    EXPECT_FLOAT_EQ(PlayerSettings(fist).fireDelay, 1) << "negative fields keep the value";
    EXPECT_FALSE(gun->IsEquipped());

    Units::AttackWeaponOverridingData given;
    given.damage = 3;
    // Zero is a real override, taking the gun's delay from 0.5 to 0; only a negative number means
    // keep.
    given.fireDelay = 0;
    weapons->ChangeWeapon(gun, true, &given);
    EXPECT_EQ(PlayerSettings(gun).damage, 3) << "given data reaches another weapon";
    EXPECT_FLOAT_EQ(PlayerSettings(gun).fireDelay, 0) << "0 replaces";
    given.damage = 99;
    weapons->ChangeWeapon(fist, true, &given);
    EXPECT_EQ(PlayerSettings(fist).damage, 40) << "given data for the start weapon is ignored";
}

TEST_F(UnitWeaponComponentTest, CriticalAttacksFollowTheThreeStateSwitch) {
    struct Case {
        Core::BoolEnum value;
        bool before, after;
    };
    // The starting value is the opposite of the result for False and True, so both must really
    // write. None starts at true and must leave it alone.
    for (Case c : {Case{Core::BoolEnum::None, true, true}, Case{Core::BoolEnum::False, true, false},
                   Case{Core::BoolEnum::True, false, true}}) {
        Combat::Weapon* club = MakeWeapon("club", nullptr, true);
        auto* melee = dynamic_cast<Combat::MeleeAttackComponent*>(club->attackComponent.Get());
        melee->canUseCriticalAttack = c.before;
        Units::AttackWeaponOverridingData record;
        record.canUseCriticalAttack = c.value;
        club->TryApplyOverridingData(&record);
        EXPECT_EQ(melee->canUseCriticalAttack, c.after);
    }
}

TEST_F(UnitWeaponComponentTest, TheCriticalSwitchIsReadAndWrittenUnderItsCyrillicKey) {
    // The literal is split because a hex escape takes in every hex digit after it, and the next
    // letter, a, is one.
    const std::string key =
        "\xd1\x81"
        "anUseCriticalAttack";
    Units::AttackWeaponOverridingData record;
    record.canUseCriticalAttack = Core::BoolEnum::False;
    const std::string json = Engine::ToJson(record, Engine::JsonForm::Engine);
    // The writer escapes the Cyrillic letter and stores the enum as a number, with False as 2.
    EXPECT_NE(json.find("\\u0441anUseCriticalAttack\":2"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"canUseCriticalAttack\""), std::string::npos);

    Combat::WeaponRemoteConfigByUnitType config;
    // Both spellings are present with different values, 2 under the Cyrillic key and 1 under the
    // Latin one, so the result shows which was read. The type string selects the record class that
    // the cast below checks.
    Engine::FromJson(R"({"unitType":1,"overridingDatas":[{"type":"Character.Components.AttackWeaponOverridingData",)"
                     R"("data":{"damage":12,")" +
                         key + R"(":2,"canUseCriticalAttack":1}}]})",
                     config, Engine::JsonForm::Engine);
    ASSERT_EQ(config.overridingDatas.size(), 1u);
    auto* read = dynamic_cast<Units::AttackWeaponOverridingData*>(config.overridingDatas[0].get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->damage, 12);
    EXPECT_EQ(read->canUseCriticalAttack, Core::BoolEnum::False) << "the Latin spelling is not the key";
}

// The last two fields hold the text that state() returns, one frame after the kill and again once
// the hide delay has passed.
struct DeathCase {
    const char* name;
    Units::DropWeaponType dropType;
    bool isMelee;
    bool attacksOnKill;
    bool hasDeathComponent;
    const char* atKill;  // "held", "dropped", "destroyed"
    const char* atHide;
};

TEST_F(UnitWeaponComponentTest, TheHandWeaponIsDisposedOfAtDeathByDropTypeAndAttackKind) {
    // Only a melee weapon that does not attack on kill drops at once. The other Drop cases wait
    // for the body to hide, which never comes without a death component, so that gun stays held.
    const DeathCase cases[] = {
        {"melee without attack on kill drops at once", Units::DropWeaponType::Drop, true, false, true, "dropped",
         "dropped"},
        {"a gun drops when the body hides", Units::DropWeaponType::Drop, false, false, true, "held", "dropped"},
        {"melee attacking on kill waits too", Units::DropWeaponType::Drop, true, true, true, "held", "dropped"},
        {"Destroy destroys", Units::DropWeaponType::Destroy, true, false, true, "destroyed", "destroyed"},
        {"None keeps it", Units::DropWeaponType::None, true, false, true, "held", "held"},
        {"no death component keeps a gun", Units::DropWeaponType::Drop, false, false, false, "held", "held"},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        UnitBuilder<Units::MainCharacter> builder("Zombie");
        builder.unit->unitType = Units::UnitType::Player;
        builder.AddModel();
        auto* unitWeapons = builder.Add<Units::UnitWeaponComponent>();
        if (c.hasDeathComponent) {
            auto* death = builder.Add<Units::DeathUnitComponent>();
            death->shouldApplyDeathPreset = false;
            death->delayBeforeHide = 0.5f;
        }
        Combat::Weapon* weapon = MakeWeapon("axe", builder.gameObject->transform(), c.isMelee);
        if (auto* melee = dynamic_cast<Combat::MeleeAttackComponent*>(weapon->attackComponent.Get()))
            melee->shouldAttackOnKill = c.attacksOnKill;
        // Set before Spawn, because the start weapon is taken then; a unit without one gets its
        // fist.
        unitWeapons->defaultWeapon = weapon;
        auto* unit = builder.Spawn();
        unit->dropWeaponType = c.dropType;
        // The reference turns false once the weapon is destroyed, so it can be tested where the
        // raw pointer would dangle.
        Engine::Ref<Combat::Weapon> ref(weapon);
        // Each call also advances one frame, so calling it again moves the time on. It returns
        // std::string so that the checks compare text and not pointers.
        auto state = [&]() -> std::string {
            StepFrames(1);
            if (!ref) return "destroyed";
            return ref->IsDropped() ? "dropped" : "held";
        };
        unit->Kill("test", nullptr, Units::DamageableInfo());
        EXPECT_EQ(state(), c.atKill);
        // This equals delayBeforeHide above, and the frames stepped by state() carry the time past
        // it. Change the two together.
        StepSeconds(0.5);  // the body starts to hide
        EXPECT_EQ(state(), c.atHide);
        if (ref && ref->IsDropped()) {
            EXPECT_FALSE(ref->IsEquipped());
        }
    }
}

}  // namespace
}  // namespace Testing
