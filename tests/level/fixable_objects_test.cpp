// The fixable objects: opening at set-up without items, items then the
// interaction, an interaction-only object restored with its items given,
// the locks first (and their saved indexes), items moved away during the
// interaction, the activated objects told on a fix and on a restore, and a
// remote entry that switches an object off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "combat/physics/collision_checker.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/player_storage.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "fixtures/ui_objects.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/fixable_object_remote_info.hpp"
#include "level/model/fixable_object_saved_data.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/interactive/permanent_fixable_object.hpp"
#include "level_objects/model/i_fixable_object_callbacker.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "windows/unlock_with_items_object_view.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace {

using Inventory::PlayerStorageController;
using LevelObjects::FixableObject;
using LevelObjects::LockableObjectController;

// A power of two, so the step is exact in a float and adding it up does not drift: 2 s is exactly
// 128 frames.
constexpr float kFrame = 1.0f / 64.0f;

// A lock the test opens.
class TestLock : public LockableObjectController {
public:
    // Makes the unlocking callable from outside the class, so a test needs no key, player or
    // interaction to open a lock.
    void Open() { Unlock(false); }
};

// A linked object that writes down what it was told.
class TestCallbacker : public Engine::Behaviour, public LevelObjects::IFixableObjectCallbacker {
public:
    // Every call adds an entry, so the tests can check the order, the repeats and whether a call
    // came from a restore.
    void ObjectFixed(bool isFromSaves) override { log.push_back(isFromSaves ? "fixed restored" : "fixed"); }
    void ObjectNotFixed(bool isFromSaves) override { log.push_back(isFromSaves ? "not fixed restored" : "not fixed"); }
    std::vector<std::string> log;
};

class FixableObjectsTest : public Testing::PlatformTest {
protected:
    // The order matters: the player's interaction needs the progress view, and the views need the
    // canvas and its manager. All of it stands before a test makes its first fixable object.
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        // With an interaction of 1 s, the 2 s stepped by Interact always run past its end.
        Core::CommonObjectsData::Instance()
            ->interactedObjectDatas[::Behaviour::InteractionType::Fixing]
            .interactionTime = 1.0f;
        // The amounts behind every Held check: each test starts with 3 wood and 2 nails.
        Testing::SetUpPlayerStorage({.pocketSlots = 6,
                                     .pockets = {std::make_shared<Testing::TestBackpackItem>("wood", 3),
                                                 std::make_shared<Testing::TestBackpackItem>("nails", 2)}});
        Engine::GameObject* canvasObject = Testing::CreateUiObject("Canvas");
        Engine::GameObject* managerObject = Testing::CreateUiObject("Linked", canvasObject->transform());
        // Switched off while its canvas field is filled, so that the manager wakes with the field
        // already set.
        managerObject->SetActive(false);
        auto* manager = managerObject->AddComponent<WorldMap::WorldPositionLinkedUiElements>();
        manager->canvasRectTransform = Testing::RectOf(canvasObject);
        managerObject->SetActive(true);

        Engine::GameObject* viewObject = Testing::CreateUiObject("UnlockView");
        // Left inactive for good: it is only the template the fixable objects are given, and the
        // tests look at what View() returns instead.
        viewObject->SetActive(false);
        viewTemplate = viewObject->AddComponent<Windows::UnlockWithItemsObjectView>();
        viewTemplate->unlockButton =
            Testing::CreateUiObject("Unlock", viewObject->transform())->AddComponent<UI::CustomButton>();

        Engine::GameObject* progressObject = Testing::CreateUiObject("PickProgress");
        auto* progress = progressObject->AddComponent<Behaviour::PickProgress>();
        progress->progressImage =
            Testing::CreateUiObject("Fill", progressObject->transform())->AddComponent<Engine::UI::Image>();
        progressObject->SetActive(false);

