// The level remote settings: the records of "levels_difficulty" and
// "player_difficulty_info" read from remote texts (defaults, the switched-off
// default of object entries, polymorphic lists), a bot record's overriding
// data re-created through the closed allow-list, the Combine rule of every
// overriding-data type, and the player's remote difficulty applied to the
// player character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/ai/nearest_unit_activator.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "behaviour/model/patrol_overriding_data.hpp"
#include "core/json/json_object_custom_save_info.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "level/level.hpp"
#include "level/model/bot_remote_info.hpp"
#include "level/model/level_remote_info.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "level/player_remote_config_applier.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/serialization/record_slot.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Character::Components::UnitOverridingData;
using Character::Components::Health::HealthOverridingData;

// The full type name as the remote texts carry it in "type". The round-trip test also compares it
// with the name that SetOverridingData writes, so reading and writing must agree on this one
// spelling.
constexpr const char* kHealthType = "Character.Components.Health.HealthOverridingData";
constexpr const char* kUnitType = "Character.Components.UnitOverridingData";

// Each test writes a remote text through one of the two setters, or builds a record by hand, and
// then reads it back through the same accessors the game code calls.
class LevelRemoteSettingsTest : public Testing::PlatformTest {
protected:
    // The order counts: the new text goes into the config first, then the manager drops the
    // records it holds, so that the next GetLevelRemoteInfo parses the new text. Without Dispose a
    // test could still be answered from the text set before it.
    static void SetLevelsRemote(const std::string& text) {
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = text; });
        Level::LevelRemotesManager::Dispose();
    }
    // Unlike the levels setter this resets no manager: the player tests rely on a changed config
    // alone to make the next read see the new text, row after row.
    static void SetPlayerRemote(const std::string& text) {
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.player_difficulty_info = text; });
    }
};

// Records.

