// A survivor's gift chest and special interaction: nothing for an empty
// list; items added while the chest's sequence runs, shown once with one
// analytics event; a chest from an empty or a full saved record; the
// emptied event with the chest staying; the saving changes forwarded; the
// view zone while the interaction is enabled or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/model/on_base_survivor_interaction.hpp"
#include "behaviour/interaction/survivor_unit.hpp"
#include "behaviour/interaction/survivor_unit_gift_loot_component.hpp"
#include "behaviour/interaction/unit_survivor_interaction_component.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level_objects/survivor_gift_looting_object.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Behaviour::SurvivorUnit;
using Behaviour::SurvivorUnitGiftLootComponent;
using LevelObjects::SurvivorGiftLootingObject;

// Wraps a fresh test item each time, so no two entries share the same underlying item.
Inventory::ItemData Item(const std::string& key, int amount) {
    return Inventory::ItemData(std::make_shared<Testing::TestBackpackItem>(key, amount));
}

// One survivor with a gift component, and listeners that count its events and apply its saving
// changes to a local record. The tests add items through the component, step time past the
// sequence, then compare the chest, the counters and the record.
class SurvivorGiftTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        // The analytics event reports this location as its first parameter, which a later test
        // expects to read "hospital".
        Persistence::SaveManager::LevelSavings().SetCurrentLocation(WorldMap::LocationType::Hospital);
        Engine::GameObject* chestObject = Engine::GameObject::Create("GiftChest");
        chestObject->SetActive(false);
        // A scale other than 1 shows whether the growing animation returns to the chest's own
        // scale or just to the default.
        chestObject->transform()->SetLocalScale(glm::vec3(2.0f));
        // Test items take one slot per piece, so 12 slots hold the largest load used here, 5 wood
        // and 2 bandages, with room left.
        chestObject->AddComponent<SurvivorGiftLootingObject>()->maxChestSlots = 12;
        chestTemplate = chestObject;

        Testing::UnitBuilder<SurvivorUnit> builder("Kate", false);
        gift = builder.Add<SurvivorUnitGiftLootComponent>();
        gift->giftLootObjectTemplate = chestObject;
        gift->giftSpawnPoint = builder.AddChild("GiftPoint");
        // With the next delay this makes 0.2 + 0.3 = 0.5 s before the chest appears; the step
        // lengths in the tests are chosen around that moment.
        gift->startAnimationDelay = 0.2f;
        gift->spawnGiftDelay = 0.3f;
        gift->giftLootShowAnimationInfo = UI::TweenAnimationInfo(0.5f, 0.0f);
        builder.unit->survivorUnitType = Base::SurvivorUnitType::Kate;
        builder.unit->unitKey = "survivor_kate";
        // The component's fields and the unit's type and key are set before this call, and the
        // listeners are attached after it, so the counters start from a spawned survivor.
        survivor = builder.Spawn();
        Hear(gift->OnAllItemsTakenFromChest, [this] { ++emptied; });
        Hear(gift->OnSavingsNeedToChange,
             [this](Base::SurvivorUnitType type, const SurvivorUnitGiftLootComponent::SavedDataChange& change) {
                 changedFor = type;
                 // The event carries a function that edits a record, not a record. Running it on
                 // the local one plays the part of the save data's owner.
                 change(saved);
                 ++savings;
             });
    }
    void TearDown() override {
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }

    // Two steps lie between the component and the chest: the component's gift object, which is
    // null until a chest has been made, and the level object inside it. The result is null too if
    // that object has another type.
    SurvivorGiftLootingObject* Chest() const {
        return gift->GiftLootingObject() != nullptr
                   ? dynamic_cast<SurvivorGiftLootingObject*>(gift->GiftLootingObject()->GiftLootingObject())
                   : nullptr;
    }
    // Counts over all events tracked so far, from any survivor, so the tests compare running
    // totals.
    static int BagEvents() {
        int count = 0;
        for (const auto& event : Testing::TrackedEvents())
            if (event["eventName"] == "special_bag_get") ++count;
        return count;
    }

    Testing::TempDir data_;
    Engine::Ref<Engine::GameObject> chestTemplate;
    SurvivorUnitGiftLootComponent* gift = nullptr;
    SurvivorUnit* survivor = nullptr;
    Level::LootingObjectSavedData saved;
    Base::SurvivorUnitType changedFor = Base::SurvivorUnitType::None;
    int savings = 0;
    int emptied = 0;
    // Keeps each subscription token for as long as the fixture lives. The token list is the last
    // member and so is destroyed first, before the counters the handlers write to.
    template <class E, class F>
    void Hear(E& event, F handler) {
        tokens.push_back(event.Subscribe(std::move(handler)));
    }
    std::vector<Engine::Subscription> tokens;
};

