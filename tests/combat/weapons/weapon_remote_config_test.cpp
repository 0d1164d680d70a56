// The remote weapon configuration: the dispatch of overriding records
// through a weapon and its sign rules, the template readers against the
// dispatch, the merge of modificator kinds, and remote texts reaching a
// weapon at equip.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/modificators_weapon_info.hpp"
#include "combat/model/weapon_model_overriding_data.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "fixtures/recording_modificator.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/sdk/nuvokit_remote_config.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Testing {
namespace {

using Combat::WeaponModelOverridingData;
using Units::AttackWeaponOverridingData;
using Units::ModificatorType;

// NaN fails every comparison, so a test of "zero or more" treats it like a negative number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The record kind of the test parts, and one derived from it.
class PartRecord : public Combat::IWeaponOverridingData {
public:
    int value = 0;
};
// Has a typeid of its own, so a dispatch that compared exact types would pass it by. Only a check
// through AcceptsOverridingData finds its base kind.
class DerivedPartRecord : public PartRecord {};

// A pluggable part that owns PartRecord and reads the remote record.
class RecordingPart : public Combat::WeaponBaseComponent,
                      public Combat::IWeaponOverridingDataOwner,
                      public Combat::IWeaponOverridableComponent {
public:
    // Values of the records this part accepted, in order. Null and foreign records leave no trace
    // here, so an empty list means that nothing usable arrived, not that there was no call.
    std::vector<int> applied;
    // Takes null pointers as well, so its size is the number of calls and a missing record can be
    // told from a call that never came.
    std::vector<const Combat::WeaponRemoteConfig*> remoteConfigs;

    std::type_index OverridingDataType() const override { return typeid(PartRecord); }
    // The cast succeeds for PartRecord and for anything derived from it, which is wider than the
    // single type named by OverridingDataType.
    bool AcceptsOverridingData(const Combat::IWeaponOverridingData& record) const override {
        return dynamic_cast<const PartRecord*>(&record) != nullptr;
    }
    // A cast from null gives null, so a null record is ignored without a check of its own.
    void TryApplyOverridingData(const Combat::IWeaponOverridingData* record) override {
        if (const auto* part = dynamic_cast<const PartRecord*>(record)) applied.push_back(part->value);
    }
    // Returns a new record with value 0 whatever was applied before; the tests do not read a
    // part's current record.
    std::shared_ptr<Combat::IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType) const override {
        return std::make_shared<PartRecord>();
    }
    void TryApplyRemoteConfig(const Combat::WeaponRemoteConfig* config) override { remoteConfigs.push_back(config); }
};

class WeaponRemoteConfigTest : public WeaponFixture {
public:
    // A zombie weapon with template values, two parts that own the same
    // record kind and a test attack.
    void Build(const std::string& key = "weapon_test") {
        // The template numbers mostly differ from each other and from the values in the records,
        // so a result shows where it came from: damage 10, at most 20 attacks, aim radius 5,
        // attack radius 2, attack angle 40.
        Combat::AttackSettings settings;
        settings.damage = 10;
        settings.fireDelay = 1.5f;
        MakeWeapon(settings, 20);
        weapon->weaponKey = key;
        Combat::WeaponSettings values;
        values.aimRadius = 5;
        values.attackRadius = 2;
        values.attackAngle = 40;
        values.walkRadius = 1;
        values.pushForce = 4;
        values.criticalPushForce = 8;
        values.shouldOverridePushForces = true;
        // Only the zombie has settings. A question about the player finds no entry, and one test
        // relies on that to get 0.
        weapon->weaponSettingsByUnits = {{Units::UnitType::Zombie, values}};
        first = weapon->gameObject()->AddComponent<RecordingPart>();
        second = weapon->gameObject()->AddComponent<RecordingPart>();
        // The order matters: both parts accept the same records, and the first one in the list
        // gets them.
        weapon->weaponBaseComponents = {first, second};
    }
    // The configuration is moved into the list, so a caller that passes a named one keeps a
    // separate object. The records inside are shared pointers, and both objects refer to the same
    // ones.
    static std::shared_ptr<Combat::WeaponRemoteConfigList> ListWith(Combat::WeaponRemoteConfig config) {
        auto list = std::make_shared<Combat::WeaponRemoteConfigList>();
        list->weaponRemoteConfigs.push_back(std::move(config));
        return list;
    }
    // Makes one entry for one unit type. The key has to equal the weapon's weaponKey for the
    // lookup at equip to find it.
    static Combat::WeaponRemoteConfig ConfigFor(const std::string& key, Units::UnitType unitType,
                                                std::vector<std::shared_ptr<Combat::IWeaponOverridingData>> records) {
        Combat::WeaponRemoteConfig config;
        config.weaponKey = key;
        config.weaponSettingsByUnits.push_back({unitType, std::move(records)});
        return config;
    }