TEST_F(LevelRemoteSettingsTest, ALevelRecordReadsEveryObjectListWithItsDefaults) {
    // Each list gets one short entry, and the fields left out matter as much as those given, since
    // the defaults are checked on them. The raw string is closed around kHealthType because a
    // constant can't be spliced into a literal.
    SetLevelsRemote(std::string(R"({"infos":[{"levelLink":{"levelKey":"shop_01"},"zombieHealthMultiplier":2,
        "lootingObjectsRemoteInfos":[{"id":"box"}],
        "weaponsRemoteInfos":[{"id":"bat","isEnabled":true}],
        "enemyPresetRemoteInfos":[{"id":"zombie","isActive":true,"enemyType":{"unitKey":"zombie_fat"},
            "enemySkin":{"index":2},"overridingData":[
              {"type":")") +
                    kHealthType + R"(","data":{"healthCount":50}},
              {"type":"Nowhere.UnknownOverridingData","data":{}},
              {"type":"Craft.OpenType.AlwaysAvailableType","data":{}}]}],
        "fixableObjectsRemoteInfos":[{"id":"door","itemsToFix":[{"itemKey":"scrap","itemAmount":2}]}],
        "upgradableObjectsRemoteInfos":[{"id":"wall","itemsToUpgradeBuilding":[{"itemDatas":[{"itemKey":"scrap","itemAmount":3}]}]}],
        "teleportPointRemoteInfos":[{"id":"gate","isActive":true}],
        "noteObjectRemoteInfos":[{"id":"note"}],
        "blackoutRemoteInfos":[{"id":"cellar","isActive":true}],
        "survivorsRemoteInfos":[{"id":"ann"}],
        "botsRemoteInfos":[{"id":"bot","isActive":true}],
        "levelObjectsRemoteInfos":[{"id":"crate","isActive":true}],
        "damageOverTimeZoneInfos":[{"id":"fire","isEnabled":true,"damage":7,"delayToTakeDamage":0.5}]}]})");
    // Parsing happens in the lookup that follows, so clearing here leaves just the parser's own
    // errors for the count of 2 below.
    ClearLogs();
    const Level::LevelRemoteInfo* shop = Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01");
    // ASSERT rather than EXPECT, because the lines after it read through the pointer; a null would
    // otherwise crash the test program instead of failing this one test.
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->zombieHealthMultiplier, 2.0f);
    // The text gives no zombieDamageMultiplier, so this is the neutral default 1, beside the 2
    // read for health.
    EXPECT_EQ(shop->zombieDamageMultiplier, 1.0f);
    // An entry that omits isActive switches its object off; the unlock flags
    // default to true.
    ASSERT_EQ(shop->lootingObjectsRemoteInfos.size(), 1u);
    EXPECT_FALSE(shop->lootingObjectsRemoteInfos[0].isActive);
    EXPECT_TRUE(shop->lootingObjectsRemoteInfos[0].shouldUnlockLockedObjects);
    // at(0) throws on an empty list, which gtest reports as a failure; a plain [0] would be
    // undefined behaviour there. Where [0] is used in this test, a size check stands before it.
    EXPECT_TRUE(shop->weaponsRemoteInfos.at(0).isEnabled);
    const Level::EnemyPresetRemoteInfo& zombie = shop->enemyPresetRemoteInfos.at(0);
    EXPECT_EQ(zombie.enemyType.unitKey, "zombie_fat");
    EXPECT_EQ(zombie.enemySkin.index, 2);
    // The unknown and the foreign element are left out, each with an error.
    ASSERT_EQ(zombie.OverridingData().size(), 1u);
    EXPECT_NE(dynamic_cast<const HealthOverridingData*>(zombie.OverridingData()[0].get()), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    const Level::FixableObjectRemoteInfo& door = shop->fixableObjectsRemoteInfos.at(0);
    // The door's entry holds just an id and itemsToFix, so these three flags are all defaults: two
    // false, and the unlock flag true.
    EXPECT_FALSE(door.isActive);
    EXPECT_FALSE(door.shouldOpenOnlyAfterInteraction);
    EXPECT_TRUE(door.shouldUnlockLockedObjects);
    EXPECT_EQ(door.itemsToFix.at(0).itemAmount, 2);
    EXPECT_EQ(shop->upgradableObjectsRemoteInfos.at(0).itemsToUpgradeBuilding.at(0).itemDatas.at(0).itemAmount, 3);
    EXPECT_TRUE(shop->teleportPointRemoteInfos.at(0).isActive);
    EXPECT_FALSE(shop->noteObjectRemoteInfos.at(0).isActive);
    EXPECT_TRUE(shop->blackoutRemoteInfos.at(0).isActive);
    EXPECT_FALSE(shop->survivorsRemoteInfos.at(0).isActive);
    // The bot's entry has no overridingDataJsons; that gives an empty list, and adds nothing to
    // the two errors counted above.
    EXPECT_TRUE(shop->botsRemoteInfos.at(0).OverridingData().empty());
    EXPECT_TRUE(shop->levelObjectsRemoteInfos.at(0).isActive);
    const Combat::DamageOverTimeZoneRemoteInfo& fire = shop->damageOverTimeZoneInfos.at(0);
    EXPECT_TRUE(fire.isEnabled);
    EXPECT_EQ(fire.damage, 7);
    // 0.5 has an exact float form, so an exact comparison holds here.
    EXPECT_EQ(fire.delayToTakeDamage, 0.5f);
    EXPECT_EQ(fire.damageDuration, 0.0f);
}

// The level reads its own record by its key on first read and keeps it,
// also across a new parse of the remote records; a level without a record
// reads none, and looks again later.
TEST_F(LevelRemoteSettingsTest, TheLevelReadsItsOwnRecordAndKeepsIt) {
    SetLevelsRemote(R"({"infos":[{"levelLink":{"levelKey":"shop_01"},"zombieHealthMultiplier":2}]})");
    auto* shop = Engine::GameObject::Create("Shop")->AddComponent<Level::Level>();
    // The key has to be set before the first LevelRemoteInfo call: the record is looked up by it,
    // and a record once found is kept.
    shop->levelKey = "shop_01";
    auto* hospital = Engine::GameObject::Create("Hospital")->AddComponent<Level::Level>();
    hospital->levelKey = "hospital_01";
    const Level::LevelRemoteInfo* record = shop->LevelRemoteInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->zombieHealthMultiplier, 2);
    EXPECT_EQ(hospital->LevelRemoteInfo(), nullptr);

    // The new text no longer mentions shop_01 at all, so a record the shop still answers with
    // can't come from a fresh lookup. The hospital, which missed before, now has an entry.
    SetLevelsRemote(R"({"infos":[{"levelLink":{"levelKey":"hospital_01"},"zombieDamageMultiplier":3}]})");
    // This compares addresses, not contents: the shop must hand out the very same object as
    // before.
    ASSERT_EQ(shop->LevelRemoteInfo(), record) << "remembered";
    // Reads through the pointer taken before Dispose. This holds only while something keeps the
    // old record alive after the manager has dropped its list.
    EXPECT_FLOAT_EQ(record->zombieHealthMultiplier, 2) << "still readable after the new parse";
    ASSERT_NE(hospital->LevelRemoteInfo(), nullptr) << "a miss is looked up again";
    EXPECT_FLOAT_EQ(hospital->LevelRemoteInfo()->zombieDamageMultiplier, 3);
}

