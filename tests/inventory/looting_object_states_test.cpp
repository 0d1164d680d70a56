// The looting object on its own: the states a player meets, the rewarded
// visit, its locks, the events its operations raise, the bubble and the
// put-back of quest items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers_fixture.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "level/model/looting_object_remote_info.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "units/main_character.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace {

using LevelObjects::LootingObject;

// A lock that a test opens by hand. This counts as opening live, in contrast to locks restored by
// SetupSavedData or opened during Initialize.
class OpenableLock : public LevelObjects::LockableObjectController {
public:
    void Open() { Unlock(false); }
};

// Crates made in one test share these lists. MakeCrate clears the events but not the locks, so
// locks.back() is the last lock of the newest crate, while locks[0] belongs to the first crate
// that had any.
class LootingObjectStatesTest : public Testing::ContainersTest {
protected:
    // The kind None lets the factory search all stores for the key, so one helper serves every
    // sort of item.
    static Inventory::ItemData Entry(const std::string& name, int amount) {
        return Inventory::ItemData(KeyOf(name), amount, Inventory::BackpackItemType::None, false, "");
    }
    // A crate with its trigger collider, the stored entries and the locks.
    LootingObject& MakeCrate(std::vector<Inventory::ItemData> stored, int locks = 0) {
        // The crate is returned before Initialize, so a test can still set fields such as
        // isRewarded or canOpenIfEmpty, which have to be in place by then.
        Engine::GameObject* object = Engine::GameObject::Create("Supply Crate");
        auto* crate = object->AddComponent<LootingObject>();
        // The remote entries in these tests carry the same id. The analytic key is built from the
        // object name and this key: "Supply Crate" and "crate_1" give "supply_crate_crate_1".
        crate->saveKey = "crate_1";
        crate->storedItems = std::move(stored);
        Engine::GameObject* trigger = Engine::GameObject::Create("Trigger");
        trigger->transform()->SetParent(object->transform(), false);
        auto* collider = trigger->AddComponent<Engine::SphereCollider>();
        collider->isTrigger = true;
        // The tests read locked and empty from this collider: it is off in both cases, and on when
        // the crate can be opened.
        crate->collider = collider;
        for (int i = 0; i < locks; ++i) {
            auto* lock = Engine::GameObject::Create("Lock" + std::to_string(i))->AddComponent<OpenableLock>();
            crate->lockableObjects.emplace_back(lock);
            this->locks.push_back(lock);
        }
        // A new crate starts with an empty log, but the handlers of earlier crates stay subscribed
        // and write into the same list.
        events.clear();
        subscriptions.push_back(crate->OnItemsChanged.Subscribe([this](LootingObject&) { events.push_back("items"); }));
        subscriptions.push_back(
            crate->OnLootStartOpening.Subscribe([this](LootingObject&) { events.push_back("start"); }));
        subscriptions.push_back(crate->OnLootPreOpened.Subscribe([this](LootingObject&) { events.push_back("pre"); }));
        subscriptions.push_back(
            crate->OnLootOpened.Subscribe([this](LevelObjects::ILootingObject&) { events.push_back("opened"); }));
        subscriptions.push_back(crate->OnLockedObjectUnlocked.Subscribe(
            [this](LootingObject&, int index) { events.push_back("lock " + std::to_string(index)); }));
        subscriptions.push_back(
            crate->OnLootWindowClosed.Subscribe([this](LootingObject&) { events.push_back("closed"); }));
        subscriptions.push_back(crate->OnBubbleShown.Subscribe([this](LootingObject&) { events.push_back("bubble"); }));
        return *crate;
    }
    static bool ColliderOn(const LootingObject& crate) { return crate.collider->enabled(); }
    // The window's hidden callback, as the chest-loot window runs it.
    static void HideWindow(LootingObject& crate) { crate.GetWindowInfo()->onHided(nullptr, true); }
    // Hands over the events and empties the list, so each check sees only what happened since the
    // previous call.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> taken = events;
        events.clear();
        return taken;
    }

    std::vector<std::string> events;
    // Declared after events and therefore destroyed before it; the handlers write to that list
    // through the captured fixture.
    std::vector<Engine::Subscription> subscriptions;
    std::vector<OpenableLock*> locks;
};

using Events = std::vector<std::string>;