    // Build replaces both pointers, so they belong to the latest weapon, and their recordings
    // start empty after each call.
    RecordingPart* first = nullptr;
    RecordingPart* second = nullptr;
};

TEST_F(WeaponRemoteConfigTest, ARecordGoesToTheWeaponTheFirstPartOfItsKindAndAlwaysTheAttack) {
    struct Case {
        const char* name;
        std::shared_ptr<Combat::IWeaponOverridingData> record;
        // Expected recordings of the two parts. The second one stays empty in every row because
        // the first part has already taken the record.
        std::vector<int> first, second;
        float aimRadius;
        int damage;
    };
    auto model = std::make_shared<WeaponModelOverridingData>();
    model->aimRadius = 9;
    auto part = std::make_shared<PartRecord>();
    part->value = 1;
    auto derived = std::make_shared<DerivedPartRecord>();
    derived->value = 2;
    auto attackRecord = std::make_shared<Units::DefaultAttackWeaponOverridingData>();
    attackRecord->damage = 33;
    const Case cases[] = {
        {"the model record: the weapon only", model, {}, {}, 9, 10},
        {"a part record: the first part only", part, {1}, {}, 5, 10},
        {"a derived record: the first part takes its base kind", derived, {2}, {}, 5, 10},
        {"an attack record: the attack, no part", attackRecord, {}, {}, 5, 33},
        {"none: nothing", nullptr, {}, {}, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An applied record stays on the weapon, so each row needs a new one; otherwise the damage
        // of 33 from the attack row would still be there in the last row.
        Build();
        Equip();
        // Hands the record over directly, without the controller, so only the dispatch is tested.
        // In the last row the pointer is null.
        weapon->TryApplyOverridingData(c.record.get());
        EXPECT_EQ(first->applied, c.first);
        EXPECT_EQ(second->applied, c.second);
        EXPECT_FLOAT_EQ(weapon->AimRadius(), c.aimRadius);
        EXPECT_EQ(attack->Damage, c.damage);
    }
}

TEST_F(WeaponRemoteConfigTest, ModelNumbersOfZeroOrMoreOverrideAndNegativeOrNaNKeep) {
    struct Case {
        float value;
        float expected;
    };
    // Zero counts as a real value and replaces the 5, whereas -1 and NaN leave it. This is why an
    // unset number in a record is negative and not 0.
    const Case cases[] = {{0, 0}, {2.5f, 2.5f}, {-1, 5}, {kNaN, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Build();
        Equip();
        // Only three numbers are set. The other fields keep their defaults, so the values checked
        // last must be the same in all four rows.
        WeaponModelOverridingData record;
        record.aimRadius = c.value;
        record.attackAngle = c.value;
        record.pushForce = c.value;
        weapon->TryApplyOverridingData(&record);
        EXPECT_FLOAT_EQ(weapon->AimRadius(), c.expected);
        EXPECT_FLOAT_EQ(weapon->AttackAngle(), c.value >= 0 ? c.value : 40);
        EXPECT_FLOAT_EQ(weapon->PushForce(), c.value >= 0 ? c.value : 4);
        EXPECT_FLOAT_EQ(weapon->AimAngle(), 40) << "the aim angle does not follow the attack angle";
        EXPECT_FLOAT_EQ(weapon->ExtraExitRadius(), 2) << "not overridable";
    }
}

// Unlike the numbers, the flag has no value that means "keep": None turns it off just as False
// does. A record that only wants to change a number therefore has to say True to leave the push
// forces on.
TEST_F(WeaponRemoteConfigTest, ThePushFlagIsOnOnlyForTrue) {
    const std::pair<Core::BoolEnum, bool> cases[] = {
        {Core::BoolEnum::True, true}, {Core::BoolEnum::False, false}, {Core::BoolEnum::None, false}};
    for (const auto& [flag, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(flag));
        Build();
        Equip();
        // Starting from true makes the two false rows meaningful; from false they would pass even
        // if the record were ignored.
        ASSERT_TRUE(weapon->ShouldOverridePushForces()) << "the template turns it on";
        WeaponModelOverridingData record;
        record.shouldOverridePushForces = flag;
        weapon->TryApplyOverridingData(&record);
        EXPECT_EQ(weapon->ShouldOverridePushForces(), expected);
    }
}

TEST_F(WeaponRemoteConfigTest, AnAttacksCountOfZeroSetsTheMaximumAndMinusOneKeepsIt) {
    Build();
    Equip();
    // Left at its defaults, where the count is -1. It goes first because the check for 20 only
    // means something while the maximum has not been changed yet.
    AttackWeaponOverridingData keep;
    weapon->TryApplyOverridingData(&keep);
    EXPECT_EQ(attack->MaxAttacksCount(), 20);
    AttackWeaponOverridingData zero;
    zero.attacksCount = 0;
    weapon->TryApplyOverridingData(&zero);
    EXPECT_EQ(attack->MaxAttacksCount(), 0);
}

TEST_F(WeaponRemoteConfigTest, EquipAppliesTheUnitTypesRecordsThenTheRemoteRecordToEveryPart) {
    auto model = std::make_shared<WeaponModelOverridingData>();
    model->attackRadius = 3;
    auto part = std::make_shared<PartRecord>();
    part->value = 7;
    auto forPlayer = std::make_shared<WeaponModelOverridingData>();
    // 99 marks the entries that must lose: the one for another unit type and the second one for
    // the zombie. Seeing it in the attack radius would mean the wrong entry was chosen.
    forPlayer->attackRadius = 99;
    Combat::WeaponRemoteConfig config = ConfigFor("weapon_test", Units::UnitType::Zombie, {model, part});
    config.weaponSettingsByUnits.push_back({Units::UnitType::Player, {forPlayer}});
    config.weaponSettingsByUnits.push_back({Units::UnitType::Zombie, {forPlayer}});
    // Has to come before Equip, where the weapon looks up its record by key.
    Combat::WeaponRemoteConfigController::Initialize(ListWith(config));
    Build();
    Equip();
    EXPECT_FLOAT_EQ(weapon->AttackRadius(), 3) << "the first entry of exactly the unit type";
    EXPECT_EQ(first->applied, std::vector<int>{7});
    ASSERT_EQ(first->remoteConfigs.size(), 1u);
    // Compared with the weapon's own pointer and not with the local config, because the list holds
    // a copy at another address.
    EXPECT_EQ(first->remoteConfigs[0], weapon->RemoteConfig());
    // The second part got no PartRecord, yet it receives the whole remote record: that call goes
    // to every part, not just to the first that fits.
    EXPECT_EQ(second->remoteConfigs.size(), 1u);

    // The list is still in place but has no such key, so the weapon equips with its template
    // radius of 2. The parts are new, so one call is again the expected count.
    Build("weapon_without_record");
    Equip();
    EXPECT_FLOAT_EQ(weapon->AttackRadius(), 2);
    ASSERT_EQ(first->remoteConfigs.size(), 1u) << "the parts hear of the missing record too";
    EXPECT_EQ(first->remoteConfigs[0], nullptr);
}

TEST_F(WeaponRemoteConfigTest, TheReadersTakeOnlyPositiveRemoteValuesWhileTheDispatchTakesZero) {
    auto model = std::make_shared<WeaponModelOverridingData>();
    // The same 0 gives two results below: the reader wants more than 0 and returns the template's
    // 5, while equipping wants 0 or more and sets the radius to 0. The damage and the attack count
    // of 0 follow the same split.
    model->aimRadius = 0;
    model->attackRadius = 3.5f;
    model->attackAngle = -1;
    auto attackRecord = std::make_shared<Units::DefaultAttackWeaponOverridingData>();
    attackRecord->damage = 0;
    attackRecord->fireDelay = 2.5f;
    attackRecord->attacksCount = 0;
    const Combat::WeaponRemoteConfig config = ConfigFor("weapon_test", Units::UnitType::Zombie, {model, attackRecord});
    Combat::WeaponRemoteConfigController::Initialize(ListWith(config));
    Build();
    // Points to the local object while the controller holds a copy, but both share the records, so
    // the readers and Equip work from the same numbers.
    const Combat::WeaponRemoteConfig* remote = &config;
    const Units::UnitType zombie = Units::UnitType::Zombie;
    // The readers are called before Equip: they need only the template and the remote record, not
    // a weapon in use.
    EXPECT_FLOAT_EQ(weapon->GetAimRadiusFromTemplate(remote, zombie), 5) << "0 is not taken";
    EXPECT_FLOAT_EQ(weapon->GetAttackRadiusFromTemplate(remote, zombie), 3.5f);
    EXPECT_FLOAT_EQ(weapon->GetAttackAngleFromTemplate(remote, zombie), 40);
    EXPECT_EQ(weapon->GetDamageFromTemplate(remote, zombie), 10);
    EXPECT_FLOAT_EQ(weapon->GetFireDelayFromTemplate(remote, zombie), 2.5f);
    EXPECT_EQ(weapon->GetAttacksCountFromTemplate(remote, zombie), 20);
    // Without a remote record the reader simply gives the template value.
    EXPECT_FLOAT_EQ(weapon->GetAimRadiusFromTemplate(nullptr, zombie), 5);
    // The player has neither a record in this config nor settings in the template, so nothing is
    // left but 0.
    EXPECT_FLOAT_EQ(weapon->GetAimRadiusFromTemplate(remote, Units::UnitType::Player), 0) << "no template entry";

    Equip();
    EXPECT_FLOAT_EQ(weapon->AimRadius(), 0) << "the dispatch takes 0";
    EXPECT_EQ(attack->Damage, 0);
    EXPECT_EQ(attack->MaxAttacksCount(), 0);
    // Equipping with the 0 changed the weapon's current radius, not the settings it was built
    // with, so the reader's answer is the same as before.
    EXPECT_FLOAT_EQ(weapon->GetAimRadiusFromTemplate(remote, zombie), 5) << "the template stays";
}

TEST_F(WeaponRemoteConfigTest, ARecordForAUnitTypeWithoutSettingsAppliesWhatItHas) {
    auto model = std::make_shared<WeaponModelOverridingData>();
    model->attackRadius = 6;
    Combat::WeaponRemoteConfigController::Initialize(
        ListWith(ConfigFor("weapon_test", Units::UnitType::Zombie, {model})));
    Build();
    // Takes away the template entry, so a value can only come from the remote record: the attack
    // radius is 6, and the aim radius, which the record leaves unset, falls to 0.
    weapon->weaponSettingsByUnits.clear();
    const Combat::WeaponRemoteConfig* remote =
        Combat::WeaponRemoteConfigController::GetWeaponRemoteConfig("weapon_test");
    EXPECT_FLOAT_EQ(weapon->GetAimRadiusFromTemplate(remote, Units::UnitType::Zombie), 0);
    EXPECT_FLOAT_EQ(weapon->GetAttackRadiusFromTemplate(remote, Units::UnitType::Zombie), 6);
    // The dispatch agrees with the readers here: Equip starts from zeros when there are no
    // settings and then applies the record.
    Equip();
    EXPECT_FLOAT_EQ(weapon->AttackRadius(), 6);
    EXPECT_FLOAT_EQ(weapon->AimRadius(), 0);
}

TEST_F(WeaponRemoteConfigTest, TheCurrentRecordsHoldTheCurrentValues) {
    Build();
    Equip();
    auto model =
        std::dynamic_pointer_cast<WeaponModelOverridingData>(weapon->GetCurrentOverridingData(Units::UnitType::Zombie));
    // The method returns the base type. A null here means the cast failed because the record was
    // of another kind, and the checks below would read through it.
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->aimRadius, 5);
    EXPECT_FLOAT_EQ(model->attackAngle, 40);
    // The weapon itself pushes with 4, but the record holds -1, the value that keeps what is
    // there. Push settings therefore cannot be read back from this record.
    EXPECT_FLOAT_EQ(model->pushForce, -1) << "the push fields keep their defaults";
    EXPECT_EQ(model->shouldOverridePushForces, Core::BoolEnum::None);
    auto attackRecord = std::dynamic_pointer_cast<Units::DefaultAttackWeaponOverridingData>(
        attack->GetCurrentOverridingData(Units::UnitType::Zombie));
    ASSERT_NE(attackRecord, nullptr);
    EXPECT_EQ(attackRecord->damage, 10);
    EXPECT_EQ(attackRecord->attacksCount, 20);
    EXPECT_EQ(weapon->OverridingDataType(), std::type_index(typeid(WeaponModelOverridingData)));
    // The attack names the base kind although the record it makes is the default attack's derived
    // one, so the two types are not expected to be equal.
    EXPECT_EQ(attack->OverridingDataType(), std::type_index(typeid(AttackWeaponOverridingData)));
}

// Modificators.

using KindModificator = Testing::RecordingModificator;

// With the rewrite flag the first list replaces everything and the other two are ignored.
// Otherwise removals come first, each entry taking out one match, and then additions join at the
// end unless their kind is already there.
TEST(ModificatorTypes, RemoteSettingsRewriteRemoveOnceAndAddWithoutDuplicates) {
    using Types = std::vector<ModificatorType>;
    const ModificatorType fire = ModificatorType::Fire;
    const ModificatorType electric = ModificatorType::Electric;
    const ModificatorType stun = ModificatorType::Stun;
    struct Case {
        const char* name;
        Combat::ModificatorsWeaponRemoteInfo info;
        Types current, expected;
    };
    // Each info lists the flag, the rewriting kinds, the removed kinds and the added kinds. In the
    // last row stun and electric are appended to fire, and the second stun is dropped because the
    // first has just been added.
    const Case cases[] = {
        {"rewrite", {true, {stun}, {fire}, {electric}}, {fire, electric}, {stun}},
        {"one removal per listed kind", {false, {}, {fire}, {}}, {fire, fire, electric}, {fire, electric}},
        {"two removals", {false, {}, {fire, fire}, {}}, {fire, fire, electric}, {electric}},
        {"removing a kind not present", {false, {}, {stun}, {}}, {fire}, {fire}},
        {"an addition already present", {false, {}, {fire}, {electric}}, {fire, fire, electric}, {fire, electric}},
        {"additions in order", {false, {}, {}, {stun, electric, stun}}, {fire}, {fire, stun, electric}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info.GetModificatorTypes(c.current), c.expected) << c.name;
}

TEST(ModificatorsWeaponInfoTest, TheListIsBuiltOnceFromOwnObjectsThenSharedConfiguredOnesByKind) {
    Combat::WeaponModificatorList configured;
    auto fire = std::make_shared<KindModificator>(ModificatorType::Fire);
    auto secondFire = std::make_shared<KindModificator>(ModificatorType::Fire);
    auto stun = std::make_shared<KindModificator>(ModificatorType::Stun);
    // The null entry comes first to show that the search by kind steps over empty slots.
    configured.modificators = {nullptr, fire, secondFire, stun};
    Combat::ModificatorsWeaponInfo info;
    auto own = std::make_shared<KindModificator>(ModificatorType::Bleeding);
    info.additionalModificator = {own};
    // With the merge the kinds become fire, electric and stun. No configured object is electric,
    // so that kind adds nothing, and own + fire + stun make the three expected.
    info.defaultModificatorTypes = {ModificatorType::Fire, ModificatorType::Electric};
    Combat::WeaponRemoteConfig merge;
    merge.shouldOverrideModificatorsRemoteInfo = true;
    merge.modificatorsWeaponRemoteInfo.addedTypes = {ModificatorType::Stun};

    // Copied before the build, to show at the end that building the original does not mark earlier
    // copies as built.
    const Combat::ModificatorsWeaponInfo copyBefore = info;
    const auto& built = info.GetModificators(&merge, &configured);
    ASSERT_EQ(built.size(), 3u) << "no object of the electric kind";
    EXPECT_EQ(built[0], own);
    EXPECT_EQ(built[1], fire) << "the first of its kind, shared";
    EXPECT_EQ(built[2], stun);

    Combat::WeaponRemoteConfig rewrite;
    rewrite.shouldOverrideModificatorsRemoteInfo = true;
    rewrite.modificatorsWeaponRemoteInfo.shouldRewriteModificatorTypes = true;
    // Compares addresses: the same list comes back although this record would rewrite the kinds to
    // none. The first call decides the content, so the right remote record has to be there by
    // then.
    EXPECT_EQ(&info.GetModificators(&rewrite, &configured), &built) << "a later record changes nothing";
    EXPECT_EQ(info.GetModificators(nullptr, nullptr).size(), 3u);

    Combat::ModificatorsWeaponInfo copy = info;
    EXPECT_FALSE(copy.IsBuilt()) << "a copy builds its own";
    // The copy builds without the merge, so there is no stun: its own object and fire make 2. The
    // own objects do come along with the copy.
    EXPECT_EQ(copy.GetModificators(nullptr, &configured).size(), 2u) << "the default kinds without the merge";
    EXPECT_FALSE(copyBefore.IsBuilt());
}

// Remote texts.

const char* const kEngineText = R"({"weaponRemoteConfigs":[
  {"weaponKey":"weapon_test","weaponSettingsByUnits":[{"unitType":2,"overridingDatas":[
    {"type":"Combat.WeaponModelOverridingData","data":{"attackRadius":4.5,"shouldOverridePushForces":2}},
    {"type":"Combat.SomethingNew","data":{"power":3}},
    {"type":"Character.Components.UnitOverridingData","data":{"speed":2}},
    {"type":"Character.Components.DefaultAttackWeaponOverridingData","data":{"damage":17}}]}]},
  {"weaponKey":"weapon_test","weaponSettingsByUnits":[{"unitType":2,"overridingDatas":[
    {"type":"Combat.WeaponModelOverridingData","data":{"attackRadius":50}}]}]}]})";