        // The builder holds the player back until its interaction component and the progress view
        // are in place; Spawn then brings it to life complete.
        Testing::UnitBuilder<Units::MainCharacter> builder("Player", false);
        interaction = builder.Add<Behaviour::CharacterInteractionComponent>();
        interaction->progressViewTemplate = progress;
        player = builder.Spawn();
        player->transform()->SetPosition(glm::vec3(0.0f));
        player->SetTargetMoveDirection(glm::vec3(0.0f));
        // The collider that Enter and Exit report to the zones as the one that came in or left.
        body = player->gameObject()->AddComponent<Engine::BoxCollider>();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the SDK stops while the platform it was started on
        // still exists.
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }

    // A machine in front of the player, made inactive so that the test sets
    // its fields before it wakes; Wake activates it.
    template <class T = FixableObject>
    T* MakeFixable(const std::string& key, std::vector<Inventory::ItemData> items) {
        // Each machine is named "Generator", and its analytics key is built from that name and the
        // save key. The locks and activated objects a test needs have to be added before Wake.
        Engine::GameObject* object = Engine::GameObject::Create("Generator");
        object->SetActive(false);
        object->transform()->SetPosition(glm::vec3(0, 0, 1));
        auto* made = object->AddComponent<T>();
        made->saveKey = key;
        made->neededItems = std::move(items);
        made->unlockWithItemsObjectViewTemplate = viewTemplate;
        made->progressCollider = Zone(object, "Progress");
        made->fixCollider = Zone(object, "Fix");
        return made;
    }
    static CollisionChecker* Zone(Engine::GameObject* owner, const char* name) {
        Engine::GameObject* zone = Engine::GameObject::Create(name);
        zone->transform()->SetParent(owner->transform(), false);
        auto* collider = zone->AddComponent<Engine::SphereCollider>();
        collider->isTrigger = true;
        auto* checker = zone->AddComponent<CollisionChecker>();
        // The checker keeps its own list of colliders, and ZonesOn reads the first entry, so a
        // zone must never be left without one.
        checker->colliders.emplace_back(collider);
        return checker;
    }
    // A lock's place in the list is its index. The same number stands in its analytics key, in
    // OnLockedObjectUnlocked and in the saved data, so the order of the calls matters.
    TestLock* AddLock(FixableObject* object) {
        auto* lock = Engine::GameObject::Create("Lock")->AddComponent<TestLock>();
        object->lockableObjects.emplace_back(lock);
        return lock;
    }
    TestCallbacker* AddActivated(FixableObject* object) {
        auto* activated = Engine::GameObject::Create("Teleport")->AddComponent<TestCallbacker>();
        object->activatedObjects.emplace_back();
        object->activatedObjects.back().linkedComponent = activated;
        return activated;
    }
    // Writes every event of the object into one list, so a test can check the order across
    // different events. Call it before Wake, or anything raised during set-up is missed.
    void Follow(FixableObject* object) {
        object->OnOpened().Add([this](LevelObjects::IOpenedObject&) { events.push_back("opened"); });
        object->OnPreFixed.Add([this](auto&) { events.push_back("pre fixed"); });
        object->OnItemsGiven.Add([this](auto&) { events.push_back("items given"); });
        object->OnInteractedForOpen.Add([this](auto&) { events.push_back("interacted"); });
        object->OnLockedObjectUnlocked.Add(
            [this](auto&, int index) { events.push_back("lock " + std::to_string(index)); });
    }
    // Activation comes first and Initialize second, so the object has woken with its fields filled
    // before it is set up. A null remote means that no remote entry applies.
    static void Wake(FixableObject* object, const Level::FixableObjectRemoteInfo* remote = nullptr) {
        object->gameObject()->SetActive(true);
        object->Initialize(remote, true);
    }
    // Raises the zone's own event, so no physics step is needed and the player does not really
    // move.
    void Enter(CollisionChecker* zone) { zone->OnTriggerEnterEvent.Raise(body); }
    void Exit(CollisionChecker* zone) { zone->OnTriggerExitEvent.Raise(body); }
    // The progress zone first and the fix zone second: the first brings up the view, the second
    // its unlock button.
    void EnterBoth(FixableObject* object) {
        Enter(object->progressCollider.Get());
        Enter(object->fixCollider.Get());
    }
    void Interact() { StepSeconds(2.0, kFrame); }
    static int Held(const std::string& key) { return PlayerStorageController::GetAmount(key); }
    static bool ZonesOn(FixableObject* object) {
        return object->fixCollider->colliders.front()->enabled() &&
               object->progressCollider->colliders.front()->enabled();
    }

    // A member and not a local of SetUp, so the folder stays until after TearDown has stopped the
    // SDK that uses it.
    Testing::TempDir data_;
    Windows::UnlockWithItemsObjectView* viewTemplate = nullptr;
    Behaviour::CharacterInteractionComponent* interaction = nullptr;
    Units::MainCharacter* player = nullptr;
    Engine::BoxCollider* body = nullptr;
    std::vector<std::string> events;
};