TEST_F(LevelRemoteSettingsTest, AnEnemyPresetRecordStoresACopyOfTheGivenOverridingData) {
    Level::EnemyPresetRemoteInfo record;
    auto health = std::make_shared<HealthOverridingData>(40.0f, 1.0f);
    // Two elements go in and one is stored: the null is left out, as the size check below shows.
    record.SetOverridingData({health, nullptr});
    // The test still shares ownership of the object it passed in, so this changes the original.
    // Had the record stored the pointer instead of a copy, the check below would read 99 and not
    // 40.
    health->healthCount = 99;
    ASSERT_EQ(record.OverridingData().size(), 1u);
    EXPECT_EQ(dynamic_cast<const HealthOverridingData&>(*record.OverridingData()[0]).healthCount, 40.0f);
}

struct PlayerTextRow {
    const char* what;
    // A std::string, not a const char*, because the last row is put together at run time from
    // kUnitType.
    std::string text;
    float healthMultiplier;
    // The expected value of the move curve at 0.5, enough to tell the curves apart: the default
    // straight line gives 0.5, the flat curve with value 1 at both keys gives 1.
    float curveAtHalf;
    // The exact number of error lines, so a row fails both when a bad value passes silently and
    // when a good one is complained about. An empty text and a missing field count as normal and
    // expect 0.
    int errors;
};

