// The weapon item's saved fields and the durability sources.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon_durability.hpp"
#include "combat/weapons/weapon_test_support.hpp"

namespace Testing {
namespace {

using Weapons::Data::BackpackWeaponItem;

// The fixture is used as it is, for its weapon, its shooter and its log counters.
class WeaponItemTest : public WeaponFixture {};

TEST_F(WeaponItemTest, TheSavedFieldsRoundTripThroughTheAdditionalData) {
    BackpackWeaponItem item("weapon_bat", 1, "");
    EXPECT_FLOAT_EQ(item.GetDurability(), 1) << "empty data: the defaults";
    EXPECT_FALSE(item.IsReward());
    // The second argument asks the setter to write the saved text as well as the value in memory.
    item.SetDurability(0.25f, true);
    item.SetCooldownFactor(0.5f, true);
    item.SetIsReward(true, true);
    // Built from the text alone, so a field that was missing from it would come back as its
    // default.
    BackpackWeaponItem reread("weapon_bat", 1, item.AdditionalSaveData());
    EXPECT_FLOAT_EQ(reread.GetDurability(), 0.25f);
    EXPECT_FLOAT_EQ(reread.GetCooldownFactor(), 0.5f);
    EXPECT_TRUE(reread.IsReward());
}

TEST_F(WeaponItemTest, ASetterWithoutSavingLeavesTheText) {
    BackpackWeaponItem item("weapon_bat", 1, "");
    item.SetDurability(0.5f, false);
    EXPECT_FLOAT_EQ(item.GetDurability(), 0.5f);
    EXPECT_EQ(item.AdditionalSaveData(), "") << "the text waits for a saving setter";
    // A different field is saved here, and its value is the default one. The write must still
    // happen and must cover the whole record, so that the 0.5 set earlier reaches the text too.
    item.SetIsReward(false, true);
    EXPECT_FLOAT_EQ(BackpackWeaponItem("weapon_bat", 1, item.AdditionalSaveData()).GetDurability(), 0.5f);
}

// NaN needs a case of its own: its comparisons are all false, so an ordinary clamp can let it
// through.
TEST_F(WeaponItemTest, DurabilitiesAreClampedAndANaNStoresZeroWithOneError) {
    struct Row {
        float given, stored;
        int errors;
    };
    for (Row row :
         {Row{1.5f, 1, 0}, Row{-0.5f, 0, 0}, Row{0.3f, 0.3f, 0}, Row{std::numeric_limits<float>::quiet_NaN(), 0, 1}}) {
        SCOPED_TRACE(row.given);
        BackpackWeaponItem item("weapon_bat", 1, "");
        ClearLogs();
        item.SetDurability(row.given, true);
        EXPECT_FLOAT_EQ(item.GetDurability(), row.stored);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), row.errors);
        // JSON has no NaN, so such a text could not be read back; the next check reads it again to
        // prove that it can.
        EXPECT_EQ(item.AdditionalSaveData().find("nan"), std::string::npos);
        EXPECT_FLOAT_EQ(BackpackWeaponItem("weapon_bat", 1, item.AdditionalSaveData()).GetDurability(), row.stored);
    }
}

TEST_F(WeaponItemTest, ACloneSavesItsOwnData) {
    auto item = std::make_shared<BackpackWeaponItem>("weapon_bat", 1, "");
    item->SetDurability(0.8f, true);
    // Clone returns a base type, and the cast also proves that the copy is still a weapon item.
    auto copy = std::dynamic_pointer_cast<BackpackWeaponItem>(item->Clone());
    ASSERT_NE(copy, nullptr);
    // Changing and saving the copy must touch neither the value nor the text of the item it came
    // from.
    copy->SetDurability(0.2f, true);
    EXPECT_FLOAT_EQ(item->GetDurability(), 0.8f);
    EXPECT_FLOAT_EQ(copy->GetDurability(), 0.2f);
    EXPECT_NE(item->AdditionalSaveData(), copy->AdditionalSaveData());
}

TEST_F(WeaponItemTest, UnreadableDataGivesTheDefaultsAndNeverThrows) {
    // Cleared before the item is made, so the message counts whether the text is parsed in the
    // constructor or at the first read.
    ClearLogs();
    BackpackWeaponItem item("weapon_bat", 1, "{not json");
    EXPECT_NO_THROW(item.GetDurability());
    EXPECT_FLOAT_EQ(item.GetDurability(), 1);
    EXPECT_FALSE(item.IsReward());
    EXPECT_GE(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Warning), 1);
    item.SetIsReward(true, true);
    EXPECT_FLOAT_EQ(BackpackWeaponItem("weapon_bat", 1, item.AdditionalSaveData()).GetDurability(), 1)
        << "the next saving setter writes a complete record";
}