Inventory::ItemData Stack(const std::string& key, int amount) {
    Inventory::ItemData item;
    item.itemKey = key;
    item.itemAmount = amount;
    return item;
}

// No items, no locks and no interaction asked for, so Initialize opens the object itself. That
// counts as a restore: the activated objects are told, but the object's own events stay silent.
TEST_F(FixableObjectsTest, AnObjectWithNothingToWaitForOpensAtItsSetUpAsARestore) {
    FixableObject* object = MakeFixable("gen_1", {});
    TestCallbacker* activated = AddActivated(object);
    Follow(object);
    Wake(object);
    EXPECT_TRUE(object->IsOpened());
    EXPECT_TRUE(events.empty()) << "a restore raises no event";
    EXPECT_FALSE(ZonesOn(object));
    EXPECT_EQ(activated->log, (std::vector<std::string>{"fixed restored", "fixed restored"}))
        << "told by the opening and by the set-up";
}

TEST_F(FixableObjectsTest, TheItemsAreTakenAtTheEndOfTheInteractionAndTheObjectOpensLive) {
    // Less than the player holds: 2 of 3 wood and 1 of 2 nails, so one of each must be left at the
    // end.
    FixableObject* object = MakeFixable("gen_1", {Stack("wood", 2), Stack("nails", 1)});
    TestCallbacker* activated = AddActivated(object);
    Follow(object);
    Wake(object);
    EXPECT_FALSE(object->IsOpened());
    EXPECT_TRUE(ZonesOn(object));
    EXPECT_EQ(activated->log, std::vector<std::string>{"not fixed restored"});
    // The object's name in lower case, an underscore and the save key.
    EXPECT_EQ(object->AnalyticKey(), "generator_gen_1");

    Enter(object->progressCollider.Get());
    Windows::UnlockWithItemsObjectView* view = object->View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShowed());
    EXPECT_TRUE(view->IsReady());
    EXPECT_FALSE(view->IsUnlockButtonShown()) << "the button waits for the fix zone";
    Enter(object->fixCollider.Get());
    EXPECT_TRUE(view->IsUnlockButtonShown());
    // Standing in both zones is not enough when items are needed: the interaction waits for the
    // button.
    EXPECT_FALSE(interaction->HasInteraction());

    view->OnUnlockButtonClicked.Raise();
    EXPECT_EQ(object->View(), nullptr) << "the view goes while the player works";
    Interact();
    EXPECT_TRUE(object->IsOpened());
    // The items go before the interaction is reported, and the opening comes last of all, so a
    // listener to "opened" finds everything else done.
    EXPECT_EQ(events, (std::vector<std::string>{"pre fixed", "items given", "interacted", "opened"}));
    EXPECT_EQ(Held("wood"), 1);
    EXPECT_EQ(Held("nails"), 1);
    EXPECT_FALSE(ZonesOn(object));
    // The second entry has no "restored", which sets a live repair apart from one read from a
    // save.
    EXPECT_EQ(activated->log, (std::vector<std::string>{"not fixed restored", "fixed"}));
}

