// The weapon stats: the rows of each handler for the Player with the
// weapon's remote record, the spells' extra-damage rows, and the factory's
// prototypes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/damage_stat_handler.hpp"
#include "combat/model/weapon_model_overriding_data.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_data_factory.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "combat/weapon_stats_factory.hpp"
#include "core/architecture/game_extensions.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/recording_modificator.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "skills/modificators_extra_damage_skill.hpp"
#include "skills/spells_manager.hpp"
#include "skills/weapons_extra_damage_skill.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Testing {
namespace {

using Combat::WeaponStatType;
using Rows = std::vector<UI::IStatInfo::Row>;

using FireModificator = Testing::RecordingModificator;

// Holds one weapon with known Player values: damage 12, delay 0.8, 30 attacks, angle 45 and radius
// 2.5. The expected rows come from these unless a remote record or a spell changes them. Tests ask
// the weapon for a stat again after each change instead of keeping a handler.
class WeaponStatsTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        auto* object = Engine::GameObject::Create("Weapon");
        weapon = object->AddComponent<Combat::Weapon>();
        weapon->weaponKey = "weapon_stats_test";
        auto* attack = object->AddComponent<Combat::BaseAttackComponent>();
        Combat::AttackSettings settings;
        settings.damage = 12;
        settings.fireDelay = 0.8f;
        attack->attackSettingsByUnits = {{Units::UnitType::Player, settings}};
        attack->defaultAttacksCount = 30;
        weapon->attackComponent = attack;
        Combat::WeaponSettings values;
        values.attackAngle = 45;
        values.attackRadius = 2.5f;
        weapon->weaponSettingsByUnits = {{Units::UnitType::Player, values}};
    }
    void TearDown() override {
        // The application container is a plain pointer to something the fixture owns, so it is
        // cleared before the members are destroyed.
        Core::GameExtensions::SetApplicationContainer(nullptr);
        PlatformTest::TearDown();
    }
    Rows RowsOf(WeaponStatType type) {
        const std::shared_ptr<const UI::IStatInfo> info = weapon->GetStat(type);
        // A missing handler becomes an empty list, the same as a handler without rows. Where the
        // difference matters, a test has to look at GetStat itself, as the None check does.
        return info != nullptr ? info->GetStatInfo() : Rows{};
    }
    // Replaces the remote configuration with a single entry for this weapon and the Player. The
    // key must match the weapon's key or the records would not apply to it. An empty vector leaves
    // the entry with nothing to override, so the weapon's own damage of 12 still shows.
    static void SetRemote(std::vector<std::shared_ptr<Combat::IWeaponOverridingData>> records) {
        auto list = std::make_shared<Combat::WeaponRemoteConfigList>();
        list->weaponModificatorList.modificators = {std::make_shared<FireModificator>()};
        Combat::WeaponRemoteConfig config;
        config.weaponKey = "weapon_stats_test";
        config.weaponSettingsByUnits.push_back({Units::UnitType::Player, std::move(records)});
        list->weaponRemoteConfigs.push_back(std::move(config));
        Combat::WeaponRemoteConfigController::Initialize(list);
    }
    // A spells manager in the application container, on or off, with a
    // flat spell for this weapon and a fire spell.
    Skills::SpellsManager& BindSpells(bool isEnabled, float extraDamage = 2.5f) {
        // A further call builds a new manager and container in place of the earlier ones, so a
        // test can change the spells midway. References returned by an earlier call are no longer
        // valid after that.
        Skills::SpellsConfig config;
        config.isEnabled = isEnabled;
        spells = std::make_unique<Skills::SpellsManager>(config);
        auto flat = std::make_shared<Skills::WeaponsExtraDamageSkill>();
        flat->displayName = "Sharp edges";
        flat->extraDamage = extraDamage;
        // The weapon under test belongs to no backpack item, so the spell is matched by key with a
        // null item.
        flat->condition = [](const Combat::ExtraDamageWeapon& w) {
            return w.weaponKey == "weapon_stats_test" && w.backpackItem == nullptr;
        };
        // This spell is selected but its condition names another weapon, so its 7 must not show up
        // in any row.
        auto other = std::make_shared<Skills::WeaponsExtraDamageSkill>();
        other->displayName = "Other weapons";
        other->extraDamage = 7;
        other->condition = [](const Combat::ExtraDamageWeapon& w) { return w.weaponKey == "weapon_bow"; };
        auto fire = std::make_shared<Skills::ModificatorsExtraDamageSkill>();
        fire->modificatorType = Units::ModificatorType::Fire;
        fire->modificatorDisplayName = "Fire";
        // A multiplier is shown as the part above one: 1.5 becomes +50%.
        fire->damageMultiplier = 1.5f;
        auto& selected = spells->GetSpellsController().selectedSpells;
        // The slots are filled in the order 2, 0, 1. Rows that come out with the flat spell before
        // the fire one therefore follow the slot numbers and not the order of selection.
        selected[2] = fire;
        selected[0] = flat;
        selected[1] = other;
        container = std::make_unique<Engine::DI::DiContainer>();
        // The container gets a bare pointer while the fixture's unique_ptr keeps ownership, so the
        // manager must stay alive for as long as stats are read through the container.
        container->BindInstance<Skills::SpellsManager>(spells.get());
        Core::GameExtensions::SetApplicationContainer(container.get());
        return *spells;
    }

    Combat::Weapon* weapon = nullptr;
    std::unique_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<Skills::SpellsManager> spells;
};

