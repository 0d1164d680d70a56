// The special chest that opens for items: its view counts the needed stacks
// and offers the unlock once they are held; the unlock takes each needed
// stack once, sends "special_loot_opened" once and raises this kind's
// opening; items that leave during the interaction keep it locked and take
// nothing; opened, it reopens through its open trigger; an opening by
// another way raises none of its own opening event.
#include "level_objects/looting/unlock_with_items_looting_object.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "combat/physics/collision_checker.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "fixtures/ui_objects.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/image.hpp"
#include "ui/buttons/custom_button.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "windows/unlock_with_items_object_view.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace {

using Inventory::PlayerStorageController;
using LevelObjects::UnlockWithItemsLootingObject;

// Interact hands this to StepSeconds as its second argument, so the interaction is stepped at
// thirty frames per second.
constexpr float kFrame = 1.0f / 30.0f;

// Builds a player and a locked chest by hand. The tests never move the player: they raise the
// enter and exit events of the two triggers themselves, passing the player's collider, then let
// time run with Interact.
class UnlockWithItemsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
        PlayerStorageController::Initialize();
        Engine::GameObject* canvasObject = Testing::CreateUiObject("Canvas");
        Engine::GameObject* managerObject = Testing::CreateUiObject("Linked", canvasObject->transform());
        // Held inactive until canvasRectTransform is set, so the component does not go live
        // without its canvas.
        managerObject->SetActive(false);
        auto* manager = managerObject->AddComponent<WorldMap::WorldPositionLinkedUiElements>();
        manager->canvasRectTransform = Testing::RectOf(canvasObject);
        managerObject->SetActive(true);

        Engine::GameObject* progressObject = Testing::CreateUiObject("PickProgress");
        auto* progress = progressObject->AddComponent<Behaviour::PickProgress>();
        progress->progressImage =
            Testing::CreateUiObject("Fill", progressObject->transform())->AddComponent<Engine::UI::Image>();
        progressObject->SetActive(false);
        Engine::GameObject* viewObject = Testing::CreateUiObject("NeededItemsView");
        viewTemplate = viewObject->AddComponent<Windows::UnlockWithItemsObjectView>();
        // Only a template: the tests look at chest->View(), which is null while no view is
        // offered.
        viewObject->SetActive(false);

        Testing::UnitBuilder<Units::MainCharacter> builder("Player", false);
        interaction = builder.Add<Behaviour::CharacterInteractionComponent>();
        interaction->progressViewTemplate = progress;
        player = builder.Spawn();
        // The player stands still at the origin, one unit from the chest at z = 1.
        player->transform()->SetPosition(glm::vec3(0.0f));
        player->SetTargetMoveDirection(glm::vec3(0.0f));
        body = player->gameObject()->AddComponent<Engine::BoxCollider>();

        Engine::GameObject* object = Engine::GameObject::Create("special_chest");
        // The chest stays inactive until its items, view template and both triggers are assigned.
        // Activating it earlier would start it half configured.
        object->SetActive(false);
        object->transform()->SetPosition(glm::vec3(0, 0, 1));
        chest = object->AddComponent<UnlockWithItemsLootingObject>();
        chest->saveKey = "special_chest";
        chest->storedItems = {Item("collectable_wood", 5)};
        // Two different stacks, so that an event sent per stack would count 2 where the tests
        // expect 1, and so that one stack can be complete while the other is missing.
        chest->neededItems = {Item("collectable_scrap", 2), Item("medicine_bandage", 1)};
        chest->unlockWithItemsObjectViewTemplate = viewTemplate;
        // Loops over the addresses of the two fixture pointers, so each pass stores a new child's
        // checker in the matching member.
        for (auto* trigger : {&unlockTrigger, &openTrigger}) {
            Engine::GameObject* child = Engine::GameObject::Create("trigger");
            child->transform()->SetParent(object->transform(), false);
            auto* collider = child->AddComponent<Engine::SphereCollider>();
            collider->isTrigger = true;
            *trigger = child->AddComponent<::CollisionChecker>();
        }
        chest->unlockCollider = unlockTrigger;
        chest->openCollider = openTrigger;
        object->SetActive(true);
        // The handler captures the fixture, so the subscription must not outlive it; opened_ holds
        // the token until TearDown.
        opened_ = chest->LootOpened().Subscribe([this](LevelObjects::ILootingObject&) { ++ownOpenings; });
    }
    void TearDown() override {
        // Dropped first, while the chest still exists. Left to the member's destructor, it would
        // be released only after the platform is torn down.
        opened_ = {};
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }
    static Inventory::ItemData Item(const std::string& key, int amount) {
        return Inventory::ItemData(key, amount, Inventory::BackpackItemType::None, false, "");
    }
    static void Give(const std::string& key, int amount) { PlayerStorageController::TryAddItem(key, amount); }
    static int Held(const std::string& key) { return PlayerStorageController::GetAmount(key); }
    // Counts the tracked events whose dumped JSON contains the name anywhere. An event counts once
    // however often the name occurs in it, and a longer name containing this one matches too.
    static int Sent(const std::string& name) {
        int count = 0;
        for (const nlohmann::json& args : Testing::TrackedEvents())
            if (args.dump().find(name) != std::string::npos) ++count;
        return count;
    }
    // Runs the configured looting time plus half a second of margin, so the interaction has ended
    // on return even if the configured time changes. With a time of 2 seconds it would step 2.5
    // seconds.
    void Interact() {
        StepSeconds(
            0.5 + Core::CommonObjectsData::GetInteractableData(::Behaviour::InteractionType::Looting).interactionTime,
            kFrame);
    }

    // The test SDK works in this directory; TearDown stops it before the member is destroyed.
    Testing::TempDir data_;
    Windows::UnlockWithItemsObjectView* viewTemplate = nullptr;
    Behaviour::CharacterInteractionComponent* interaction = nullptr;
    Units::MainCharacter* player = nullptr;
    Engine::BoxCollider* body = nullptr;
    UnlockWithItemsLootingObject* chest = nullptr;
    ::CollisionChecker* unlockTrigger = nullptr;
    ::CollisionChecker* openTrigger = nullptr;
    // Counts only what LootOpened() raises, so it can stay at 0 although WasOpenedOnce() is true.
    int ownOpenings = 0;