TEST_F(LevelRemoteSettingsTest, ThePlayerDifficultyReadsItsDefaultsForBadTexts) {
    // A refused value falls back alone to its default, 1 for the multiplier and the straight line
    // for the curve. The limits belong to the range: 100 is kept and 100.01 is not. The 3.4e38 row
    // still fits a float, whose largest value is about 3.4028e38, so a test for finite numbers
    // would let it through and only the range stops it.
    const std::vector<PlayerTextRow> rows = {
        {"empty", "", 1.0f, 0.5f, 0},
        {"unreadable", "{not json", 1.0f, 0.5f, 1},
        {"a field missing", R"({"playerHealthMultiplier":1.5})", 1.5f, 0.5f, 0},
        // A curve without keys would stop the player: the straight line.
        {"a curve without keys", R"({"moveDirectionMagnitudeByJoystickMagnitude":{"keys":[]}})", 1.0f, 0.5f, 1},
        {"a curve of its own",
         R"({"moveDirectionMagnitudeByJoystickMagnitude":{"keys":[{"time":0,"value":1,"inTangent":0,"outTangent":0},)"
         R"({"time":1,"value":1,"inTangent":0,"outTangent":0}]}})",
         1.0f, 1.0f, 0},
        // The ranges: the multiplier 0.01 to 100, the curve's speeds 0 to 1
        // and every number of its keys finite; outside, the default.
        {"the largest health multiplier", R"({"playerHealthMultiplier":100})", 100.0f, 0.5f, 0},
        {"past it", R"({"playerHealthMultiplier":100.01})", 1.0f, 0.5f, 1},
        {"the smallest", R"({"playerHealthMultiplier":0.01})", 0.01f, 0.5f, 0},
        {"below it", R"({"playerHealthMultiplier":0.0099})", 1.0f, 0.5f, 1},
        {"a multiplier not a number", R"({"playerHealthMultiplier":"NaN"})", 1.0f, 0.5f, 1},
        {"a multiplier of 3.4e38", R"({"playerHealthMultiplier":3.4e38})", 1.0f, 0.5f, 1},
        {"a curve giving 1000 (through the north wall)",
         R"({"moveDirectionMagnitudeByJoystickMagnitude":{"keys":[{"time":0,"value":0},{"time":1,"value":1000}]}})",
         1.0f, 0.5f, 1},
        {"a curve past 1 by a little",
         R"({"moveDirectionMagnitudeByJoystickMagnitude":{"keys":[{"time":0,"value":0},{"time":1,"value":1.001}]}})",
         1.0f, 0.5f, 1},
        {"a curve of NaN",
         R"({"moveDirectionMagnitudeByJoystickMagnitude":{"keys":[{"time":0,"value":"NaN"},{"time":1,"value":1}]}})",
         1.0f, 0.5f, 1},
        {"a curve with an infinite tangent",
         R"({"moveDirectionMagnitudeByJoystickMagnitude":{"keys":[{"time":0,"value":0,"outTangent":"Infinity"},)"
         R"({"time":1,"value":1}]}})",
         1.0f, 0.5f, 1},
        // The player's own overriding data: speeds and mass at most 10,000,
        // else the unit keeps its own (-1).
        {"an overriding speed of NaN and a mass past 10,000",
         std::string(R"({"overrideInfos":[{"type":")") + kUnitType +
             R"(","data":{"speed":"NaN","rotationSpeed":10000,"mass":10001}}]})",
         1.0f, 0.5f, 2},
    };
    for (const PlayerTextRow& row : rows) {
        SCOPED_TRACE(row.what);
        SetPlayerRemote(row.text);
        // Cleared after the text is set and before it is read, so the counts below belong to this
        // row's read alone.
        ClearLogs();
        const auto info = Persistence::AbTestController::PlayerDifficultyInfo();
        // Even the empty and the unreadable text must give an object, so callers get defaults and
        // not null. A failing ASSERT leaves the whole test, and the remaining rows don't run.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->playerHealthMultiplier, row.healthMultiplier);
        // The curve's value is computed by interpolation, so it gets a small tolerance; the
        // multiplier above is stored as read and is compared exactly.
        EXPECT_NEAR(info->moveDirectionMagnitudeByJoystickMagnitude.Evaluate(0.5f), row.curveAtHalf, 1e-5f);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), row.errors);
        // The label is a const char*; wrapping it in a string compares the text, where a bare ==
        // would compare addresses.
        if (std::string(row.what) == "unreadable") {
            EXPECT_EQ(CountLogsContaining(" have error json info "), 1);
        }
        // Of the rows above only the last has overrideInfos. Its speed and mass are refused one by
        // one, while the rotationSpeed of 10000, exactly at the limit, is kept from the same
        // record.
        if (!info->overrideInfos.empty()) {
            const auto& unit = dynamic_cast<const UnitOverridingData&>(*info->overrideInfos.at(0));
            EXPECT_EQ(unit.speed, -1.0f);
            EXPECT_EQ(unit.rotationSpeed, 10000.0f);
            EXPECT_EQ(unit.mass, -1.0f);
            // The message names the setting, the list and the field. This finds the line for
            // speed; the row's total of 2 leaves the other for mass.
            EXPECT_EQ(CountLogsContaining("\"player_difficulty_info\" overrideInfos speed is nan"), 1);
        }
    }
}