TEST_F(WeaponRemoteConfigTest, AnEngineFormTextReachesTheWeaponLeavingOutUnknownAndDisallowedKinds) {
    auto list = std::make_shared<Combat::WeaponRemoteConfigList>();
    // Kinds that cannot be used are left out with a log line and do not fail the reading, so one
    // new record type does not cost the weapon its other records.
    ASSERT_NO_THROW(Engine::FromJson(kEngineText, *list, Engine::JsonForm::Engine));
    EXPECT_EQ(CountLogsContaining("Combat.SomethingNew"), 1);
    EXPECT_EQ(CountLogsContaining("Character.Components.UnitOverridingData"), 1);
    ASSERT_EQ(list->weaponRemoteConfigs.size(), 2u);
    // Of the four records in the text the unknown one and the unit one are gone; the model and the
    // attack record stay.
    EXPECT_EQ(list->weaponRemoteConfigs[0].weaponSettingsByUnits[0].overridingDatas.size(), 2u);
    Combat::WeaponRemoteConfigController::Initialize(list);
    Build();
    Equip();
    // The key appears twice in the text, and the lookup stops at the first entry; the second would
    // have given 50.
    EXPECT_FLOAT_EQ(weapon->AttackRadius(), 4.5f) << "the first record of a repeated key";
    // The template turns the flag on, so the record must have turned it off. This alone does not
    // tell False from None, since both have that effect.
    EXPECT_FALSE(weapon->ShouldOverridePushForces());
    EXPECT_EQ(attack->Damage, 17);
}

