// The level's looting handler over a level saver whose record a test keeps
// between two visits: merged entries, the listed containers, their records,
// open counts and the lost backpack.
#include "level/objects/looting_objects_helper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "containers_fixture.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/level_save_data.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace {

using Level::LootingObjectRemoteInfo;
using LevelObjects::LootingObject;

// Describes one container by id. The items are optional, since the tests here care about the id
// and the active flag.
LootingObjectRemoteInfo EntryFor(const std::string& id, bool isActive, std::vector<Inventory::ItemData> items = {}) {
    LootingObjectRemoteInfo entry;
    entry.id = id;
    entry.isActive = isActive;
    entry.items = std::move(items);
    return entry;
}

// The first list holds the level's entries, the second the story pack's. Two conflicts are set up:
// crate_2 appears twice within the level list, and crate_3 appears in both lists with opposite
// flags.
TEST(LootingObjectsRemoteInfosGetterTest, AStoryPackEntryWinsAndTheFirstOfTwoLevelEntriesWins) {
    const Level::LootingObjectsRemoteInfosGetter merged(
        {EntryFor("crate_1", true), EntryFor("crate_2", true), EntryFor("crate_2", false), EntryFor("crate_3", false)},
        {EntryFor("crate_3", true)});
    std::vector<std::string> ids;
    std::vector<bool> active;
    for (const LootingObjectRemoteInfo& entry : merged.LootingObjectRemoteInfos()) {
        ids.push_back(entry.id);
        active.push_back(entry.isActive);
    }
    // Story pack entries come first in the merged list, then the level's in their own order, each
    // id once.
    EXPECT_EQ(ids, (std::vector<std::string>{"crate_3", "crate_1", "crate_2"}));
    // Both losing entries carry false, so a false here would show that the wrong one was kept.
    EXPECT_EQ(active, (std::vector<bool>{true, true, true}));
    // Only the id from the story pack is listed as going without random loot.
    EXPECT_EQ(merged.LootingObjectWithoutRandomLoot(), std::vector<std::string>{"crate_3"});
}

// Plays whole visits to a level. Everything built for a visit is thrown away at its end except the
// record, so what a later visit knows about an earlier one can only have come through that record.
class LootingObjectsHelperTest : public Testing::ContainersTest {
protected:
    static Inventory::ItemData Entry(const std::string& name, int amount) {
        return Inventory::ItemData(KeyOf(name), amount, Inventory::BackpackItemType::None, false, "");
    }
    // One visit: the containers as the level template places them, a saver
    // over the kept record, and the handler.
    void Visit(const std::vector<LootingObjectRemoteInfo>& entries = {}, const std::string& rewarded = "") {
        // The earlier visit must end first: its saver writes the record that the new saver reads.
        EndVisit();
        root = Engine::GameObject::Create("Level");
        containers.clear();
        for (const char* key : {"crate_1", "crate_2", "crate_3"}) {
            Engine::GameObject* object = Engine::GameObject::Create(key);
            object->transform()->SetParent(root->transform(), false);
            auto* crate = object->AddComponent<LootingObject>();
            crate->saveKey = key;
            crate->storedItems = {Entry("wood", 2), Entry("scrap", 1)};
            // With the default empty name no key matches, so no container is a rewarded one.
            crate->isRewarded = rewarded == key;
            auto* collider = object->AddComponent<Engine::SphereCollider>();
            collider->isTrigger = true;
            // The container needs a collider of its own, because restoring an emptied container
            // switches it off.
            crate->collider = collider;
            containers.push_back(crate);
        }
        // Both callbacks go through the fixture's record, which outlives each saver and so carries
        // the data from one visit to the next.
        saver = std::make_unique<Level::LevelSaver>(
            nullptr, Level::LevelSaveInfo{}, [this] { return record; },
            [this](const std::shared_ptr<Level::LevelSaveData>& written) { record = written; });
        // The saver is initialized before the handler is built on it, so the handler finds the
        // kept record when it restores the containers.
        saver->Initialize();
        const Level::LootingObjectsRemoteInfosGetter merged(entries, {});
        helper = std::make_unique<Level::LootingObjectsHelper>(
            std::vector<LootingObject*>(containers.begin(), containers.end()), merged.LootingObjectRemoteInfos(),
            merged.LootingObjectWithoutRandomLoot(), saver.get());
    }
    // The handler is disposed while its saver and containers still exist, then the saver writes
    // the record, and the level is destroyed last. Each step checks for null, as this also runs
    // before the first visit. Pointers in containers are dead afterwards until Visit fills the
    // list again.
    void EndVisit() {
        if (helper) helper->Dispose();
        helper.reset();
        if (saver) saver->Save(false);
        saver.reset();
        if (root != nullptr) Engine::DestroyImmediate(root);
        root = nullptr;
    }
    void TearDown() override {
        // Ends the last visit before the base fixture is torn down beneath it.
        EndVisit();
        ContainersTest::TearDown();
    }
    // Asks the running saver, so it works only during a visit. The result is null for a container
    // that has no record.
    std::shared_ptr<Level::LootingObjectSavedData> RecordOf(const LootingObject& crate) const {
        return saver->GetSaveData<Level::LootingObjectSavedData>(crate);
    }