// The level records' multipliers (0.01 to 100 for health, 0 to 100 for
// damage) and their enemy presets' and bots' speeds (at most 10,000) read
// within their ranges; outside, the default with one error line.
TEST_F(LevelRemoteSettingsTest, TheLevelMultipliersAndSpeedsReadWithinTheirRanges) {
    struct Case {
        const char* what;
        // Pasted into the record after the comma that follows levelLink, so it must hold at least
        // one JSON member and carry no braces of its own.
        const char* fields;
        float health;
        float damage;
        int errors;
    };
    // Zero is allowed for damage but not for health, whose range starts at 0.01: 0.0099 is
    // refused. Each refused field logs its own line, so a row with two bad fields expects 2 errors
    // and both defaults of 1.
    const Case cases[] = {
        {"the limits", R"("zombieHealthMultiplier":100,"zombieDamageMultiplier":0)", 100.0f, 0.0f, 0},
        {"the smallest health", R"("zombieHealthMultiplier":0.01,"zombieDamageMultiplier":100)", 0.01f, 100.0f, 0},
        {"past them", R"("zombieHealthMultiplier":100.01,"zombieDamageMultiplier":-0.001)", 1.0f, 1.0f, 2},
        {"not numbers", R"("zombieHealthMultiplier":"NaN","zombieDamageMultiplier":"-Infinity")", 1.0f, 1.0f, 2},
        {"-3.4e38", R"("zombieHealthMultiplier":0.0099,"zombieDamageMultiplier":-3.4e38)", 1.0f, 1.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevelsRemote(std::string(R"({"infos":[{"levelLink":{"levelKey":"shop_01"},)") + c.fields + "}]}");
        ClearLogs();
        const Level::LevelRemoteInfo* shop = Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01");
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->zombieHealthMultiplier, c.health);
        EXPECT_EQ(shop->zombieDamageMultiplier, c.damage);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors);
        // Both fields' names begin with "zombie", so this text matches either one's error. Being
        // equal to the total above, it also shows that each error names the setting and the
        // level's key.
        EXPECT_EQ(CountLogsContaining("\"levels_difficulty\" of shop_01 zombie"), c.errors);
    }

    // The two records carry their data differently: a preset has a nested "data" object, a bot a
    // "json" string holding JSON text. Hence the backslashes, which the raw literal passes on
    // unchanged for the JSON parser to undo.
    SetLevelsRemote(std::string(R"({"infos":[{"levelLink":{"levelKey":"shop_01"},
        "enemyPresetRemoteInfos":[{"id":"zombie","overridingData":[{"type":")") +
                    kUnitType + R"(","data":{"speed":10000,"bodyRotationSpeed":1e30}}]}],
        "botsRemoteInfos":[{"id":"bot","overridingDataJsons":[{"type":")" +
                    kUnitType + R"(","json":"{\"speed\":10001,\"mass\":5}"}]}]}]})");
    ClearLogs();
    const Level::LevelRemoteInfo* shop = Level::LevelRemotesManager::GetLevelRemoteInfo("shop_01");
    ASSERT_NE(shop, nullptr);
    const auto& preset =
        dynamic_cast<const UnitOverridingData&>(*shop->enemyPresetRemoteInfos.at(0).OverridingData().at(0));
    EXPECT_EQ(preset.speed, 10000.0f);
    // 1e30 is a finite number but far past 10,000, so the field goes back to -1 while the speed
    // beside it stays.
    EXPECT_EQ(preset.bodyRotationSpeed, -1.0f);
    const auto& bot = dynamic_cast<const UnitOverridingData&>(*shop->botsRemoteInfos.at(0).OverridingData().at(0));
    EXPECT_EQ(bot.speed, -1.0f);
    // The refused speed of 10001 doesn't cost the bot its other values: the mass of 5 from the
    // same json is kept.
    EXPECT_EQ(bot.mass, 5.0f);
    // Counted after both lists have been read, since a bot builds its list on reading. One error
    // is the preset's bodyRotationSpeed, the other the bot's speed.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
}

// Bot overriding data.

TEST_F(LevelRemoteSettingsTest, ABotRecordRecreatesOnlyAllowedNonEmptyElements) {
    Level::BotRemoteInfo bot;
    bot.id = "bot";
    bot.overridingDataJsons = {
        {},  // filled below
        {},
        {},
        {},
    };
    // The one element of the four that should survive: an allowed type of the right base, with a
    // json that isn't empty.
    bot.overridingDataJsons[0].type = kHealthType;
    bot.overridingDataJsons[0].json = R"({"healthCount":70})";
    bot.overridingDataJsons[1].type = "Nowhere.UnknownOverridingData";
    bot.overridingDataJsons[1].json = "{}";
    bot.overridingDataJsons[2].type = "Craft.OpenType.AlwaysAvailableType";  // another base
    bot.overridingDataJsons[2].json = "{}";
    bot.overridingDataJsons[3].type = kUnitType;  // no json
    // The elements were filled in without building anything; the first OverridingData call below
    // does that and logs, so the logs are cleared just before it.
    ClearLogs();
    const auto& list = bot.OverridingData();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(dynamic_cast<const HealthOverridingData&>(*list[0]).healthCount, 70.0f);
    // One error for each element left out: the unknown name, the type of another base and the
    // missing json.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
    // Built once: a second read logs nothing more and answers the same list.
    EXPECT_EQ(&bot.OverridingData(), &list);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
}