// Hidden, Locked, Closed, Open, Empty and back to Closed when an item is
// put back: the collider, the flags and the events at each step.
TEST_F(LootingObjectStatesTest, ACrateGoesThroughItsStates) {
    Level::LootingObjectRemoteInfo off;
    off.id = "crate_1";
    // An inactive entry hides the crate altogether: Initialize switches the object off, gives it
    // no analytic key and raises nothing.
    off.isActive = false;
    LootingObject& hidden = MakeCrate({Entry("wood", 2)}, 1);
    hidden.Initialize(&off);
    EXPECT_FALSE(hidden.gameObject()->activeSelf());
    EXPECT_TRUE(hidden.AnalyticKey().empty());
    EXPECT_TRUE(TakeEvents().empty());

    LootingObject& crate = MakeCrate({Entry("wood", 2), Entry("scrap", 1)}, 1);
    // A null entry means no remote override: the crate keeps its stored items and its locks count.
    crate.Initialize(nullptr);
    EXPECT_EQ(crate.AnalyticKey(), "supply_crate_crate_1");
    // The lock's key is its index in the crate's list, here 0, in front of the crate's own key.
    EXPECT_EQ(locks.back()->AnalyticKey(), "0_supply_crate_crate_1");
    EXPECT_FALSE(ColliderOn(crate)) << "locked";
    EXPECT_FALSE(crate.IsLockedObjectsUnlocked());

    // The last needed lock opened live opens the crate at once.
    locks.back()->Open();
    // The order matters to listeners: the lock is reported first, then the opening runs through
    // its start, pre-opened and opened events, all before Open returns.
    EXPECT_EQ(TakeEvents(), (Events{"lock 0", "start", "pre", "opened"}));
    EXPECT_TRUE(ColliderOn(crate));
    EXPECT_TRUE(crate.IsOpened());
    EXPECT_TRUE(crate.WasOpenedOnce());
    EXPECT_FALSE(crate.IsOpeningOnThisFrame());

    // Closed again by the window; then emptied: the collider goes off.
    HideWindow(crate);
    EXPECT_EQ(TakeEvents(), (Events{"closed"}));
    EXPECT_FALSE(crate.IsOpened());
    // An amount of -1 takes the whole stack. Wood:2 and scrap:1 therefore need two calls, and each
    // raises one items event, whatever the number of pieces.
    for (const auto& item : crate.GetItems()) crate.RemoveItem(item, -1, "", false);
    EXPECT_TRUE(crate.IsEmpty());
    EXPECT_FALSE(ColliderOn(crate)) << "empty";
    EXPECT_EQ(TakeEvents(), (Events{"items", "items"}));

    // An item put back re-enables it.
    int notAdded = 0;
    LootingObject::Items added;
    // The crate was emptied but not destroyed or hidden, so putting one piece in is enough to make
    // it usable again without another Initialize.
    EXPECT_TRUE(crate.TryAddItem(Item("wood:1"), notAdded, added, "", true));
    EXPECT_TRUE(ColliderOn(crate)) << "closed";
    EXPECT_EQ(TakeEvents(), (Events{"items"}));

    // canOpenIfEmpty keeps the collider of an empty crate.
    LootingObject& open = MakeCrate({Entry("wood", 1)});
    open.canOpenIfEmpty = true;
    open.Initialize(nullptr);
    open.RemoveItem(open.GetItems().front(), -1, "", false);
    EXPECT_TRUE(ColliderOn(open));
}

TEST_F(LootingObjectStatesTest, TheRemoteEntryReplacesOrAddsItemsAndTheSlotsGrowToTheEntries) {
    Level::LootingObjectRemoteInfo replace;
    replace.id = "crate_1";
    replace.isActive = true;
    replace.items = {Entry("scrap", 3)};
    LootingObject& replaced = MakeCrate({Entry("wood", 2)});
    replaced.Initialize(&replace);
    // Without shouldAddToExistedItems the entry's list takes the place of the stored one, so the
    // two pieces of wood are gone.
    EXPECT_EQ(Describe(replaced.GetItems()), "scrap:3");

    replace.shouldAddToExistedItems = true;
    // False means the player need not open the locks: Initialize opens them itself, so the
    // collider is on from the start. The opening is not live, and so the crate stays closed.
    replace.shouldUnlockLockedObjects = false;
    LootingObject& appended = MakeCrate({Entry("wood", 2)}, 1);
    appended.Initialize(&replace);
    // The same entry now appends: the stored wood keeps its place at the front and the scrap
    // follows.
    EXPECT_EQ(Describe(appended.GetItems()), "wood:2 scrap:3");
    EXPECT_TRUE(locks.back()->IsUnLocked()) << "the entry lets the crate skip its locks";
    EXPECT_TRUE(ColliderOn(appended));
    EXPECT_FALSE(appended.IsOpened()) << "locks forced open at the set-up never open the crate";

    std::vector<Inventory::ItemData> ten;
    // The ten entries share one key but stay separate, so the crate needs ten slots. MakeCrate
    // sets no slot count, so the number has to come from the entries.
    for (int i = 0; i < 10; ++i) ten.push_back(Entry("kit", 1));
    LootingObject& big = MakeCrate(ten);
    big.Initialize(nullptr);
    EXPECT_EQ(big.MaxChestSlots(), 10);
}