TEST_F(FixableObjectsTest, ItemsMovedAwayDuringTheInteractionRepairNothingUntilTheyAreBack) {
    // Asks for all the wood there is, so losing a single piece makes the repair impossible.
    FixableObject* object = MakeFixable("gen_1", {Stack("wood", 3)});
    Follow(object);
    Wake(object);
    EnterBoth(object);
    ASSERT_NE(object->View(), nullptr);
    object->InteractAndUnlock();
    // 8 frames of 1/64 s are 0.125 s, so the interaction of 1 s is still running when the wood is
    // taken away.
    StepFrames(8, kFrame);
    PlayerStorageController::TryRemoveItem("wood", 1, "test");
    // The interaction runs to its end, and the items are counted again there. With 2 of 3 wood the
    // repair is dropped as a whole: no event, no flag set and nothing taken.
    Interact();
    EXPECT_FALSE(object->IsOpened());
    EXPECT_FALSE(object->IsItemsGiven());
    EXPECT_FALSE(object->WasInteractedForOpen());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Held("wood"), 2) << "nothing is taken";
    Windows::UnlockWithItemsObjectView* view = object->View();
    ASSERT_NE(view, nullptr) << "the view offers the repair again";
    EXPECT_FALSE(view->IsUnlockButtonShown());

    // The player enters no zone again: the shown view has to notice the change in the storage by
    // itself and bring its button back.
    PlayerStorageController::TryAddItem(std::make_shared<Testing::TestBackpackItem>("wood", 1));
    EXPECT_TRUE(view->IsUnlockButtonShown()) << "the items are back";
    view->OnUnlockButtonClicked.Raise();
    Interact();
    EXPECT_TRUE(object->IsOpened());
    EXPECT_EQ(Held("wood"), 0);
}