TEST_F(WeaponRemoteConfigTest, AnUnreadableRemoteTextGivesTheEmptyListWithOneErrorLine) {
    // The text breaks off inside a key, so it cannot be parsed at all, unlike a readable text with
    // unknown kinds.
    ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) { config.weapons_remote_configs = "{\"weaponRemo"; });
    // Called after the change, so only the lines written by Initialize are counted.
    ClearLogs();
    Combat::WeaponRemoteConfigController::Initialize();
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    // The list is empty but not null, so lookups keep working and answer null for every key; the
    // weapon then equips with its template values.
    ASSERT_NE(Combat::WeaponRemoteConfigController::WeaponRemoteConfigs(), nullptr);
    EXPECT_TRUE(Combat::WeaponRemoteConfigController::WeaponRemoteConfigs()->weaponRemoteConfigs.empty());
    EXPECT_EQ(Combat::WeaponRemoteConfigController::GetWeaponRemoteConfig("weapon_axe"), nullptr);
    Build();
    Equip();
    EXPECT_FLOAT_EQ(weapon->AttackRadius(), 2);
}

TEST_F(WeaponRemoteConfigTest, AnOverrideFileInTheDataFolderChangesTheRecordOfTheNextEquip) {
    TempDir data;
    const std::filesystem::path file = data / "nuvokit_remote_config.json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(file) << R"({"weapons_remote_configs": {"weaponRemoteConfigs": [{"weaponKey": "weapon_test",
        "weaponSettingsByUnits": [{"unitType": 2, "overridingDatas": [
          {"type": "Combat.WeaponModelOverridingData", "data": {"attackRadius": 7}}]}]}]},
      "weapons_slots_remote_info": {"regularWeaponsCount": 3, "craftWeaponsCount": 4}})";
    const NuvoKit::NuvoKitRemoteConfigLoad load = NuvoKit::NuvoKitRemoteConfig::Load("remote/defaults.json", file);
    ASSERT_TRUE(load.overrideFound);
    // Makes the loaded result the current configuration. The controller does not notice by itself
    // and keeps its old list until Initialize runs.
    ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config = load.config; });
    Build();
    Equip();
    EXPECT_FLOAT_EQ(weapon->AttackRadius(), 2) << "before the controller reads the configuration";
    Combat::WeaponRemoteConfigController::Initialize();
    // Records are applied at equip, so a weapon already in use keeps its radius of 2 until it is
    // taken off and equipped again.
    weapon->UnEquip();
    weapon->Equip(shooter);
    EXPECT_FLOAT_EQ(weapon->AttackRadius(), 7);
    // The sample defaults give 2 here, as the next test shows, so 4 can only have come from the
    // override file.
    EXPECT_EQ(Combat::WeaponRemoteConfigController::WeaponsSlotsRemoteInfo().craftWeaponsCount, 4);
}