TEST_F(LootingObjectStatesTest, ARewardedCrateAsksForTheAdOncePerVisitAndAFailedAdLeavesItClosed) {
    LootingObject& crate = MakeCrate({Entry("wood", 2)});
    crate.isRewarded = true;
    crate.Initialize(nullptr);
    EXPECT_TRUE(crate.InteractedObjectData()->IsInteractedByAds);
    EXPECT_EQ(crate.InteractedObjectData()->AdsPlacement, "ad_rewarded_level_loot");
    // The shared view trigger, a child of the crate, until it opens.
    ASSERT_NE(crate.RewardedViewTrigger(), nullptr);
    EXPECT_EQ(crate.RewardedViewTrigger()->transform()->parent(), crate.transform());

    // One request is completed twice, first as a failed ad and then as a watched one. The failure
    // must leave both the crate and the request usable for another try.
    const Behaviour::InteractionComponentSequenceInfo request = crate.GetInteractionComponentInfo();
    request.onComplete(nullptr, false);  // the ad was closed early
    EXPECT_FALSE(crate.IsOpened());
    EXPECT_TRUE(crate.InteractedObjectData()->IsInteractedByAds);

    request.onComplete(nullptr, true);
    EXPECT_TRUE(crate.IsOpened());
    // The view trigger exists only while the ad is still to be watched; opening releases it, so
    // callers must expect null afterwards.
    EXPECT_EQ(crate.RewardedViewTrigger(), nullptr);
    EXPECT_FALSE(crate.InteractedObjectData()->IsInteractedByAds) << "opened in this visit";

    LootingObject& watched = MakeCrate({Entry("wood", 2)});
    watched.isRewarded = true;
    watched.Initialize(nullptr);
    // Marking the ad as watched is enough to drop the demand for it; the crate does not have to be
    // opened first.
    watched.SetRewardedWatched(true);
    EXPECT_FALSE(watched.InteractedObjectData()->IsInteractedByAds);
}

// Locks restored from the record never open the crate; indexes outside the
// list are ignored.
TEST_F(LootingObjectStatesTest, RestoredLocksNeverOpenTheCrate) {
    LootingObject& crate = MakeCrate({Entry("wood", 2)}, 2);
    crate.Initialize(nullptr);
    Level::LootingObjectSavedData record;
    record.storedItems = {Entry("wood", 1)};
    record.isOpenedOnce = true;
    // The indexes are separated by dots: 1, 7 and 0. The crate has two locks, so 7 is skipped and
    // the other two open both, in whatever order they are listed.
    record.unlockedConnectedLockedObjectsIndexes = "1.7.0";
    // Restoring comes after Initialize and overrides its contents: the wood goes from the
    // template's 2 to the saved 1.
    crate.SetupSavedData(&record, nullptr);
    EXPECT_TRUE(locks[0]->IsUnLocked());
    EXPECT_TRUE(locks[1]->IsUnLocked());
    EXPECT_TRUE(ColliderOn(crate));
    EXPECT_FALSE(crate.IsOpened());
    EXPECT_TRUE(crate.WasOpenedOnce());
    EXPECT_EQ(Describe(crate.GetItems()), "wood:1");
    EXPECT_EQ(TakeEvents(), (Events{"items"})) << "no lock is reported as opened live";

    // One lock restored, one still waited for: still locked.
    LootingObject& half = MakeCrate({Entry("wood", 2)}, 2);
    half.Initialize(nullptr);
    // The -3 is outside the list and is skipped; 1 opens the second lock. The first is still
    // closed, so the collider stays off even though the record says the crate was opened once.
    record.unlockedConnectedLockedObjectsIndexes = "-3.1";
    half.SetupSavedData(&record, nullptr);
    EXPECT_FALSE(ColliderOn(half));
    EXPECT_FALSE(half.IsOpened());
}