    Engine::GameObject* root = nullptr;
    std::vector<LootingObject*> containers;
    // Null until a saver first writes it, which makes the first visit a fresh one.
    std::shared_ptr<Level::LevelSaveData> record;
    std::unique_ptr<Level::LevelSaver> saver;
    std::unique_ptr<Level::LootingObjectsHelper> helper;
};

TEST_F(LootingObjectsHelperTest, AContainerSwitchedOffIsNeitherListedRestoredSavedNorCounted) {
    Visit({EntryFor("crate_2", false)});
    // The handler keeps the remaining containers in their placed order.
    EXPECT_EQ(helper->LootingObjects(), (std::vector<LootingObject*>{containers[0], containers[2]}));
    EXPECT_FALSE(containers[1]->gameObject()->activeSelf());
    EXPECT_TRUE(containers[1]->AnalyticKey().empty());
    // Starting from -1 shows that both numbers are written, even when the right answer is zero.
    int opened = -1;
    int all = -1;
    helper->GetOpenedLootingObjectsCount(opened, all);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(all, 2);
    // The container that is off still holds its items and can be changed directly, but the handler
    // does not watch it, so no record appears.
    containers[1]->RemoveItem(containers[1]->GetItems().front(), -1, "", false);
    EXPECT_EQ(RecordOf(*containers[1]), nullptr) << "not saved";
    EXPECT_EQ(helper->GetLootingObject("crate_2"), nullptr);
}

// Emptied and opened in one visit, restored empty in the next with no
// second first opening; the open counts grow on the first opening only.
TEST_F(LootingObjectsHelperTest, AnEmptiedContainerComesBackEmptyAndItsOpenCountsGrowOnce) {
    Visit();
    LootingObject& crate = *containers[0];
    // Gives the container one counter for wood, starting at 0, for the first opening to raise to
    // 1.
    crate.SetOpenedCount({{KeyOf("wood"), 0, false}});
    crate.OpenLoot();
    ASSERT_NE(RecordOf(crate), nullptr);
    EXPECT_TRUE(RecordOf(crate)->isOpenedOnce);
    // Opening counts are kept in the permanent data under the save key, apart from the visit's
    // record that RecordOf returns.
    const Level::LootingObjectOpeningsSaveData* counts = saver->GetPermanentLootingObjectSaveData("crate_1");
    ASSERT_NE(counts, nullptr);
    ASSERT_EQ(counts->openedCount.size(), 1u);
    EXPECT_EQ(counts->openedCount[0].openCount, 1);
    // The second opening finds isOpenedOnce already set, so the counter must stay at 1.
    crate.OpenLoot();
    EXPECT_EQ(saver->GetPermanentLootingObjectSaveData("crate_1")->openedCount[0].openCount, 1);
    int opened = 0;
    int all = 0;
    helper->GetOpenedLootingObjectsCount(opened, all);
    // Counts containers and not openings: one of three was opened, although it was opened twice.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(all, 3);
    while (!crate.GetItems().empty()) crate.RemoveItem(crate.GetItems().front(), -1, "", false);
    EXPECT_TRUE(RecordOf(crate)->storedItems.empty());

    // Builds new containers, so the reference crate is dead from here on and the checks go through
    // containers[0].
    Visit();
    EXPECT_TRUE(containers[0]->IsEmpty());
    // Nobody has opened this new object; the flag can only have come from the record. The count of
    // opened loots below is 1 for the same reason.
    EXPECT_TRUE(containers[0]->WasOpenedOnce());
    EXPECT_FALSE(containers[0]->collider->enabled()) << "an emptied container cannot be used";
    EXPECT_EQ(Describe(containers[1]->GetItems()), "wood:2 scrap:1") << "untouched";
    EXPECT_EQ(helper->OpenedLootsCountNonCached(), 1);
}