// Both rows end in the same state, with no items left to give but the interaction still to do, one
// from the start and one through its saved record.
TEST_F(FixableObjectsTest, AnInteractionOnlyObjectStartsAtOnceAndARestoredGiftOnlyWaitsForIt) {
    struct Case {
        const char* name;
        std::vector<Inventory::ItemData> items;
        bool restoreGiven;
    };
    const Case cases[] = {
        {"nothing needed", {}, false},
        {"items given on an earlier visit", {Stack("wood", 2)}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The fixture and its list are shared by both rows, so the first row's events are cleared
        // out.
        events.clear();
        FixableObject* object = MakeFixable("gen_1", row.items);
        object->shouldOpenOnlyAfterInteraction = true;
        Follow(object);
        Wake(object);
        if (row.restoreGiven) {
            // The record is applied after Initialize, as a save would be. Its true says that the
            // items were given before, so the needed wood no longer counts.
            Level::FixableObjectSavedData record("gen_1", true);
            object->SetupSavedData(&record, nullptr);
        }
        EXPECT_FALSE(object->IsOpened()) << "it waits for the interaction";
        EnterBoth(object);
        EXPECT_EQ(object->View(), nullptr) << "given items show no view";
        EXPECT_TRUE(interaction->HasInteraction()) << "the interaction starts at the fix zone";
        Interact();
        EXPECT_TRUE(object->IsOpened());
        // "items given" is raised although nothing is taken now, and "pre fixed" is absent, unlike
        // in a repair paid with items.
        EXPECT_EQ(events, (std::vector<std::string>{"items given", "interacted", "opened"}));
        EXPECT_EQ(Held("wood"), 3) << "nothing is taken again";
        // Removed at once, so its zones and its interaction cannot mix with those of the next row,
        // which uses the same save key.
        Engine::DestroyImmediate(object->gameObject());
    }
}

TEST_F(FixableObjectsTest, TheLocksComeFirstAndTheirSavedIndexesOpenThemAgain) {
    FixableObject* object = MakeFixable("gen_1", {});
    TestLock* first = AddLock(object);
    TestLock* second = AddLock(object);
    TestLock* third = AddLock(object);
    Follow(object);
    Wake(object);
    EXPECT_FALSE(object->IsOpened());
    EXPECT_FALSE(ZonesOn(object)) << "the zones wait for the locks";
    EXPECT_EQ(first->AnalyticKey(), "0_generator_gen_1");
    EXPECT_EQ(third->AnalyticKey(), "2_generator_gen_1");

    Level::FixableObjectSavedData record("gen_1", false);
    // The indexes are separated by dots: 2, 7 and -1. With three locks only 0 to 2 are valid, so
    // just the third lock opens.
    record.unlockedConnectedLockedObjectsIndexes = "2.7.-1";
    object->SetupSavedData(&record, nullptr);
    EXPECT_TRUE(third->IsUnLocked());
    EXPECT_FALSE(first->IsUnLocked());
    EXPECT_EQ(events, std::vector<std::string>{"lock 2"}) << "out-of-range indexes are skipped";

    first->Open();
    EXPECT_FALSE(object->IsOpened());
    // The last closed lock. Opening it leaves nothing to wait for, and as this happens in play and
    // not in a restore, "opened" is raised.
    second->Open();
    EXPECT_TRUE(object->IsOpened()) << "nothing else to wait for: opened as the last lock's opening says";
    EXPECT_EQ(events, (std::vector<std::string>{"lock 2", "lock 0", "lock 1", "opened"}));
}

TEST_F(FixableObjectsTest, AnObjectThatDoesNotWaitForLocksForcesThemOpen) {
    FixableObject* object = MakeFixable("gen_1", {Stack("wood", 1)});
    TestLock* lock = AddLock(object);
    object->shouldCheckLockableObjects = false;
    int unlocked = 0;
    // Subscribed before Wake, because the locks are forced open during the set-up. The flag tells
    // the listener that no player did it.
    lock->OnUnLocked.Add([&](LockableObjectController&, bool isFromInitialize) {
        EXPECT_TRUE(isFromInitialize);
        ++unlocked;
    });
    Wake(object);
    EXPECT_TRUE(lock->IsUnLocked());
    EXPECT_EQ(unlocked, 1);
    // The locks no longer stand in the way, but the wood is still needed, so the object waits with
    // its zones on.
    EXPECT_TRUE(ZonesOn(object));
}

TEST_F(FixableObjectsTest, ARemoteEntryReplacesTheNeedsOrSwitchesTheObjectOff) {
    FixableObject* off = MakeFixable("gen_1", {Stack("wood", 1)});
    // isActive is not set here, and such an entry switches the object off. An entry meant only to
    // change the items has to set it to true, as the second half does.
    Level::FixableObjectRemoteInfo entry;
    entry.id = "gen_1";
    Wake(off, &entry);
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EnterBoth(off);
    EXPECT_EQ(off->View(), nullptr) << "an object switched off follows no zone";

    FixableObject* on = MakeFixable("gen_2", {Stack("wood", 1)});
    entry.id = "gen_2";
    entry.isActive = true;
    // The empty list replaces the wood set on the object itself, so nothing is left to wait for
    // and the object opens at its set-up.
    entry.itemsToFix = {};
    Wake(on, &entry);
    EXPECT_TRUE(on->IsOpened()) << "the entry needs nothing";
}

TEST_F(FixableObjectsTest, AnObjectDestroyedWithItsViewShownAndItsInteractionRunningLeavesNothing) {
    FixableObject* object = MakeFixable("gen_1", {Stack("wood", 1)});
    Wake(object);
    EnterBoth(object);
    ASSERT_NE(object->View(), nullptr);
    const Engine::Ref<Windows::UnlockWithItemsObjectView> view(object->View());
    object->InteractAndUnlock();
    EXPECT_TRUE(interaction->HasInteraction());
    // Destroyed in the middle of the work: the player must be free again at once, without a
    // further frame.
    Engine::DestroyImmediate(object->gameObject());
    EXPECT_FALSE(interaction->HasInteraction());
    // A change in the storage is what a shown view reacts to, so this would reach anything still
    // listening for the destroyed object.
    PlayerStorageController::TryAddItem(std::make_shared<Testing::TestBackpackItem>("wood", 1));
    Interact();
    // 3 at the start and 1 added. The time stepped runs past the end of the cancelled interaction,
    // so a repair that still went through would have left 3.
    EXPECT_EQ(Held("wood"), 4);
}

// None of these objects is woken or initialized: whether a kind is permanent and what its default
// record holds can be asked before any set-up.
TEST_F(FixableObjectsTest, OnlyThePermanentKindsSayTheyArePermanent) {
    EXPECT_FALSE(MakeFixable("a", {})->IsPermanent());
    EXPECT_TRUE(MakeFixable<LevelObjects::PermanentFixableObject>("b", {})->IsPermanent());
    EXPECT_TRUE(MakeFixable<LevelObjects::BuildingFixableObject>("c", {})->IsPermanent());
    // A default record carries the object's save key and otherwise says that nothing has happened
    // yet.
    std::shared_ptr<Level::FixableObjectSavedData> record = MakeFixable("d", {})->GetDefaultData();
    EXPECT_EQ(record->key, "d");
    EXPECT_FALSE(record->isItemsGiven);
    EXPECT_EQ(record->unlockedConnectedLockedObjectsIndexes, "");
}

}  // namespace