TEST_F(SurvivorGiftTest, AnEmptyListMakesNoChest) {
    // An empty list must return before anything is created: no chest, no active flag and no
    // analytics event.
    gift->AddGiftItems({});
    EXPECT_EQ(gift->GiftLootingObject(), nullptr);
    EXPECT_FALSE(gift->IsGiftActive);
    EXPECT_EQ(BagEvents(), 0);
}

// The items go into the hidden chest at once; a second add during the
// sequence makes no second sequence; the chest appears after the two
// delays, grows back to its scale, and the analytics event went once.
TEST_F(SurvivorGiftTest, ItemsDuringTheSequenceShowTheChestOnce) {
    gift->AddGiftItems({Item("collectable_wood", 3)});
    SurvivorGiftLootingObject* chest = Chest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->transform()->parent(), gift->giftSpawnPoint.Get());
    EXPECT_EQ(chest->survivorUnitType, Base::SurvivorUnitType::Kate);
    EXPECT_EQ(chest->ChestMoveEventPlacement(), "take_from_survivor_kate");
    EXPECT_TRUE(gift->IsGiftActive);
    EXPECT_TRUE(gift->IsShowSequenceRunning());
    // The chest exists and holds its wood while its object is still inactive, so items are not
    // lost if the sequence has yet to show it.
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(chest->Backpack().GetAmount("collectable_wood"), 3);
    EXPECT_EQ(BagEvents(), 1);
    // At 0.3 s the first delay of 0.2 s is over and the second is still running, so this add lands
    // in the middle of the sequence.
    StepSeconds(0.3);
    gift->AddGiftItems({Item("collectable_wood", 2), Item("medicine_bandage", 1)});
    EXPECT_FALSE(chest->gameObject()->activeSelf()) << "still hidden";
    EXPECT_EQ(chest->Backpack().GetAmount("collectable_wood"), 5);
    EXPECT_EQ(BagEvents(), 1);
    // Now at 0.55 s, just past the 0.5 s of delays: the chest is active but its growth has barely
    // begun.
    StepSeconds(0.25);
    ASSERT_TRUE(chest->gameObject()->activeSelf());
    EXPECT_FALSE(gift->IsShowSequenceRunning());
    EXPECT_LT(chest->transform()->localScale().x, 1.0f) << "growing from zero";
    // At 1.15 s the animation is over and the scale must be the template's 2 again.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(chest->transform()->localScale().x, 2.0f);
    gift->AddGiftItems({Item("medicine_bandage", 1)});
    EXPECT_EQ(BagEvents(), 1) << "a shown chest takes items without a new sequence";
    EXPECT_EQ(chest->Backpack().GetAmount("medicine_bandage"), 2);
    const auto events = Testing::TrackedEvents();
    ASSERT_FALSE(events.empty());
    for (const auto& event : events)
        if (event["eventName"] == "special_bag_get") {
            EXPECT_EQ(event["param1Str"], "hospital");
            EXPECT_EQ(event["param2Str"], "survivor_kate");
        }
    EXPECT_GT(savings, 0);
    EXPECT_EQ(changedFor, Base::SurvivorUnitType::Kate);
    // The saved record follows the slots (a test item stacks one piece a slot).
    int savedWood = 0, savedBandages = 0;
    // Only two keys are in play, so whatever is not wood counts as a bandage. Summing over entries
    // gives 3 + 2 = 5 wood and 1 + 1 = 2 bandages, however the pieces are split over slots.
    for (const Inventory::ItemData& item : saved.storedItems)
        (item.itemKey == "collectable_wood" ? savedWood : savedBandages) += item.itemAmount;
    EXPECT_EQ(savedWood, 5);
    EXPECT_EQ(savedBandages, 2);
}