private:
    Engine::Subscription opened_;
};

TEST_F(UnlockWithItemsTest, TheViewCountsTheNeededItemsAndOffersTheUnlockOnceTheyAreHeld) {
    Give("collectable_scrap", 1);
    unlockTrigger->OnTriggerEnterEvent.Raise(body);
    Windows::UnlockWithItemsObjectView* view = chest->View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Counters().size(), 2u);
    // The counters follow the order of neededItems, so index 0 is the scrap: 1 held of 2 needed.
    EXPECT_EQ(view->Counters()[0].currentAmount, 1);
    EXPECT_FALSE(view->IsUnlockButtonShown());
    // Given while the view is already open and without entering the trigger again, so the view has
    // to update itself. The scrap reaches 1 + 1 = 2 and the bandage 1, which completes both
    // stacks.
    Give("collectable_scrap", 1);
    Give("medicine_bandage", 1);
    EXPECT_EQ(view->Counters()[0].currentAmount, 2) << "the counters follow the player's items";
    EXPECT_TRUE(view->IsUnlockButtonShown());
    unlockTrigger->OnTriggerExitEvent.Raise(body);
    EXPECT_EQ(chest->View(), nullptr);
}

TEST_F(UnlockWithItemsTest, TheUnlockTakesEachNeededStackOnceAndReportsOneOpening) {
    // One scrap more than needed: 3 - 2 leaves 1, which tells taking the needed amount from
    // emptying the whole stack.
    Give("collectable_scrap", 3);
    Give("medicine_bandage", 1);
    unlockTrigger->OnTriggerEnterEvent.Raise(body);
    // The count before the click is subtracted later, so only events sent by this unlock are
    // judged.
    const int before = Sent("special_loot_opened");
    chest->UnlockClicked();
    // The view goes at the click itself, before any interaction time has passed.
    EXPECT_EQ(chest->View(), nullptr);
    Interact();
    EXPECT_EQ(Held("collectable_scrap"), 1);
    EXPECT_EQ(Held("medicine_bandage"), 0);
    EXPECT_TRUE(chest->WasOpenedOnce());
    EXPECT_EQ(ownOpenings, 1);
    EXPECT_EQ(Sent("special_loot_opened") - before, 1) << "once per opening, not per needed stack";

    // Opened: the view is never offered again, the open trigger reopens.
    unlockTrigger->OnTriggerEnterEvent.Raise(body);
    EXPECT_EQ(chest->View(), nullptr);
    // Entering the open trigger is enough to start the interaction; no click is involved.
    openTrigger->OnTriggerEnterEvent.Raise(body);
    EXPECT_EQ(interaction->ActiveInteractable(), chest);
    Interact();
    EXPECT_EQ(ownOpenings, 1) << "a reopening is no unlock";
    EXPECT_EQ(Held("collectable_scrap"), 1) << "and takes nothing";
}

TEST_F(UnlockWithItemsTest, ItemsLostDuringTheInteractionKeepTheChestLockedAndTakeNothing) {
    Give("collectable_scrap", 2);
    Give("medicine_bandage", 1);
    unlockTrigger->OnTriggerEnterEvent.Raise(body);
    chest->UnlockClicked();
    // Removed after the click was accepted, so the needed items must be checked again when the
    // interaction completes. The untouched 2 scrap show that a missing stack stops the taking of
    // the others as well.
    PlayerStorageController::TryRemoveItem("medicine_bandage", 1);
    Interact();
    EXPECT_FALSE(chest->WasOpenedOnce());
    EXPECT_EQ(ownOpenings, 0);
    EXPECT_EQ(Held("collectable_scrap"), 2) << "nothing taken";

    // Back with the items: the view offers the unlock again.
    Give("medicine_bandage", 1);
    // The player never left the trigger, so an exit is raised before the new enter to make the
    // chest offer its view afresh.
    unlockTrigger->OnTriggerExitEvent.Raise(body);
    unlockTrigger->OnTriggerEnterEvent.Raise(body);
    ASSERT_NE(chest->View(), nullptr);
    EXPECT_TRUE(chest->View()->IsUnlockButtonShown());
}

TEST_F(UnlockWithItemsTest, TheButtonDoesNothingWithoutTheItems) {
    // The scrap stack is complete but the bandage is missing, so one full stack must not be
    // enough.
    Give("collectable_scrap", 2);
    unlockTrigger->OnTriggerEnterEvent.Raise(body);
    // Called directly, past the hidden button, so the chest itself has to refuse: the view stays
    // and no interaction starts.
    chest->UnlockClicked();
    EXPECT_NE(chest->View(), nullptr) << "still offered";
    EXPECT_FALSE(interaction->HasInteraction());
}

TEST_F(UnlockWithItemsTest, AnOpeningByAnotherWayRaisesNoneOfItsOwnOpenings) {
    // Opens the chest with no trigger, click or items. Code that listens to LootOpened() therefore
    // does not hear of every opening.
    chest->OpenLoot();
    EXPECT_TRUE(chest->WasOpenedOnce());
    EXPECT_EQ(ownOpenings, 0);
}

}  // namespace