TEST_F(WeaponRemoteConfigTest, TheSampleDefaultsGiveTheTwoWeaponsTheirRecordsAndThePlayersFistItsOwn) {
    TempDir data;
    // The temporary folder has no such file, so the result consists of the defaults alone.
    const NuvoKit::NuvoKitRemoteConfigLoad load =
        NuvoKit::NuvoKitRemoteConfig::Load("remote/defaults.json", data / "nuvokit_remote_config.json");
    ASSERT_TRUE(load.defaultsFound);
    ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config = load.config; });
    ClearLogs();
    Combat::WeaponRemoteConfigController::Initialize();
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    const Combat::WeaponRemoteConfigList* list = Combat::WeaponRemoteConfigController::WeaponRemoteConfigs();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isDamagePerMultiplyTargetsEnabled);
    const Combat::WeaponRemoteConfig* axe = Combat::WeaponRemoteConfigController::GetWeaponRemoteConfig("weapon_axe");
    ASSERT_NE(axe, nullptr);
    const WeaponModelOverridingData* model = nullptr;
    // The type of the pointer selects the kind of record to look for, and the result is returned
    // through it. The return value has to be checked before the pointer is used.
    ASSERT_TRUE(axe->TryGetWeaponOverridingData(Units::UnitType::Player, model));
    EXPECT_FLOAT_EQ(model->attackRadius, 1.8f);
    const AttackWeaponOverridingData* attackRecord = nullptr;
    ASSERT_TRUE(axe->TryGetWeaponOverridingData(Units::UnitType::Player, attackRecord));
    EXPECT_EQ(attackRecord->damage, 15);
    // The axe has records for the player only. The model pointer is reused just to select the kind
    // and is not read after this failed lookup.
    EXPECT_FALSE(axe->TryGetWeaponOverridingData(Units::UnitType::Zombie, model));
    // Fire goes in and only Bleeding comes out, so the record has to drop the weapon's own kind as
    // well as bring its new one.
    EXPECT_EQ(axe->modificatorsWeaponRemoteInfo.GetModificatorTypes({ModificatorType::Fire}),
              std::vector<ModificatorType>{ModificatorType::Bleeding});
    ASSERT_NE(Combat::WeaponRemoteConfigController::GetWeaponRemoteConfig("weapon_pistol"), nullptr);
    // The fist has its own lookup without a key, so its record is checked apart from the weapons
    // found by name.
    const Combat::WeaponRemoteConfig* fist = Combat::WeaponRemoteConfigController::GetPlayerFistWeaponRemoteConfig();
    ASSERT_NE(fist, nullptr);
    EXPECT_TRUE(fist->TryGetWeaponOverridingData(Units::UnitType::Player, attackRecord));
    EXPECT_EQ(Combat::WeaponRemoteConfigController::WeaponsSlotsRemoteInfo().craftWeaponsCount, 2);
}

}  // namespace
}  // namespace Testing