TEST_F(LevelRemoteSettingsTest, ABotRecordsOverridingDataRoundTrips) {
    Level::BotRemoteInfo written;
    // Speed 2.5 and mass 80 are real overrides; the two -1 values between them are the mark for
    // "keep the unit's own".
    auto unit = std::make_shared<UnitOverridingData>(2.5f, -1.0f, -1.0f, Core::BoolEnum::True, 80.0f);
    written.SetOverridingData({std::make_shared<HealthOverridingData>(30.0f, 0.5f), unit});
    ASSERT_EQ(written.overridingDataJsons.size(), 2u);
    EXPECT_EQ(written.overridingDataJsons[0].type, kHealthType);
    EXPECT_EQ(written.overridingDataJsons[1].type, kUnitType);
    // The list read back at once is the one given, not the stale one.
    EXPECT_EQ(written.OverridingData().size(), 2u);

    // Only the type and json pairs are handed over, not the list already built in the first
    // record, so what follows has to be re-created from text.
    Level::BotRemoteInfo read;
    read.overridingDataJsons = written.overridingDataJsons;
    const auto& list = read.OverridingData();
    ASSERT_EQ(list.size(), 2u);
    const auto& health = dynamic_cast<const HealthOverridingData&>(*list[0]);
    EXPECT_EQ(health.healthCount, 30.0f);
    EXPECT_EQ(health.currentHealthFactor, 0.5f);
    const auto& readUnit = dynamic_cast<const UnitOverridingData&>(*list[1]);
    EXPECT_EQ(readUnit.speed, 2.5f);
    EXPECT_EQ(readUnit.mass, 80.0f);
    // Shows that the enum also survives being written to json and read back, not just the floats.
    EXPECT_EQ(readUnit.shouldInterruptAttackOnHit, Core::BoolEnum::True);
}

