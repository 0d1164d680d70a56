/*
 * Checks that the weapon holster, equipment panel, backpack button and craft button start hidden
 * under a TutorialLevelButtonsOpener and return one event at a time. The fixture opens both
 * windows and links a player with a weapon component to a level, because the opener is built from
 * the overlay, the game window and the level. Tests raise the weapon, storage and craft events by
 * hand, then read what is visible, what the savings hold and whether the opener still follows.
 * Saved flags and the craft list shape the starting state, so they are set before an opener is
 * built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/equipment/equipment_game_ui_panel.hpp"
#include "crafting/craft/craft_controller.hpp"
#include "crafting/craft/open_craft_button.hpp"
#include "hud_fixture.hpp"
#include "inventory/open_backpack_button.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/controllers/tutorial_level_controller.hpp"
#include "level/level.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/object_api.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/hud/tutorial_level_buttons_opener.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "units/unit_weapon_component.hpp"
#include "windows/hud_components.hpp"

namespace {

// Serves as a non-null weapon for the picked event; no test here checks the values it returns.
class StubWeapon : public Units::IWeapon {
public:
    float WalkRadius() const override { return 1; }
    Units::IAttackComponent* AttackComponent() const override { return nullptr; }
    Units::CombatType CombatType() const override { return {}; }
    float AttackRadius() const override { return 1; }
    float AimRadius() const override { return 2; }
    void SetPhysicsEnabled(bool, bool) override {}
};

class TutorialOpenerTest : public Testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        game = manager->ShowWindow<UI::GameWindow>();
        overlay = OpenOverlay();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(overlay, nullptr);
        // Half a second of frames (10 of 0.05 s) lets the windows finish showing before a test
        // hides parts of them.
        StepFrames(10, 0.05f);
        Testing::UnitBuilder<Units::MainCharacter> builder("Player");
        weapons = builder.Add<Units::UnitWeaponComponent>();
        Units::MainCharacter* player = builder.Spawn();
        level = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
        // The opener is given the level and no character, so this link is its way to the weapon
        // component whose event the tests raise.
        level->currentCharacter = player;
    }
    const Persistence::GeneralSavings& Savings() const { return Persistence::SaveManager::GeneralSavings(); }
    // The holster is judged by the state of its animation, the panel below by its object's active
    // flag.
    bool HolsterShown() const { return game->WeaponHolsterAnimation()->IsShow(); }
    bool PanelShown() const { return game->EquipmentPanel()->gameObject()->activeSelf(); }

    UI::GameWindow* game = nullptr;
    UI::UniversalWindow* overlay = nullptr;
    Units::UnitWeaponComponent* weapons = nullptr;
    Level::Level* level = nullptr;
};

TEST_F(TutorialOpenerTest, EachRevealFollowsItsEventUntilItActsAndIsSaved) {
    auto opener = std::make_unique<UI::TutorialLevelButtonsOpener>(overlay, game, level);
    EXPECT_FALSE(HolsterShown());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(overlay->OpenBackpackButton()->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->CraftButton()->gameObject()->activeSelf());

    weapons->OnWeaponPicked.Raise(nullptr);
    EXPECT_FALSE(HolsterShown()) << "a weapon event without a weapon changes nothing";
    EXPECT_TRUE(opener->IsFollowingWeapon());
    StubWeapon weapon;
    weapons->OnWeaponPicked.Raise(&weapon);
    StepFrames(10, 0.05f);
    EXPECT_TRUE(HolsterShown());
    EXPECT_TRUE(Savings().ShouldShowWeaponHolster());
    EXPECT_FALSE(opener->IsFollowingWeapon());

    // One storage event reveals two things, the backpack button and the equipment panel. The
    // follow then ends, as it did for the weapon.
    Inventory::PlayerStorageController::OnAddToBackpacks().Raise(nullptr, 2);
    EXPECT_TRUE(overlay->OpenBackpackButton()->gameObject()->activeSelf());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Savings().ShouldShowBackpackButton());
    EXPECT_FALSE(opener->IsFollowingStorage());

    // The list goes empty, filled, empty. The button appears with "bat" and must stay after the
    // last call, although nothing can be crafted any more.
    Crafting::CraftController::SetAvailableToCraftItems({});
    Crafting::CraftController::SetAvailableToCraftItems({"bat"});
    Crafting::CraftController::SetAvailableToCraftItems({});
    EXPECT_TRUE(overlay->CraftButton()->gameObject()->activeSelf());
    EXPECT_TRUE(Savings().ShouldShowCraftButton());
    EXPECT_FALSE(opener->IsFollowingCraft());
}

TEST_F(TutorialOpenerTest, SavedRevealsHoldAndDestroyEndsEveryFollow) {
    // Two ways to be visible from the start: a flag saved earlier for the holster, and a craft
    // list that is already filled for the craft button.
    Savings().SetShouldShowWeaponHolster(true);
    Crafting::CraftController::SetAvailableToCraftItems({"bat"});
    auto opener = std::make_unique<UI::TutorialLevelButtonsOpener>(overlay, game, level);
    EXPECT_TRUE(HolsterShown()) << "picked up in an earlier run: shown from the start";
    EXPECT_FALSE(opener->IsFollowingWeapon());
    EXPECT_TRUE(overlay->CraftButton()->gameObject()->activeSelf()) << "something can be crafted now";
    // Storage has neither a saved flag nor an event yet, so it is the follow still open for
    // Destroy to end. The raise after it must leave the backpack flag unsaved.
    EXPECT_TRUE(opener->IsFollowingStorage());
    opener->Destroy();
    EXPECT_FALSE(opener->IsFollowingStorage());
    Inventory::PlayerStorageController::OnAddToBackpacks().Raise(nullptr, 1);
    EXPECT_FALSE(Savings().ShouldShowBackpackButton());

    // An opener destroyed before the character never hears its weapon.
    Savings().SetShouldShowWeaponHolster(false);
    auto second = std::make_unique<UI::TutorialLevelButtonsOpener>(overlay, game, level);
    // Here the destructor alone has to end the follow, without a call to Destroy. The holster flag
    // was cleared above, so a leftover subscription would show up as a saved flag.
    second.reset();
    StubWeapon weapon;
    weapons->OnWeaponPicked.Raise(&weapon);
    EXPECT_FALSE(Savings().ShouldShowWeaponHolster());

    // The storage and craft events are static and not reached through the level, yet with a null
    // level neither is followed.
    UI::TutorialLevelButtonsOpener withoutLevel(overlay, game, nullptr);
    EXPECT_FALSE(withoutLevel.IsFollowingStorage());
    EXPECT_FALSE(withoutLevel.IsFollowingCraft());
}

TEST_F(TutorialOpenerTest, TheTutorialLevelsControllerMakesTheRevealerWhichGoesWithIt) {
    auto* controller = Engine::GameObject::Create("Tutorial")->AddComponent<Level::TutorialLevelController>();
    controller->Initialize(level, nullptr);
    // The revealer is expected only after both calls, Initialize with the level and then
    // AfterInitialize.
    controller->AfterInitialize();
    ASSERT_TRUE(controller->HasButtonsOpener()) << "the overlay and the game window are open";
    EXPECT_FALSE(HolsterShown()) << "the revealer hid the holster";
    // Destroyed at once rather than at the end of a frame, so the revealer is already gone when
    // the weapon event is raised below.
    Engine::DestroyImmediate(controller->gameObject());
    StubWeapon weapon;
    weapons->OnWeaponPicked.Raise(&weapon);
    EXPECT_FALSE(Savings().ShouldShowWeaponHolster()) << "the revealer went with its controller";
}

// No opener is built here, so this is the windows' own state, the baseline for the hidden parts in
// the other tests.
TEST_F(TutorialOpenerTest, TheGameWindowShowsItsHolsterAndPanelAndMeasuresTheScreen) {
    EXPECT_TRUE(HolsterShown());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(game->ShouldDisableUpdate());
    EXPECT_GT(game->MissionPointersPanel()->ScreenWidth(), 0) << "given on the first frame after creation";
    EXPECT_FLOAT_EQ(game->MissionPointersPanel()->ScreenCenter().x, game->MissionPointersPanel()->ScreenWidth() / 2);
}

}  // namespace
