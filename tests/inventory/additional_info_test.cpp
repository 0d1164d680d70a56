// The records of an item's additional data read from empty, partial and
// corrupt texts.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "fixtures/platform_test.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "inventory/model/item_data.hpp"

namespace {

using Inventory::ClothesAdditionalInfo;
using Inventory::WeaponAdditionalInfo;
using Inventory::WeaponAdditionalSavedInfo;

// Reads texts into the additional-info records and checks the fields, the error logs and the text
// the records write back. Reading goes through InitializeFromAdditionalData on a record that
// already holds values, or through the CreateAdditionalInfo helpers, which build the record
// themselves. Writing goes through GetSavedData, or WriteSavedData into a string the caller owns.
// The logs outlive a single read, so a test that counts errors per case has to clear them between
// cases.
class AdditionalInfoTest : public Testing::PlatformTest {};

TEST_F(AdditionalInfoTest, ATextFillsWhatItHoldsAndTheRestKeepsTheFreshValues) {
    struct Case {
        const char* what;
        const char* text;
        float durability;
        float cooldownFactor;
        // A text that fails is dropped as a whole: "a wrong kind" holds a valid isReward of true,
        // yet the row expects false.
        bool isReward;
        int errors;
    } cases[] = {
        {"empty", "", 1, 0, false, 0},
        {"whole", R"({"durability":0.5,"cooldownFactor":0.25,"isReward":true})", 0.5f, 0.25f, true, 0},
        {"partial", R"({"durability":0.5})", 0.5f, 0, false, 0},
        {"unknown members", R"({"durability":0.7,"owner":"bob"})", 0.7f, 0, false, 0},
        {"cut off", R"({"durability":0.5,)", 1, 0, false, 1},
        {"no JSON", "broken", 1, 0, false, 1},
        {"a wrong kind", R"({"durability":"half","isReward":true})", 1, 0, false, 1},
        {"not an object", "[1,2]", 1, 0, false, 1},
    };
    for (const Case& c : cases) {
        // Without this the counts would add up over the rows: "no JSON" would see two errors, its
        // own and that of "cut off".
        ClearLogs();
        // The record starts used, with a durability and a cooldown factor that no row expects. A
        // read that left absent members alone would show here: "partial" would keep 0.9 as its
        // cooldownFactor instead of going back to 0.
        WeaponAdditionalSavedInfo info(0.1f, true);
        info.cooldownFactor = 0.9f;
        info.unEquipTime = Engine::DateTime(1000);
        EXPECT_NO_THROW(info.InitializeFromAdditionalData(c.text)) << c.what;
        EXPECT_FLOAT_EQ(info.durability, c.durability) << c.what;
        EXPECT_FLOAT_EQ(info.cooldownFactor, c.cooldownFactor) << c.what;
        EXPECT_EQ(info.isReward, c.isReward) << c.what;
        // The un-equip time is never read: every read gives the zero date.
        EXPECT_EQ(info.unEquipTime, Engine::DateTime()) << c.what;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors) << c.what;
        EXPECT_EQ(CountLogsContaining(" have error json info "), c.errors) << c.what;

        // Read after the log counts, so its own errors do not disturb them.
        WeaponAdditionalInfo plain(0.2f);
        plain.InitializeFromAdditionalData(c.text);
        EXPECT_FLOAT_EQ(plain.durability, c.durability) << c.what;
    }
}

TEST_F(AdditionalInfoTest, ClothesTakeTheirDurabilityPercent) {
    EXPECT_FLOAT_EQ(Inventory::BackpackHelper::CreateAdditionalInfo<ClothesAdditionalInfo>("").durabilityPercent, 1);
    EXPECT_FLOAT_EQ(
        Inventory::BackpackHelper::CreateAdditionalInfo<ClothesAdditionalInfo>(R"({"durabilityPercent":0.4})")
            .durabilityPercent,
        0.4f);
    // This is the one error counted below; the empty text above gives the fresh value of 1 without
    // a log.
    EXPECT_FLOAT_EQ(Inventory::BackpackHelper::CreateAdditionalInfo<ClothesAdditionalInfo>("{").durabilityPercent, 1);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(AdditionalInfoTest, TheSavedTextIsTheEngineFormWithoutTheUnEquipTime) {
    WeaponAdditionalSavedInfo info(0.75f, true);
    info.cooldownFactor = 0.5f;
    info.unEquipTime = Engine::DateTime(5000);
    EXPECT_EQ(info.GetSavedData(), R"({"durability":0.75,"cooldownFactor":0.5,"isReward":true})");
    EXPECT_EQ(WeaponAdditionalInfo(0.5f).GetSavedData(), R"({"durability":0.5})");
    EXPECT_EQ(ClothesAdditionalInfo(0.25f).GetSavedData(), R"({"durabilityPercent":0.25})");
    // The un-equip time is missing from the text but not from CopyFrom, so a copy made through the
    // text would lose it.
    WeaponAdditionalSavedInfo copy;
    copy.CopyFrom(info);
    EXPECT_EQ(copy.unEquipTime, Engine::DateTime(5000));
    EXPECT_TRUE(copy.isReward);
}

TEST_F(AdditionalInfoTest, TheClothesTextWrittenInPlaceIsTheSavedText) {
    // Signed zero, a tiny exponent and the non-finite values are where two ways of formatting a
    // float drift apart. The two writers are compared with each other, not with fixed texts.
    const float values[] = {1.0f,
                            0.25f,
                            0.0f,
                            -0.0f,
                            0.9999999f,
                            1e-7f,
                            -3.5f,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The same string serves every value, so WriteSavedData has to replace what it finds;
    // appending would fail at the first value.
    std::string out = "left from before, longer than any percent";
    for (float value : values) {
        const ClothesAdditionalInfo info(value);
        info.WriteSavedData(out);
        EXPECT_EQ(out, info.GetSavedData()) << value;
    }
}

TEST_F(AdditionalInfoTest, OnlyWeaponsAndClothesHaveAnAdditionalRecordKind) {
    using Inventory::BackpackItemType;
    auto weapon = Inventory::ItemData::CreateAdditionalInfo(BackpackItemType::Weapon, R"({"durability":0.3})");
    ASSERT_NE(dynamic_cast<WeaponAdditionalInfo*>(weapon.get()), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<WeaponAdditionalInfo&>(*weapon).durability, 0.3f);
    auto clothes = Inventory::ItemData::CreateAdditionalInfo(BackpackItemType::Clothes, "");
    ASSERT_NE(dynamic_cast<ClothesAdditionalInfo*>(clothes.get()), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<ClothesAdditionalInfo&>(*clothes).durabilityPercent, 1);
    // The kind decides, not the text: a weapon reads this same text, armour gets null.
    EXPECT_EQ(Inventory::ItemData::CreateAdditionalInfo(BackpackItemType::Armor, R"({"durability":0.3})"), nullptr);
    EXPECT_EQ(Inventory::ItemData::CreateAdditionalInfo(BackpackItemType::None, ""), nullptr);
}

}  // namespace