// Combine: every overriding-data type a remote text may name replaces the
// older record of its type with the newer one.
TEST_F(LevelRemoteSettingsTest, EveryOverridingDataTypeCombinesToTheNewerRecord) {
    const Engine::RecordSlot slot =
        Core::JsonObjectCustomSaveInfo::Slot<Units::IOverridingData>(Core::JsonSaveSlot::UnitOverridingData);
    // Counts the types really compared. Names that don't resolve are skipped, so without the
    // minimum at the end the loop could check nothing and still pass.
    int checked = 0;
    for (const std::string& name :
         Core::JsonObjectCustomSaveInfo::AllowedTypeNames(Core::JsonSaveSlot::UnitOverridingData)) {
        const Engine::TypeInfo* info = slot.Resolve(name);
        if (info == nullptr) continue;  // a class of a part not built into this program
        SCOPED_TRACE(name);
        // The handle is a temporary that gives up its object through Release, and the shared_ptr
        // takes over the ownership in the same expression.
        std::shared_ptr<Units::IOverridingData> older(
            Engine::RecordHandle::Create(*info).Release<Units::IOverridingData>());
        std::shared_ptr<Units::IOverridingData> newer(
            Engine::RecordHandle::Create(*info).Release<Units::IOverridingData>());
        ASSERT_NE(older, nullptr);
        ASSERT_NE(newer, nullptr);
        // The cast pointer owns nothing; it stays valid because newer lives to the end of this
        // pass.
        if (auto* patrol = dynamic_cast<Behaviour::PatrolOverridingData*>(newer.get())) {
            // A patrol record keeps the older record's points (scene objects,
            // which remote texts lack) under its own values: a new record.
            const std::shared_ptr<Units::IOverridingData> combined = newer->Combine(older);
            // A different object, yet equal to the newer record by IsEqual: the result is a new
            // record with the newer one's values, and newer itself isn't handed back.
            EXPECT_NE(combined, newer);
            EXPECT_TRUE(patrol->IsEqual(combined.get()));
        } else {
            // Comparing shared_ptrs compares addresses. Both records are freshly made and so hold
            // the same defaults; only the identity of the object can tell the newer from the
            // older.
            EXPECT_EQ(newer->Combine(older), newer);
        }
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

// The player's remote difficulty.

struct PlayerApplyRow {
    const char* what;
    const char* text;
    // The before value is set on the spawned player by hand, the after value is expected once the
    // applier has run.
    bool rotateBefore;
    bool rotateAfter;
    bool angleCheckBefore;
    bool angleCheckAfter;
};

// The player carries the real nearest-unit finder; its aim activator's
// attack-angle check shows what the applier set.

TEST_F(LevelRemoteSettingsTest, ThePlayersDifficultyReachesThePlayerCharacter) {
    // In the texts 1 means True and 2 means False, and a field left out means None. The True and
    // False rows start from the opposite value, so an applier that did nothing would fail them;
    // the None row starts from one true and one false flag and expects both unchanged.
    const std::vector<PlayerApplyRow> rows = {
        {"None keeps both", R"({})", true, true, false, false},
        {"True sets both", R"({"isNeedRotateOnNearestUnitOnMovement":1,"shouldCheckAimAttackAngle":1})", false, true,
         false, true},
        {"False clears both", R"({"isNeedRotateOnNearestUnitOnMovement":2,"shouldCheckAimAttackAngle":2})", true, false,
         true, false},
    };
    for (const PlayerApplyRow& row : rows) {
        SCOPED_TRACE(row.what);
        SetPlayerRemote(row.text);
        // A new player for each row, so no flag set by one row reaches the next.
        Testing::UnitBuilder<Units::MainCharacter> builder("Player");
        auto* finder = builder.Add<Behaviour::FindNearestUnitComponent>();
        auto* aim = builder.AddChild("Aim")->gameObject()->AddComponent<Behaviour::NearestUnitActivator>();
        // The applier is given just the player, so the aim activator must be reachable from the
        // player's finder; this reference makes that link.
        finder->aimActivator = Engine::Ref<Behaviour::NearestUnitActivator>(aim);
        Units::MainCharacter* player = builder.Spawn();
        // Both flags are set after Spawn and right before the applier, so what is read afterwards
        // can differ from them only through the applier.
        player->isNeedRotateOnNearUnitOnMovement = row.rotateBefore;
        aim->SetShouldCheckAttackAngle(row.angleCheckBefore);
        // The constructor does all the applying: no further call is made before the results are
        // checked.
        Level::PlayerRemoteConfigApplier applier(player);
        EXPECT_EQ(player->isNeedRotateOnNearUnitOnMovement, row.rotateAfter);
        EXPECT_EQ(aim->ShouldCheckAttackAngle(), row.angleCheckAfter);
    }
}

TEST_F(LevelRemoteSettingsTest, ThePlayersHealthAndOwnOverridingDataAreApplied) {
    SetPlayerRemote(std::string(R"({"playerHealthMultiplier":2,"overrideInfos":[{"type":")") + kUnitType +
                    R"(","data":{"speed":4,"rotationSpeed":-1,"bodyRotationSpeed":-1,"mass":-1}}]})");
    Testing::UnitBuilder<Units::MainCharacter> builder("Player");
    auto* health = builder.Add<Units::HealthUnitComponent>();
    // Set before Spawn, and the check below confirms a maximum of 100 before the applier runs. The
    // 200 afterwards is therefore 100 times the remote multiplier of 2.
    health->defaultHealthCount = 100;
    Units::MainCharacter* player = builder.Spawn();
    ASSERT_EQ(health->MaxHealth(), 100.0f);
    Level::PlayerRemoteConfigApplier applier(player);
    EXPECT_EQ(health->MaxHealth(), 200.0f);
    // The speed comes from the overrideInfos element, so this shows that the player's own
    // overriding data is applied along with the health multiplier.
    EXPECT_EQ(player->speed, 4.0f);
    // No weapon holster: the fist weapon's data have nothing to reach, and a
    // player that is gone is left alone.
    Level::PlayerRemoteConfigApplier none(nullptr);
}

}  // namespace