TEST_F(WeaponStatsTest, EachHandlerGivesItsRowForThePlayer) {
    EXPECT_EQ(RowsOf(WeaponStatType::Damage), (Rows{{"Damage", "12"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Durability), (Rows{{"Durability", "30"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Speed), (Rows{{"Speed", "0.8s"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Angle), (Rows{{"Angle", "45"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Radius), (Rows{{"Radius", "2.5"}}));
    EXPECT_EQ(weapon->GetStat(WeaponStatType::None), nullptr);

    // The setting is changed in place on the same weapon, and a negative angle is shown as the
    // full circle of 360 degrees.
    weapon->weaponSettingsByUnits[0].settings.attackAngle = -1;
    EXPECT_EQ(RowsOf(WeaponStatType::Angle), (Rows{{"Angle", "360"}})) << "no angle limit";
    // A handler registered for the weapon's key takes precedence over the attack count: the pair
    // of 5 and "h" gives "5h" where 30 stood before.
    Inventory::WeaponDataFactory::AddCustomMaxDurabilityHandler("weapon_stats_test",
                                                                [] { return std::make_pair(5.0f, std::string("h")); });
    EXPECT_EQ(RowsOf(WeaponStatType::Durability), (Rows{{"Durability", "5h"}}));
    // The registration is static and outlives the fixture. Left in place, it would change the
    // durability row of later tests that use the same key.
    Inventory::WeaponDataFactory::RemoveCustomMaxDurabilityHandler("weapon_stats_test");
}

TEST_F(WeaponStatsTest, TheStatsFollowTheRemoteRecordAtEveryCall) {
    // The local value is read once before the record exists, so the 20 below also shows that the
    // first answer was not cached.
    EXPECT_EQ(RowsOf(WeaponStatType::Damage), (Rows{{"Damage", "12"}}));
    auto attackRecord = std::make_shared<Units::DefaultAttackWeaponOverridingData>();
    attackRecord->damage = 20;
    attackRecord->fireDelay = 1.25f;
    attackRecord->attacksCount = 45;
    auto model = std::make_shared<Combat::WeaponModelOverridingData>();
    model->attackRadius = 3;
    model->attackAngle = 0;
    // Two kinds of record sit in one list and each supplies its own stats: the model record the
    // radius and angle, the attack record the damage, delay and attack count.
    SetRemote({model, attackRecord});
    EXPECT_EQ(RowsOf(WeaponStatType::Damage), (Rows{{"Damage", "20"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Speed), (Rows{{"Speed", "1.25s"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Durability), (Rows{{"Durability", "45"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Radius), (Rows{{"Radius", "3"}}));
    EXPECT_EQ(RowsOf(WeaponStatType::Angle), (Rows{{"Angle", "45"}})) << "a remote 0 is not taken";
}

TEST_F(WeaponStatsTest, SelectedSpellsAddAbsoluteAndPercentageRowsInSlotOrder) {
    SetRemote({});
    // The fire row depends on the weapon carrying this modificator kind. The test after this one
    // leaves the line out and loses just that row.
    weapon->defaultWeaponModificatorsList.defaultModificatorTypes = {Units::ModificatorType::Fire};
    BindSpells(true);
    EXPECT_EQ(RowsOf(WeaponStatType::Damage),
              (Rows{{"Damage", "12"}, {"Skill: Sharp edges", "+2.5"}, {"Fire Damage", "+50%"}}));
    // The handler is built directly to reach the argument that leaves modificator spells out. Of
    // the two spells that apply, only the flat one remains, and it is an addition and not a
    // multiplier.
    Combat::DamageStatHandler handler(weapon, nullptr, "Base");
    const auto lines = handler.GetSpellExtraDamage(false);
    ASSERT_EQ(lines.size(), 1u) << "without the modificators";
    EXPECT_FALSE(lines[0].isMultiplier);

    BindSpells(true, 3);
    // Row 0 is the base damage, so the first spell is row 1. Whole numbers are written without
    // decimals, +3 beside the earlier +2.5.
    EXPECT_EQ(RowsOf(WeaponStatType::Damage)[1].second, "+3");
}

TEST_F(WeaponStatsTest, AWeaponWithoutTheModificatorKindGetsNoModificatorRow) {
    SetRemote({});
    BindSpells(true);
    EXPECT_EQ(RowsOf(WeaponStatType::Damage), (Rows{{"Damage", "12"}, {"Skill: Sharp edges", "+2.5"}}));
}

TEST_F(WeaponStatsTest, WithoutSpellsOrWithSpellsOffThereAreNoSpellRows) {
    // The weapon has the Fire kind throughout, so a single row can only come from the spells being
    // absent or off, not from a spell that fails to match.
    weapon->defaultWeaponModificatorsList.defaultModificatorTypes = {Units::ModificatorType::Fire};
    SetRemote({});
    EXPECT_EQ(RowsOf(WeaponStatType::Damage).size(), 1u) << "no container";
    // A container with nothing bound is a different case from no container: the lookup runs, finds
    // no manager, and must still leave the base row.
    Engine::DI::DiContainer empty;
    Core::GameExtensions::SetApplicationContainer(&empty);
    EXPECT_EQ(RowsOf(WeaponStatType::Damage).size(), 1u) << "no spells feature";
    // The same spells are selected as in the other tests. Only the configuration flag is off, and
    // that alone has to suppress their rows.
    BindSpells(false);
    EXPECT_EQ(RowsOf(WeaponStatType::Damage).size(), 1u) << "spells off";
}

TEST_F(WeaponStatsTest, TheFactoryHoldsOnePrototypePerKindInOrderBoundToNoWeapon) {
    // The prototypes are shared and carry no weapon. A request by kind yields a handler bound to
    // the given weapon, and a kind without a prototype yields null.
    const auto& prototypes = Combat::WeaponStatsFactory::StatsHandlers();
    std::vector<WeaponStatType> kinds;
    for (const auto& prototype : prototypes) {
        kinds.push_back(prototype->StatType());
        EXPECT_EQ(prototype->BoundWeapon(), nullptr);
    }
    EXPECT_EQ(kinds,
              (std::vector<WeaponStatType>{WeaponStatType::Damage, WeaponStatType::Durability, WeaponStatType::Speed,
                                           WeaponStatType::Angle, WeaponStatType::Radius}));
    auto handler = Combat::WeaponStatsFactory::GetStatsHandler(weapon, nullptr, WeaponStatType::Radius);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->BoundWeapon(), weapon);
    EXPECT_EQ(Combat::WeaponStatsFactory::GetStatsHandler(weapon, nullptr, WeaponStatType::None), nullptr);
    // Asked after a bound handler was made, the damage prototype still has no weapon and answers
    // with 0 rather than failing.
    EXPECT_EQ(prototypes[0]->GetStatInfo()->GetStatInfo(), (Rows{{"Damage", "0"}}));
}

}  // namespace
}  // namespace Testing