// From a saved record: empty, it stays hidden until items come; full, it
// shows again with its sequence and its analytics event.
TEST_F(SurvivorGiftTest, ASavedRecordShowsTheChestOnlyWhenItHoldsItems) {
    Level::LootingObjectSavedData empty;
    gift->TryCreateGiftObject(&empty);
    ASSERT_NE(Chest(), nullptr);
    EXPECT_FALSE(gift->IsGiftActive);
    // Well past the 0.5 s of delays, so a sequence started by mistake for the empty record would
    // have shown the chest by now.
    StepSeconds(1.0);
    EXPECT_FALSE(Chest()->gameObject()->activeSelf());
    EXPECT_EQ(BagEvents(), 0);

    // A second survivor, so that the full record does not meet the chest already made from the
    // empty one.
    Engine::GameObject* secondObject = Engine::Instantiate(survivor->gameObject());
    auto* second = secondObject->GetComponent<SurvivorUnitGiftLootComponent>();
    Level::LootingObjectSavedData full;
    full.storedItems = {Item("collectable_wood", 4)};
    full.isOpenedOnce = true;
    second->TryCreateGiftObject(&full);
    // Chest() looks only at the fixture's own component, so the same two steps are spelled out for
    // the second one.
    auto* chest = dynamic_cast<SurvivorGiftLootingObject*>(second->GiftLootingObject()->GiftLootingObject());
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(second->IsGiftActive);
    EXPECT_TRUE(chest->WasOpenedOnce());
    EXPECT_EQ(chest->Backpack().GetAmount("collectable_wood"), 4);
    // The first survivor's empty record sent nothing, so this single event belongs to the second.
    EXPECT_EQ(BagEvents(), 1);
    StepSeconds(1.2);
    EXPECT_TRUE(chest->gameObject()->activeSelf());
}

// Every change that leaves the chest empty tells so; the chest stays.
TEST_F(SurvivorGiftTest, AnEmptiedChestIsToldAndStaysInPlace) {
    gift->AddGiftItems({Item("collectable_wood", 3), Item("medicine_bandage", 1)});
    StepSeconds(1.2);
    SurvivorGiftLootingObject* chest = Chest();
    ASSERT_NE(chest, nullptr);
    // Takes out the first filled slot, one piece for these items, and returns at once, because
    // removing an item may change the list being walked.
    auto removeOne = [chest] {
        for (const auto& item : chest->GetItems())
            if (item) {
                chest->RemoveItem(item, -1, "", false);
                return;
            }
    };
    // Three of the four pieces go and one is left, so nothing is told yet; the fourth removal is
    // the one that empties the chest.
    for (int i = 0; i < 3; ++i) removeOne();
    EXPECT_EQ(emptied, 0);
    removeOne();
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(saved.storedItems.empty());
    // The chest is already empty here. The event follows any change that ends with an empty chest,
    // not just the step from filled to empty, so listeners must bear repeats.
    chest->ClearAllEmptySpaces();
    EXPECT_EQ(emptied, 2) << "every change that leaves it empty";
    StepFrames(2);
    EXPECT_NE(Chest(), nullptr);
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    EXPECT_TRUE(gift->IsGiftActive);
}

// The destroyed component follows its chest no more; a chest destroyed
// first is not touched.
TEST_F(SurvivorGiftTest, NothingIsForwardedAfterTheComponentOrTheChestIsGone) {
    // Under the spawn point the chest would be destroyed along with the survivor, and there would
    // be nothing left to change afterwards.
    gift->giftSpawnPoint = nullptr;  // the chest stands on its own
    gift->AddGiftItems({Item("collectable_wood", 1)});
    SurvivorGiftLootingObject* chest = Chest();
    ASSERT_NE(chest, nullptr);
    // The reference can be tested after the destruction, which a raw pointer could not; it proves
    // the chest outlived its survivor.
    Engine::Ref<SurvivorGiftLootingObject> kept(chest);
    Engine::DestroyImmediate(survivor->gameObject());
    ASSERT_TRUE(kept);
    const int before = savings;
    // The chest still changes, but the component that forwarded its changes is gone, so the count
    // must stay where it was.
    kept->TryAddForceItems({Item("collectable_wood", 1)}, "");
    EXPECT_EQ(savings, before);

    // And the other way: a chest destroyed before its survivor.
    Testing::UnitBuilder<SurvivorUnit> builder("Nick", false);
    auto* other = builder.Add<SurvivorUnitGiftLootComponent>();
    other->giftLootObjectTemplate = chestTemplate;
    builder.Spawn();
    other->AddGiftItems({Item("collectable_wood", 1)});
    ASSERT_NE(other->GiftLootingObject(), nullptr);
    // Destroyed before any time is stepped, so the show sequence may still be waiting on this
    // chest.
    Engine::DestroyImmediate(other->GiftLootingObject()->GiftGameObject());
    // Adding to a destroyed chest, letting time pass and then destroying the survivor has no
    // expectation of its own: the test passes if each step gets through without touching the dead
    // object.
    other->AddGiftItems({Item("collectable_wood", 1)});
    StepSeconds(1.0);
    Engine::DestroyImmediate(other->gameObject());
}

