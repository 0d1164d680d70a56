// The DPS test level's measure: the first shot's hit left out, the colour
// by how far a hit moved the rate on each side of both thresholds, and no
// division by a zero time or a zero rate.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/platform_test.hpp"
#include "level/controllers/dps_calculator_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "units/unit_test_support.hpp"
#include "windows/dps_calculator_window.hpp"

namespace Testing {
namespace {

using Level::DpsCalculatorController;

class DpsCalculatorTest : public PlatformTest {
protected:
    // The window and the controller share one object, and the window is assigned before Initialize
    // so that the controller has it from the start.
    void SetUp() override {
        PlatformTest::SetUp();
        auto* object = Engine::GameObject::Create("Dps");
        window = object->AddComponent<Windows::DpsCalculatorWindow>();
        controller = object->AddComponent<DpsCalculatorController>();
        controller->dpsCalculatorWindow = window;
        controller->Initialize(MakeCurrentLevel(), nullptr);
    }
    // Fires shots without any hit. Tests pass 2 when they want the following hits to count, since
    // a hit that arrives after a single shot is left out.
    void Shots(int count) const {
        for (int shot = 0; shot < count; ++shot) controller->Weapon_OnShot(nullptr, false);
    }

    Windows::DpsCalculatorWindow* window = nullptr;
    DpsCalculatorController* controller = nullptr;
};

// Time added before any shot is discarded, so the sum reads 0 after the first shot. The first 10
// damage is dropped and the second is kept, which gives 10 / 0.5 s = 20.
TEST_F(DpsCalculatorTest, TheFirstShotsHitIsLeftOutAndTheFirstShotStartsTheMeasure) {
    controller->AddTime(2);
    Shots(1);
    EXPECT_FLOAT_EQ(controller->SummaryTime(), 0) << "the measure starts with the first shot";
    controller->HitDamage(10);
    EXPECT_FLOAT_EQ(controller->SummaryDamage(), 0);
    Shots(1);
    controller->HitDamage(10);
    EXPECT_FLOAT_EQ(controller->SummaryDamage(), 10);
    controller->AddTime(0.5f);
    EXPECT_FLOAT_EQ(window->DpsText(), 20);
}

TEST_F(DpsCalculatorTest, TheColourTellsHowFarAHitMovedTheRate) {
    struct Case {
        int damage;  // on a rate of 100 over 1 s: the deviation in percent
        Engine::Color expected;
    };
    for (const Case c :
         {Case{2, DpsCalculatorController::kSteadyColor}, Case{3, DpsCalculatorController::kSteadyColor},
          Case{4, DpsCalculatorController::kUnsteadyColor}, Case{7, DpsCalculatorController::kUnsteadyColor},
          Case{10, DpsCalculatorController::kUnsteadyColor}, Case{11, DpsCalculatorController::kWildColor},
          Case{15, DpsCalculatorController::kWildColor}}) {
        // Each case starts the measure again, otherwise the damage of earlier cases would raise
        // the base rate of 100 and change the percentages.
        controller->StartCalculatingDps();
        window->SetDpsTextColor(Engine::Color::white());
        Shots(2);
        controller->AddTime(1);
        controller->HitDamage(100);
        EXPECT_EQ(window->DpsTextColor(), Engine::Color::white()) << "a hit on a rate of 0 keeps the colour";
        // The time stays at 1 s, so a hit of 4 moves the rate from 100 to 104, a deviation of 4 %.
        // The cases place the colour changes between 3 and 4 and between 10 and 11.
        controller->HitDamage(c.damage);
        EXPECT_EQ(window->DpsTextColor(), c.expected) << c.damage << " %";
    }
}

// Both hits count because two shots came first. With no time passed the text shows 0 and the
// colour stays white, yet the damage is kept: one second later the rate is 100 / 1 = 100.
TEST_F(DpsCalculatorTest, NoTimeShowsZeroAndNothingIsDividedByZero) {
    Shots(2);
    controller->HitDamage(50);
    controller->HitDamage(50);
    controller->AddTime(0);
    EXPECT_FLOAT_EQ(window->DpsText(), 0);
    EXPECT_EQ(window->DpsTextColor(), Engine::Color::white());
    controller->AddTime(1);
    EXPECT_FLOAT_EQ(window->DpsText(), 100);
}

TEST_F(DpsCalculatorTest, ThePicksBeforeAnyWeaponOnlyStartTheCountersAgain) {
    Shots(3);
    controller->AddTime(1);
    // The call goes to the window, but the effect is checked on the controller: its counters
    // return to zero although there is no weapon to change.
    window->SetDamage(40);
    EXPECT_EQ(controller->HitsCount(), 0);
    EXPECT_FLOAT_EQ(controller->SummaryTime(), 0);
    EXPECT_EQ(controller->WeaponAttackComponent(), nullptr);
    Shots(2);
    window->ClearDamage();
    EXPECT_EQ(controller->HitsCount(), 0);
    EXPECT_EQ(window->DamageText(), 0) << "nothing written without a weapon";
    window->SelectWeapon("weapon_axe");  // the level has no character: nothing to equip
    EXPECT_EQ(controller->WeaponAttackComponent(), nullptr);
}

}  // namespace
}  // namespace Testing