TEST_F(LootingObjectsHelperTest, ALockOpenedLiveAndTheBubbleAreWrittenIntoTheRecord) {
    Visit();
    LootingObject& crate = *containers[2];
    // Raised directly in place of a real unlocking. The index 1 is written into the record as the
    // text "1".
    crate.OnLockedObjectUnlocked.Raise(crate, 1);
    // The key is set before the opening, so there is a bubble text to be used up; once the window
    // is hidden, the record must say it may not be shown again.
    crate.bubbleTextKey.key = "bubble_crate";
    crate.OpenLoot();
    crate.GetWindowInfo()->onHided(nullptr, true);
    ASSERT_NE(RecordOf(crate), nullptr);
    EXPECT_EQ(RecordOf(crate)->unlockedConnectedLockedObjectsIndexes, "1");
    EXPECT_FALSE(RecordOf(crate)->canShowBubbleText);
}

TEST_F(LootingObjectsHelperTest, TheLostBackpackIsListedButNotCounted) {
    Visit();
    auto* lost = Engine::GameObject::Create("LostBackpack")->AddComponent<LevelObjects::LostBackPackLootingObject>();
    // The key is set before the event below, so that the handler can find the backpack by it.
    lost->saveKey = "lost_backpack";
    // Placed under the level's root so that it is destroyed together with the visit.
    lost->transform()->SetParent(root->transform(), false);
    // The handler learns of a backpack that appears in mid-visit through this event. It adds it at
    // the end of its list, while the count of all containers stays at 3.
    Inventory::PlayerStorageController::OnLoseLootSpawned().Raise(lost);
    EXPECT_EQ(helper->LootingObjects().back(), lost);
    EXPECT_EQ(helper->GetLootingObject("lost_backpack"), lost);
    int opened = 0;
    int all = 0;
    helper->GetOpenedLootingObjectsCount(opened, all);
    EXPECT_EQ(all, 3);
}

// Lifetime: a container destroyed while its window is open, and the
// handler disposed after one of its containers went.
TEST_F(LootingObjectsHelperTest, DestroyedContainersAreNeverCalled) {
    Visit();
    LootingObject& crate = *containers[0];
    crate.OpenLoot();
    // A shared pointer keeps the window info alive beyond its container, as an open window would.
    const std::shared_ptr<Windows::ChestLootWindowInfo> window = crate.GetWindowInfo();
    Engine::DestroyImmediate(crate.gameObject());
    // The callback runs after the container is gone and must not reach it. The reference crate is
    // already dead here.
    window->onHided(nullptr, true);
    // Destroying the container also takes it off the handler's list: 3 - 1 = 2.
    EXPECT_EQ(helper->LootingObjects().size(), 2u);
    helper->Dispose();
    // Disposing again must do nothing. The teardown relies on it too, as EndVisit disposes the
    // same handler once more.
    helper->Dispose();
}

// A one-time rewarded container taken in one visit comes back emptied and
// switched off; the others keep their saved items.
TEST_F(LootingObjectsHelperTest, ATakenRewardedContainerComesBackHidden) {
    Visit({}, "crate_3");
    // For a rewarded container the opening alone counts as taking it: no item is removed here, yet
    // it is empty in the next visit.
    containers[2]->OpenLoot();
    // Takes one of two wood, so the stack stays in its slot with 1. This container is not rewarded
    // and must come back with exactly that.
    containers[0]->RemoveItem(containers[0]->GetItems().front(), 1, "", true);
    // The rewarded key is passed again because each visit builds its containers anew, with the
    // flag set from this argument.
    Visit({}, "crate_3");
    EXPECT_FALSE(containers[2]->gameObject()->activeSelf());
    EXPECT_TRUE(containers[2]->IsEmpty());
    EXPECT_EQ(Describe(containers[0]->GetItems()), "wood:1 scrap:1");
    // The untouched container stays on, so hiding applies to the taken one and not to the whole
    // level.
    EXPECT_TRUE(containers[1]->gameObject()->activeSelf());
}

}  // namespace