TEST_F(LootingObjectStatesTest, OnlyTheOperationsThatChangeWhatIsSavedRaiseItemsChanged) {
    struct Case {
        const char* what;
        std::function<void(LootingObject&)> act;
        bool raises;
    };
    // Each row starts from one stack of four wood. Combining raises the event even though a single
    // stack leaves nothing to merge, while swap, divide and resize rearrange the slots silently.
    const std::vector<Case> cases = {
        {"set without saving", [](LootingObject& c) { c.SetItemsToBackpack({Entry("scrap", 2)}, false); }, false},
        {"set with saving", [](LootingObject& c) { c.SetItemsToBackpack({Entry("scrap", 2)}, true); }, true},
        {"swap", [](LootingObject& c) { c.TrySwapItems(*c.GetItems().front(), 3); }, false},
        {"divide", [](LootingObject& c) { c.DivideItem(*c.GetItems().front()); }, false},
        {"clear empty slots", [](LootingObject& c) { c.ClearAllEmptySpaces(); }, false},
        {"resize", [](LootingObject& c) { c.Resize(6); }, false},
        {"combine", [](LootingObject& c) { c.CombineSameItems(); }, true},
        {"remove", [](LootingObject& c) { c.RemoveItem(c.GetItems().front(), 1, "", true); }, true},
        {"put back into a crate that is not empty",
         [](LootingObject& c) {
             // The call takes the count by reference and writes back what was left over, so it
             // needs a variable.
             int count = 1;
             c.TryAddItemIfWasInDefault(KeyOf("wood"), Inventory::BackpackItemType::None, count);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LootingObject& crate = MakeCrate({Entry("wood", 4)});
        crate.Initialize(nullptr);
        // Drops whatever Initialize raised, so only the row's own operation is counted.
        TakeEvents();
        c.act(crate);
        // Exactly one event per operation: a second one for the same change would fail here as
        // well.
        EXPECT_EQ(TakeEvents().size(), c.raises ? 1u : 0u);
    }
}

TEST_F(LootingObjectStatesTest, TheBubbleShowsOnceAfterTheFirstClosingAndNeverOnceSaved) {
    LootingObject& crate = MakeCrate({Entry("wood", 2)});
    // The text key goes in before Initialize; the crates of the other tests have none, and their
    // closing shows no bubble.
    crate.bubbleTextKey.key = "bubble_crate";
    crate.Initialize(nullptr);
    crate.OpenLoot();
    // Throws away the opening events, which leaves only those of the closing to compare.
    TakeEvents();
    HideWindow(crate);
    // The bubble comes before the closed event, so a listener to the closing already finds
    // CanShowBubbleText false.
    EXPECT_EQ(TakeEvents(), (Events{"bubble", "closed"}));
    EXPECT_FALSE(crate.CanShowBubbleText());
    crate.OpenLoot();
    TakeEvents();
    HideWindow(crate);
    EXPECT_EQ(TakeEvents(), (Events{"closed"}));

    LootingObject& saved = MakeCrate({Entry("wood", 2)});
    saved.bubbleTextKey.key = "bubble_crate";
    saved.Initialize(nullptr);
    Level::LootingObjectSavedData record;
    record.storedItems = {Entry("wood", 2)};
    // The saved flag alone suppresses the bubble. This crate has never been opened in the test, so
    // its first closing would otherwise show one.
    record.canShowBubbleText = false;
    saved.SetupSavedData(&record, nullptr);
    saved.OpenLoot();
    TakeEvents();
    HideWindow(saved);
    EXPECT_EQ(TakeEvents(), (Events{"closed"}));
}

// Quest items go back up to the template amounts of their key.
TEST_F(LootingObjectStatesTest, PutBackTopsUpToTheTemplateAmounts) {
    struct Case {
        const char* what;
        std::vector<Inventory::ItemData> stored;
        std::string held;  // the contents before the put-back
        int count;
        std::string after;
        int left;
    };
    // In the first row the template has 3 and the crate holds 1, so 2 of the 5 pieces go in and 3
    // are left. In the third, two entries of 2 allow up to 4, so all 3 fit and end up in one
    // stack. A key the template lacks takes nothing and leaves the count at 3.
    const std::vector<Case> cases = {
        {"tops up the short stack", {Entry("wood", 3)}, "wood:1", 5, "wood:3", 3},
        // Added with stacking: the new pieces join the stack under its limit.
        {"a full entry: the entry's amount again", {Entry("wood", 3)}, "wood:3", 2, "wood:5", 0},
        {"two entries of the key", {Entry("wood", 2), Entry("wood", 2)}, "", 3, "wood:3", 0},
        {"another key is left alone", {Entry("scrap", 2)}, "", 3, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LootingObject& crate = MakeCrate(c.stored);
        crate.maxChestSlots = 1;
        crate.Initialize(nullptr);
        // Initialize has just filled the crate from the template. Clearing it lets the row set its
        // own contents, while the template entries remain the measure for the put-back.
        crate.Backpack().ClearItems();
        if (!c.held.empty()) Fill(crate.Backpack(), c.held);
        // The row is const and the call lowers the count by what it puts back, so it works on a
        // copy.
        int count = c.count;
        crate.TryAddItemIfWasInDefault(KeyOf("wood"), Inventory::BackpackItemType::None, count);
        EXPECT_EQ(Describe(crate.GetItems()), c.after);
        EXPECT_EQ(count, c.left);
    }
}

// A template without its collider is a content error naming the object;
// an unknown saved key is dropped with one error line and the rest stays.
TEST_F(LootingObjectStatesTest, BadContentAndBadSavedKeys) {
    // The component is added without a collider and without Initialize: CheckContent works on the
    // bare template and returns its complaint as text, where an empty string means no complaint.
    auto* bare = Engine::GameObject::Create("Bare Crate")->AddComponent<LootingObject>();
    EXPECT_NE(bare->CheckContent().find("Bare Crate"), std::string::npos);
    LootingObject& crate = MakeCrate({Entry("wood", 2)});
    EXPECT_TRUE(crate.CheckContent().empty());

    crate.Initialize(nullptr);
    Level::LootingObjectSavedData record;
    record.storedItems = {Inventory::ItemData("no_such_item", 3, Inventory::BackpackItemType::None, false, ""),
                          Entry("scrap", 2)};
    // Only the errors written by SetupSavedData should count.
    ClearLogs();
    crate.SetupSavedData(&record, nullptr);
    // The unknown entry leaves no hole: scrap moves up to the first slot, otherwise the
    // description would start with an underscore.
    EXPECT_EQ(Describe(crate.GetItems()), "scrap:2");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

// "reward_chest_items_taken": only for the first opening of a rewarded
// crate that still held its template contents when the player came.
TEST_F(LootingObjectStatesTest, TheCollectedItemsAreReportedForAnUntouchedRewardedCrateOnly) {
    // Declared first, so the directory outlives the SDK, which is stopped at the end of the test.
    Testing::TempDir data;
    Testing::StartTestSdk(data.path());
    // Counts over everything tracked since the SDK was started. The expected number therefore
    // stays at 1 for the rest of the test, and any further report would raise it to 2.
    auto reports = [] {
        int count = 0;
        for (const auto& event : Testing::TrackedEvents())
            if (event["eventName"] == "reward_chest_items_taken") ++count;
        return count;
    };
    LootingObject& crate = MakeCrate({Entry("wood", 2), Entry("scrap", 1)});
    crate.isRewarded = true;
    crate.Initialize(nullptr);
    crate.OpenLoot();
    // One of the two pieces of wood is taken while the window is open; the report is checked once
    // the window has closed.
    crate.RemoveItem(crate.GetItems().front(), 1, "", true);
    HideWindow(crate);
    EXPECT_EQ(reports(), 1);
    crate.OpenLoot();
    HideWindow(crate);
    EXPECT_EQ(reports(), 1) << "a second opening";

    // Changed before the player came (the random loot refilled it): none.
    LootingObject& changed = MakeCrate({Entry("wood", 2)});
    changed.isRewarded = true;
    changed.Initialize(nullptr);
    // The contents now differ from the template before any player is near, which is what rules the
    // report out.
    changed.SetItemsToBackpack({Entry("scrap", 3)}, true);
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    player->AddComponent<Units::MainCharacter>();
    auto* body = player->AddComponent<Engine::BoxCollider>();
    changed.pickTrigger = changed.gameObject()->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
    // The tracker is assigned before Awake is called by hand. The player's arrival is then raised
    // directly on OnEnter, so no physics step is needed.
    changed.Awake();
    changed.pickTrigger->OnEnter.Raise(changed.collider.Get(), body);
    changed.OpenLoot();
    HideWindow(changed);
    EXPECT_EQ(reports(), 1);

    // Not rewarded: none.
    LootingObject& plain = MakeCrate({Entry("wood", 2)});
    plain.Initialize(nullptr);
    plain.OpenLoot();
    HideWindow(plain);
    EXPECT_EQ(reports(), 1);
    // Stopped only after the last count, which still reads the tracked events.
    Testing::StopTestSdk();
}

}  // namespace
