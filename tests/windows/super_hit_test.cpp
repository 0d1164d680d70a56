// The super hit's charge from kills on the HUD's button, the click that
// starts it, its end that gives the weapon selector back, the level's end
// and the order in which the pieces may die.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "level/level.hpp"
#include "level/objects/super_hit_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/hud/game_window.hpp"
#include "units/main_character.hpp"
#include "units/super_hit_component.hpp"
#include "units/unit_test_support.hpp"
#include "windows/hud/super_hit_button.hpp"
#include "windows/hud_fixture.hpp"
#include "windows/weapon_holster_view.hpp"

namespace Testing {
namespace {

class SuperHitTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        game = manager->ShowWindow<UI::GameWindow>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->SuperHitButton(), nullptr);
        ASSERT_NE(game->WeaponHolsterView(), nullptr);
        StepFrames(10, 0.05f);
        level = MakeCurrentLevel();
        UnitBuilder<Units::MainCharacter> builder("Player");
        superHit = builder.Add<Units::SuperHitComponent>();
        superHit->killsToFillSuperHit = 3;
        player = builder.Spawn();
        level->currentCharacter = player;
        controller = superHit->Controller();
        ASSERT_NE(controller, nullptr);
    }
    Windows::SuperHitButton* Button() const { return game->SuperHitButton(); }
    Windows::WeaponHolsterView* Holsters() const { return game->WeaponHolsterView(); }
    void Kills(int count) const {
        for (int kill = 0; kill < count; ++kill) controller->OnEnemyUnitKilled(nullptr);
    }

    UI::GameWindow* game = nullptr;
    Level::Level* level = nullptr;
    Units::MainCharacter* player = nullptr;
    Units::SuperHitComponent* superHit = nullptr;
    Level::SuperHitController* controller = nullptr;
};

TEST_F(SuperHitTest, TheButtonFollowsTheChargeAndStaysFullPastIt) {
    EXPECT_EQ(controller->KillsToFillSuperHit(), 3);
    EXPECT_FALSE(Button()->IsUnlocked()) << "made with an empty charge";
    struct Step {
        int kills;
        float progress;
        bool unlocked;
    };
    for (const Step step : {Step{1, 1.0f / 3, false}, Step{1, 2.0f / 3, false}, Step{1, 1, true}, Step{2, 1, true}}) {
        Kills(step.kills);
        EXPECT_FLOAT_EQ(Button()->Progress(), step.progress);
        EXPECT_EQ(Button()->IsUnlocked(), step.unlocked);
    }
    EXPECT_EQ(controller->CurrentKillsCount(), 5) << "kills past full keep counting";
}

TEST_F(SuperHitTest, AClickStartsTheSuperHitEmptiesTheChargeAndLocksTheSelectorUntilItEnds) {
    Button()->Click();
    EXPECT_FALSE(superHit->IsSuperHitStarted()) << "a locked button does nothing";
    Kills(5);
    Button()->Click();
    EXPECT_TRUE(superHit->IsSuperHitStarted());
    EXPECT_EQ(controller->CurrentKillsCount(), 0) << "empty even after more kills than needed";
    EXPECT_FLOAT_EQ(Button()->Progress(), 0);
    EXPECT_FALSE(Button()->IsUnlocked());
    EXPECT_TRUE(Holsters()->isSelectorLocked);
    Units::BaseWeaponHolster* handed = nullptr;
    int ends = 0;
    auto subscription = controller->OnSuperHitDisabled.Subscribe([&](Units::BaseWeaponHolster* holster) {
        handed = holster;
        ++ends;
    });
    controller->DisableSuperHit(nullptr);
    EXPECT_FALSE(Holsters()->isSelectorLocked);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(handed, nullptr);
}

// The game window's button takes a player's tap at its place on the
// screen, through the UI's raycast: the tap starts a full super hit and
// does nothing while the button is locked.
TEST_F(SuperHitTest, ATapOnTheButtonsPlaceStartsAFullSuperHit) {
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto* rect = static_cast<Engine::UI::RectTransform*>(Button()->transform());
    const auto corners = rect->GetWorldCorners();
    const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
    Engine::InputInjection::Tap(centre);
    StepFrames(1, 0.05f);
    EXPECT_FALSE(superHit->IsSuperHitStarted()) << "a locked button";
    Kills(3);
    Engine::InputInjection::Tap(centre);
    StepFrames(1, 0.05f);
    EXPECT_TRUE(superHit->IsSuperHitStarted());
    EXPECT_EQ(controller->CurrentKillsCount(), 0);
}

TEST_F(SuperHitTest, TheLevelsEndStopsTheChargeAndSetsTheButtonByTheFillRule) {
    for (const int kills : {2, 3}) {
        SetUp();
        Kills(kills);
        level->FinishLevel();
        EXPECT_EQ(Button()->IsUnlocked(), kills >= 3) << kills;
        Kills(4);
        EXPECT_EQ(controller->CurrentKillsCount(), kills) << "no counting after the end";
        const bool unlocked = Button()->IsUnlocked();
        Button()->Click();
        EXPECT_FALSE(superHit->IsSuperHitStarted()) << "the button is no longer followed";
        EXPECT_EQ(Button()->IsUnlocked(), unlocked);
        TearDown();
    }
}

TEST_F(SuperHitTest, ThePiecesMayDieInAnyOrder) {
    // The window first, then the level: the player's controller lets go of
    // both without touching them.
    Kills(3);
    Engine::DestroyImmediate(game->gameObject());
    Engine::DestroyImmediate(level->gameObject());
    Kills(1);
    controller->DisableSuperHit(nullptr);
    Engine::DestroyImmediate(player->gameObject());

    // The player first: the button and the level no longer call it.
    TearDown();
    SetUp();
    Kills(3);
    Engine::DestroyImmediate(player->gameObject());
    Button()->Click();
    level->FinishLevel();

    // The super hit's start ends the player.
    TearDown();
    SetUp();
    Kills(3);
    auto subscription = superHit->OnSuperHit.Subscribe([this](bool on) {
        if (on) Engine::DestroyImmediate(player->gameObject());
    });
    Button()->Click();
    EXPECT_FLOAT_EQ(Button()->Progress(), 1) << "nothing touched after the controller died";
}

}  // namespace
}  // namespace Testing