TEST_F(WeaponItemTest, AnUnknownKeyGivesAFistItemWithOneWarning) {
    MakeWeapon(Combat::AttackSettings{});
    weapon->weaponKey = "weapon_nowhere";
    ClearLogs();
    EXPECT_EQ(weapon->BackpackItem()->Key(), "fist");
    // Asks a second time on purpose: the count below must stay at one, so the fallback must not
    // warn again.
    weapon->BackpackItem();
    EXPECT_EQ(CountLogsContaining("No weapon item for the key"), 1);
}

TEST_F(WeaponItemTest, TheAttacksLeftFollowTheItemsDurability) {
    MakeWeapon(Combat::AttackSettings{}, 10);
    weapon->SetBackpackItem(std::make_shared<BackpackWeaponItem>("weapon_bat", 1, ""));
    // 0.35 of 10 attacks is 3.5, which becomes 4 when the weapon is equipped.
    weapon->SetDurability(0.35f);
    Equip();
    EXPECT_EQ(attack->GetAttackCountLeft(), 4) << "0.35 of 10 attacks, rounded up";
    // Leaves 3 of 10 attacks, so the durability becomes 0.3. It is worked out from the count and
    // not by taking 0.1 off the 0.35, which would give 0.25.
    attack->SpendAttack();
    EXPECT_FLOAT_EQ(weapon->Durability(), 0.3f) << "each worn attack writes the durability back";
    weapon->SetDurability(0);
    MakeWeapon(Combat::AttackSettings{}, 10);
    // Zero durability would round up to 0 attacks, so this is the case where the minimum of one
    // has to step in.
    weapon->SetBackpackItem(std::make_shared<BackpackWeaponItem>("weapon_bat", 1, R"({"durability":0})"));
    Equip();
    EXPECT_EQ(attack->GetAttackCountLeft(), 1) << "a weapon made from its item has at least one attack";
}

TEST_F(WeaponItemTest, WeaponDurabilityChangesOnlyAfterAReportedAttack) {
    MakeWeapon(Combat::AttackSettings{}, 4);
    weapon->SetBackpackItem(std::make_shared<BackpackWeaponItem>("weapon_bat", 1, ""));
    Equip();
    // Holds a reference to the weapon and takes its values at construction; after that it changes
    // when the attack reports a shot.
    Combat::WeaponDurability durability(*weapon);
    std::vector<float> changes;
    auto subscription = durability.OnDurabilityChanged().Subscribe([&](float v) { changes.push_back(v); });
    EXPECT_FLOAT_EQ(durability.Durability(), 1);
    EXPECT_EQ(durability.LeftCount(), 4);
    weapon->SetDurability(0.5f);
    EXPECT_FLOAT_EQ(durability.Durability(), 1) << "set from elsewhere: unchanged";
    // The count goes from 4 to 3, which gives 0.75. The 0.5 set above did not change the count and
    // is overwritten.
    attack->SpendAttack();
    // Spending alone does not notify the durability; this report does, so it has to come after the
    // count has changed.
    attack->InvokeOnFired(Combat::AttackDamageInfo());
    EXPECT_FLOAT_EQ(durability.Durability(), 0.75f);
    EXPECT_EQ(durability.LeftCount(), 3);
    EXPECT_EQ(changes, std::vector<float>{0.75f});
    // Ends the subscription to the attack, so the second report adds no change.
    durability.Dispose();
    attack->InvokeOnFired(Combat::AttackDamageInfo());
    EXPECT_EQ(changes.size(), 1u) << "disposed: no longer following";
}

TEST_F(WeaponItemTest, TheOtherSourcesNeverChange) {
    Combat::SimpleDurability simple(0.4f);
    EXPECT_FLOAT_EQ(simple.Durability(), 0.4f);
    auto item = std::make_shared<BackpackWeaponItem>("weapon_bat", 1, R"({"durability":0.6})");
    Combat::WeaponBackpackDurability inContainer(item);
    item->SetDurability(0.1f, true);
    EXPECT_FLOAT_EQ(inContainer.Durability(), 0.6f) << "read once at construction";
    // Without an item the durability counts as full.
    EXPECT_FLOAT_EQ(Combat::WeaponBackpackDurability(nullptr).Durability(), 1);
}

}  // namespace
}  // namespace Testing
