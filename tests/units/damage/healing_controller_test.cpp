// The healing controller's heal amounts and the use of a kit.
#include "units/healing_controller.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "units/main_character_saving.hpp"

namespace {

using Units::HealingController;

// Drives the one shared HealingController through its heal amounts, its additional heals, a use
// with no character present and its detail lines. Additional heals are stored by kit key and then
// by owner, and the amount of a kit is its own health plus the sum over its owners. The expected
// numbers need each test to start with no additional heals left in the shared instance.
class HealingControllerTest : public Testing::PlatformTest {};

TEST_F(HealingControllerTest, AKitHealsItsAddHealthAndTheAdditionalHealOfItsKey) {
    HealingController& healing = HealingController::Instance();
    EXPECT_FLOAT_EQ(healing.GetHealAmount("medicine_medkit"), 50);
    healing.AddAdditionalHeal("medicine_medkit", "skill_a", 10);
    healing.AddAdditionalHeal("medicine_medkit", "skill_b", 5);
    healing.AddAdditionalHeal("medicine_bandage", "skill_a", 100);
    // 50 from the kit plus 10 and 5 from its two owners; the 100 stored under the bandage's key
    // stays out.
    EXPECT_FLOAT_EQ(healing.GetHealAmount("medicine_medkit"), 65);
    // The same owner again replaces its amount.
    healing.AddAdditionalHeal("medicine_medkit", "skill_a", 1);
    EXPECT_FLOAT_EQ(healing.GetAdditionalHeal("medicine_medkit"), 6);
    healing.RemoveAdditionalHeal("medicine_medkit", "skill_b");
    healing.RemoveAdditionalHeal("medicine_medkit", "nobody");
    EXPECT_FLOAT_EQ(healing.GetHealAmount("medicine_medkit"), 51);
    // A key the store does not hold heals only its additional heal.
    EXPECT_FLOAT_EQ(healing.GetHealAmount("medicine_gone"), 0);
}

TEST_F(HealingControllerTest, AUseWithNoCharacterGoesToTheSavedHealth) {
    HealingController& healing = HealingController::Instance();
    std::vector<bool> results;
    healing.TryUseHealItemToPlayer("medicine_medkit", [&](bool isSucceeded) { results.push_back(isSucceeded); });
    // Comparing the whole vector shows that the callback ran exactly once, with true, before the
    // call returned.
    EXPECT_EQ(results, std::vector<bool>{true});
    healing.TryUseHealItemToPlayer("medicine_medkit", nullptr);
    // Two uses of 50 each, so the one with a null callback heals as well.
    EXPECT_FLOAT_EQ(Units::MainCharacterSaving::Instance().PlayerSavedData().healedHealthCount, 100);
}

TEST_F(HealingControllerTest, TheDetailLinesNameTheKitAndEachOwner) {
    HealingController& healing = HealingController::Instance();
    healing.AddAdditionalHeal("medicine_medkit", "Medic", 10);
    healing.AddAdditionalHeal("medicine_medkit", "Nurse", 5.5f);
    auto lines = healing.GetDetailedHealAmount("medicine_medkit");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].second, "50 hp");
    EXPECT_EQ(lines[1].first, "Medic: " + lines[0].first);
    EXPECT_EQ(lines[1].second, "+10 hp");
    EXPECT_EQ(lines[2].second, "+5.5 hp");
    // A key the store lacks has no name.
    EXPECT_EQ(healing.GetDetailedHealAmount("medicine_gone"),
              (std::vector<HealingController::DetailLine>{{"", "0 hp"}}));
}

}  // namespace