// A special interaction that records its calls.
class RecordingInteraction : public Base::OnBaseSpecialInteraction {
public:
    bool IsEnabled() const override { return enabled; }
    void Dispose() override { calls.push_back("dispose"); }
    void ShowView() override { calls.push_back("show"); }
    void HideView() override { calls.push_back("hide"); }
    void Initialize(Units::IUnit* unit) override {
        // The base keeps the unit, which the test reads back through Unit(), so an override that
        // only recorded the call would break that check.
        OnBaseSpecialInteraction::Initialize(unit);
        calls.push_back("initialize");
    }
    void Enable() override {
        enabled = true;
        calls.push_back("enable");
    }
    void Disable() override {
        enabled = false;
        calls.push_back("disable");
    }

    // Starts enabled, so the zone works without a first call to Enable. The component asks
    // IsEnabled(), so Enable and Disable must really switch this flag.
    bool enabled = true;
    std::vector<std::string> calls;
};

// Joins the calls with single spaces, so one comparison checks which calls came, how often and in
// what order.
std::string Calls(const RecordingInteraction& interaction) {
    std::string text;
    for (const std::string& call : interaction.calls) text += (text.empty() ? "" : " ") + call;
    return text;
}

// The view follows the player's zone only while the interaction is
// enabled; Enable and Disable show and hide it; the end disposes it.
TEST_F(SurvivorGiftTest, TheSpecialInteractionsViewFollowsTheZoneOnlyWhileEnabled) {
    Testing::UnitBuilder<SurvivorUnit> builder("Doctor", false);
    auto* special = builder.Add<Behaviour::UnitSpecialInteractionComponent>();
    auto interaction = std::make_shared<RecordingInteraction>();
    // Set before Spawn, since spawning is what initializes the interaction with its unit.
    special->specialInteraction = interaction;
    Engine::Transform* zone = builder.AddChild("Zone");
    auto* trigger = zone->gameObject()->AddComponent<Units::TriggerPlayerEntranceChecker>();
    special->showSpecialInteractionViewTrigger = trigger;
    SurvivorUnit* doctor = builder.Spawn();
    EXPECT_EQ(Calls(*interaction), "initialize");
    EXPECT_EQ(interaction->Unit(), doctor);
    EXPECT_EQ(interaction->GetUiViewTransform(), doctor->transform()) << "no head point: the unit";
    auto* player = Testing::UnitBuilder<Units::MainCharacter>("Player", false).Finish();

    // The trigger's methods are called directly, so the test needs no colliders, movement or
    // physics step.
    trigger->OnEnter(player);
    trigger->OnExit(player);
    EXPECT_EQ(Calls(*interaction), "initialize show hide");
    // Disabling hides the view first and then disables, even though the view is already hidden;
    // the second "hide" in the list comes from this call, not from the zone.
    special->Disable();
    trigger->OnEnter(player);
    trigger->OnExit(player);
    EXPECT_EQ(Calls(*interaction), "initialize show hide hide disable") << "disabled: the zone shows nothing";
    special->Enable();
    // Enabling shows the view without the player entering again, and the show is called before the
    // interaction's own Enable.
    EXPECT_EQ(Calls(*interaction), "initialize show hide hide disable show enable");
    interaction->calls.clear();
    // The record was cleared just before, so what follows is the teardown alone: hidden, disabled,
    // then disposed last. The test's own shared pointer keeps the interaction alive to be read
    // afterwards.
    Engine::DestroyImmediate(doctor->gameObject());
    EXPECT_EQ(Calls(*interaction), "hide disable dispose");
    trigger = nullptr;
}

}  // namespace
