// The quest items of a running level: the entries dropped at the start,
// the refill of a quest's items into the crate that held them by default
// (not while the player or any container still holds them, once per frame
// however many removals), the crafts prepared and completed or not, the
// entries a fixed object or an opened chest removes, the questions the
// windows and missions ask, and the controller destroyed with a check
// pending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/craft/craft_controller.hpp"
#include "crafting/model/craft_settings.hpp"
#include "crafting/model/i_crafted_item.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/player_storage.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/level_runtime_fixture.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/quest_items_level_controller.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/unlock_with_items_looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace Testing {
namespace {

using Inventory::PlayerStorageController;
using Level::ItemInfo;
using Level::QuestItemsLevelController;
using Level::QuestObjectType;

// A crafted item that is nothing but its key. The tests pass it to the craft events, where the key
// is matched with an entry's craftedItemKey. Most raises use a temporary, which lives only until
// that statement ends, so a handler may not keep the reference.
class Recipe : public Crafting::ICraftedItem {
public:
    explicit Recipe(std::string key) : key_(std::move(key)) {}
    std::string Key() const override { return key_; }

private:
    std::string key_;
};

// Describes a demand by key and amount alone, with no item object behind it. Doors, chests and the
// recipe's ingredients take this form, while the crates' contents need real items.
Inventory::ItemData Needed(const std::string& key, int amount) {
    return Inventory::ItemData(key, amount, Inventory::BackpackItemType::None, false, "");
}
// A default entry of a crate: a record that keeps its item, so no item
// store is needed to make it.
Inventory::ItemData Default(const std::string& key, int amount) {
    return Inventory::ItemData(std::make_shared<TestBackpackItem>(key, amount));
}

class QuestItemsTest : public LevelRuntimeTest {
protected:
    // The order matters: Place hangs objects under the level that the base class sets up, and
    // AddCrate writes into the objects controller, so both must exist before the crate is made.
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        SetUpPlayerStorage({.pocketSlots = 6});
        // One key_card takes one scrap. That makes scrap a quest item through a craft entry alone,
        // and sets the single scrap the craft tests expect back in the crate.
        Crafting::CraftSettings::SetIngredients("key_card", {Needed("scrap", 1)});
        objects = Place("Objects")->AddComponent<Level::LevelObjectsController>();
        level->levelControllers.emplace_back(objects);
        quests = Place("Quests")->AddComponent<QuestItemsLevelController>();
        level->levelControllers.emplace_back(quests);
        // The crate that holds the door's items by default; the player took
        // them before the test starts.
        crate = AddCrate("crate", {Default("scrap", 2), Default("wood", 1)});
    }
    Engine::GameObject* Place(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(level->transform());
        return object;
    }
    // Lists the crate with the objects controller as one present from the beginning, so its stored
    // items count as the default place for refills. Call it after `objects` is set and before
    // Start.
    LevelObjects::LootingObject* AddCrate(const std::string& key, std::vector<Inventory::ItemData> items) {
        auto* made = Place(key)->AddComponent<LevelObjects::LootingObject>();
        made->saveKey = key;
        made->storedItems = std::move(items);
        objects->preSpawnedLootingObjects.emplace_back(made);
        return made;
    }
    // The door is not listed with the objects controller; quest entries refer to it directly. A
    // test that wants the controller to set the door up adds it to fixableObjects itself.
    LevelObjects::FixableObject* AddDoor(const std::string& key, std::vector<Inventory::ItemData> items) {
        auto* door = Place(key)->AddComponent<LevelObjects::FixableObject>();
        door->saveKey = key;
        door->neededItems = std::move(items);
        return door;
    }
    LevelObjects::UnlockWithItemsLootingObject* AddChest(const std::string& key,
                                                         std::vector<Inventory::ItemData> items) {
        auto* chest = Place(key)->AddComponent<LevelObjects::UnlockWithItemsLootingObject>();
        chest->saveKey = key;
        chest->neededItems = std::move(items);
        return chest;
    }
    // Only the reference is filled in and questObjectType stays as it is, so the entry's kind is
    // worked out from the field that is set. Chest and Craft rely on the same rule.
    static ItemInfo Door(LevelObjects::FixableObject* door) {
        ItemInfo info;
        info.fixableObject = door;
        return info;
    }
    static ItemInfo Chest(LevelObjects::UnlockWithItemsLootingObject* chest) {
        ItemInfo info;
        info.unlockWithItemsLootingObject = chest;
        return info;
    }
    static ItemInfo Craft(const std::string& key) {
        ItemInfo info;
        info.isNeedForCraft = true;
        info.craftedItemKey = key;
        return info;
    }
    // The crate's contents emptied, as after the player looted it.
    void Empty(LevelObjects::LootingObject& box) {
        // A place in the list may hold no item, so null entries are passed over.
        for (const auto& item : box.GetItems())
            if (item) box.RemoveItem(item, -1, "test", false);
    }
    // Puts the item straight into the pockets. SetUp gives them six slots, enough for the one or
    // two stacks a test carries.
    static void Carry(const std::string& key, int amount) {
        PlayerStorageController::PocketBackpack()->TryAddItemWithoutStackableCheck(
            std::make_shared<TestBackpackItem>(key, amount));
    }
    // Goes through the player storage's own removal instead of editing the backpack, because that
    // removal is what makes the quest controller plan a check.
    static void Drop(const std::string& key, int amount, Inventory::RemoveType type = Inventory::RemoveType::Delete) {
        PlayerStorageController::TryRemoveItem(key, amount, "test", Inventory::StorageType::Player, type);
    }
    // Adds up all entries with the key, so a refill split over several stacks counts the same as
    // one stack. A missing key gives 0.
    static int AmountIn(const LevelObjects::LootingObject& box, const std::string& key) {
        int amount = 0;
        for (const Inventory::ItemData& item : box.GetCurrentChestItems())
            if (item.itemKey == key) amount += item.itemAmount;
        return amount;
    }
    // Keeps the order of the entries, so one comparison shows both which entries survived and that
    // they were not reordered.
    std::vector<QuestObjectType> Kinds() const {
        std::vector<QuestObjectType> kinds;
        for (const ItemInfo& info : quests->questItems) kinds.push_back(info.QuestObjectType());
        return kinds;
    }
    void Frame() { StepFrames(1); }

    Level::LevelObjectsController* objects = nullptr;
    QuestItemsLevelController* quests = nullptr;
    LevelObjects::LootingObject* crate = nullptr;
};

TEST(QuestItemInfoTest, OlderDataIsReadByItsFields) {
    struct Row {
        const char* name;
        QuestObjectType authored;
        bool isNeedForCraft, hasFixable, hasChest;
        QuestObjectType expected;
    };
    // The rows set more than one field on purpose to fix the precedence. The craft row also has a
    // door and a chest and still reads as Crafted; the door row also has a chest and reads as
    // Fixable. An authored kind other than None beats them all.
    const std::vector<Row> rows = {
        {"nothing set", QuestObjectType::None, false, false, false, QuestObjectType::None},
        {"a craft flag", QuestObjectType::None, true, true, true, QuestObjectType::Crafted},
        {"a fixable object", QuestObjectType::None, false, true, true, QuestObjectType::Fixable},
        {"a chest", QuestObjectType::None, false, false, true, QuestObjectType::Looting},
        {"the authored kind wins", QuestObjectType::Looting, true, true, false, QuestObjectType::Looting},
    };
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    auto* door = holder->AddComponent<LevelObjects::FixableObject>();
    auto* chest = holder->AddComponent<LevelObjects::UnlockWithItemsLootingObject>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ItemInfo info;
        info.questObjectType = row.authored;
        info.isNeedForCraft = row.isNeedForCraft;
        if (row.hasFixable) info.fixableObject = door;
        if (row.hasChest) info.unlockWithItemsLootingObject = chest;
        EXPECT_EQ(info.QuestObjectType(), row.expected);
    }
    // No level fixture cleans up here, so the holder and its two components are removed by hand.
    Engine::DestroyImmediate(holder);
}

// ---- the start

TEST_F(QuestItemsTest, TheEntriesAlreadyDoneAreDroppedAtTheStart) {
    LevelObjects::FixableObject* live = AddDoor("door_live", {Needed("wood", 1)});
    LevelObjects::FixableObject* hidden = AddDoor("door_hidden", {Needed("wood", 1)});
    hidden->gameObject()->SetActive(false);
    LevelObjects::FixableObject* gone = AddDoor("door_gone", {Needed("wood", 1)});
    // Needing nothing, it opens when the objects controller sets it up.
    LevelObjects::FixableObject* repaired = AddDoor("door_repaired", {});
    objects->fixableObjects.emplace_back(repaired);
    LevelObjects::UnlockWithItemsLootingObject* chest = AddChest("chest_live", {Needed("scrap", 1)});
    LevelObjects::UnlockWithItemsLootingObject* opened = AddChest("chest_opened", {Needed("scrap", 1)});
    Level::LootingObjectSavedData wasOpened;
    wasOpened.isOpenedOnce = true;
    // The chest is opened through its saved state, as on a later visit, so no opening event takes
    // part in dropping its entry.
    opened->SetupSavedData(&wasOpened, nullptr);
    LevelObjects::UnlockWithItemsLootingObject* closedAway = AddChest("chest_hidden", {Needed("scrap", 1)});
    closedAway->gameObject()->SetActive(false);
    Level::LevelSaveData record;
    record.craftedQuestItems = {"made_before"};
    // Must come before Start, since the list of finished crafts is read when the level starts.
    Store(record);

    // Ten entries go in and three stay: the craft not yet made, the active closed door and the
    // active closed chest. The empty entry, the finished craft, and the hidden, destroyed or
    // opened objects all fall out.
    quests->questItems = {ItemInfo{}, Craft("made_before"), Craft("key_card"), Door(live),    Door(hidden),
                          Door(gone), Door(repaired),       Chest(chest),      Chest(opened), Chest(closedAway)};
    // Destroyed only after its entry was made, so the entry refers to an object that no longer
    // exists and has to be recognised as such at the start.
    Engine::DestroyImmediate(gone->gameObject());
    Start();
    // The drop of this entry depends on the door having opened during the start, so that is made
    // sure of before the list is compared.
    ASSERT_TRUE(repaired->IsOpened());
    EXPECT_EQ(Kinds(), (std::vector<QuestObjectType>{QuestObjectType::Crafted, QuestObjectType::Fixable,
                                                     QuestObjectType::Looting}));
    EXPECT_EQ(quests->questItems[0].craftedItemKey, "key_card");
    EXPECT_EQ(quests->questItems[1].fixableObject.Get(), live);
    EXPECT_EQ(quests->questItems[2].unlockWithItemsLootingObject.Get(), chest);
}

TEST_F(QuestItemsTest, TheCheckAfterTheStartPutsBackWhatThePlayerLostOnAnEarlierVisit) {
    quests->questItems = {Door(AddDoor("door_1", {Needed("scrap", 2), Needed("wood", 1)}))};
    Carry("wood", 1);
    Start();  // the crate starts with its default contents: nothing is missing
    EXPECT_EQ(AmountIn(*crate, "scrap"), 2);
    EXPECT_EQ(AmountIn(*crate, "wood"), 1);

    Empty(*crate);
    // Called directly, so the result is there without waiting for a frame. The door needs 2 scrap
    // and 1 wood; the player holds 0 scrap and 1 wood and the crate is empty, so 2 scrap and no
    // wood return.
    quests->CheckQuestItems();
    EXPECT_EQ(AmountIn(*crate, "scrap"), 2);
    EXPECT_EQ(AmountIn(*crate, "wood"), 0) << "the player still carries the wood";
    ASSERT_NE(Stored(), nullptr) << "the level is saved once the items are back";
}

// ---- refills

TEST_F(QuestItemsTest, ARemovalRefillsOnlyWhatNeitherThePlayerNorAnyContainerHolds) {
    // The shelf is never emptied: its 3 nails cover the door's demand for the whole test and must
    // not be doubled.
    LevelObjects::LootingObject* shelf = AddCrate("shelf", {Default("nails", 3)});
    quests->questItems = {Door(AddDoor("door_1", {Needed("scrap", 2), Needed("wood", 1), Needed("nails", 3)}))};
    Start();
    Empty(*crate);
    Carry("scrap", 2);
    Carry("wood", 1);
    Drop("wood", 1);
    EXPECT_EQ(AmountIn(*crate, "wood"), 0) << "the check waits for the end of the frame";
    Frame();
    EXPECT_EQ(AmountIn(*crate, "wood"), 1);
    EXPECT_EQ(AmountIn(*crate, "scrap"), 0) << "carried";
    EXPECT_EQ(AmountIn(*shelf, "nails"), 3) << "lying in another container";

    // The player goes from 2 scrap to 1 while the door needs 2, so the refill is 2 - 1 = 1 and not
    // the crate's default amount of 2.
    Drop("scrap", 1);
    Frame();
    EXPECT_EQ(AmountIn(*crate, "scrap"), 1) << "only the missing amount";
}

TEST_F(QuestItemsTest, TwoRemovalsInOneFrameGiveOneCheckAtItsEnd) {
    quests->questItems = {Door(AddDoor("door_1", {Needed("scrap", 2)}))};
    Start();
    Empty(*crate);
    Carry("scrap", 2);
    Drop("scrap", 1);
    Drop("scrap", 1);
    // The crate would also reach 2 if each removal refilled at once, 1 and then 1. The raised flag
    // and the amount of 0 in mid-frame are what show a single check that waits for the frame's
    // end.
    EXPECT_TRUE(quests->isCheckItemsRoutineStarted);
    EXPECT_EQ(AmountIn(*crate, "scrap"), 0);
    Frame();
    EXPECT_FALSE(quests->isCheckItemsRoutineStarted);
    EXPECT_EQ(AmountIn(*crate, "scrap"), 2);
}

// No crate holds a battery by default, so the missing one has no place to return to. The check
// still runs, but it changes nothing and therefore must not save.
TEST_F(QuestItemsTest, WithoutADefaultContainerNothingIsRestoredAndNothingSaved) {
    quests->questItems = {Door(AddDoor("door_1", {Needed("battery", 1)}))};
    Start();
    // Clears the level's record after the start, so that a record found at the end could only come
    // from the check.
    Persistence::SaveManager::LevelSavings().SetLevelSaveData("test_level", nullptr);
    Carry("battery", 1);
    Drop("battery", 1);
    Frame();
    EXPECT_EQ(AmountIn(*crate, "battery"), 0);
    EXPECT_EQ(Stored(), nullptr);
}

// ---- the objects and crafts

TEST_F(QuestItemsTest, AFixedObjectOrAnOpenedChestRemovesItsEntriesAndTheLastStopsTheChecks) {
    LevelObjects::FixableObject* door = AddDoor("door_1", {Needed("wood", 1)});
    LevelObjects::UnlockWithItemsLootingObject* chest = AddChest("chest", {Needed("scrap", 2)});
    // The door stands in the list twice, around the chest, so one event has to remove both of its
    // entries and leave the one between them.
    quests->questItems = {Door(door), Chest(chest), Door(door)};
    Start();
    door->OnPreFixed.Raise(*door);
    EXPECT_EQ(Kinds(), std::vector<QuestObjectType>{QuestObjectType::Looting});
    door->OnPreFixed.Raise(*door);  // no longer followed
    // With the chest's entry the list becomes empty. From here scrap is needed by nobody, and its
    // removal below may not even plan a check.
    chest->LootOpened().Raise(*chest);
    EXPECT_TRUE(quests->questItems.empty());

    Empty(*crate);
    Carry("scrap", 1);
    Drop("scrap", 1);
    EXPECT_FALSE(quests->isCheckItemsRoutineStarted);
    Frame();
    EXPECT_EQ(AmountIn(*crate, "scrap"), 0);
}

TEST_F(QuestItemsTest, ACompletedCraftIsRecordedAndItsIngredientsAreNoLongerRefilled) {
    quests->questItems = {Craft("key_card")};
    Start();
    Empty(*crate);
    Carry("scrap", 1);
    const Recipe recipe("key_card");
    // Prepare, removal and completion all happen before the frame ends. Preparing locks the entry,
    // and completing it takes it off the list before the check runs, so the spent scrap is not
    // taken for a loss.
    Crafting::CraftController::OnItemPrepareToCraft().Raise(recipe);
    EXPECT_TRUE(quests->questItems[0].IsLocked());
    Drop("scrap", 1, Inventory::RemoveType::Craft);
    Crafting::CraftController::OnItemCrafted().Raise(recipe, nullptr);
    Frame();
    EXPECT_TRUE(quests->questItems.empty());
    EXPECT_EQ(Saver().GetCraftedQuestItems(), std::vector<std::string>{"key_card"});
    EXPECT_EQ(AmountIn(*crate, "scrap"), 0);
    EXPECT_EQ(Crafting::CraftController::OnItemCrafted().Count(), 0u) << "no craft entry left to follow";
}

TEST_F(QuestItemsTest, ACraftPreparedButNotCompletedIsUnlockedAtTheEndOfItsFrame) {
    quests->questItems = {Craft("key_card")};
    Start();
    Empty(*crate);
    Carry("scrap", 1);
    // No completion follows. The lock may last only until the frame ends, when the check finds 1
    // scrap needed and 0 held and puts 1 back.
    Crafting::CraftController::OnItemPrepareToCraft().Raise(Recipe("key_card"));
    Drop("scrap", 1);
    Frame();
    EXPECT_FALSE(quests->questItems[0].IsLocked());
    EXPECT_EQ(AmountIn(*crate, "scrap"), 1) << "the removal while locked is made good";

    // A second round with the same numbers, to show that the entry stays in use after its
    // unlocking and not just for the first check.
    Empty(*crate);
    Carry("scrap", 1);
    Drop("scrap", 1);
    Frame();
    EXPECT_EQ(AmountIn(*crate, "scrap"), 1) << "later removals refill again";
}

TEST_F(QuestItemsTest, ACraftEntryOfARecordedCraftIsDroppedAtTheNextStart) {
    quests->questItems = {Craft("key_card")};
    Start();
    Crafting::CraftController::OnItemCrafted().Raise(Recipe("key_card"), nullptr);
    // The finished craft has to be written before the level is destroyed, because the saved record
    // is all that the next level can learn it from.
    Saver().Save(false);
    Engine::DestroyImmediate(level->gameObject());

    // The controllers died with the old level, so `level`, `objects` and `quests` are all set
    // anew. `crate` is not made again and must not be used from here on.
    level = MakeLevel();
    objects = Place("Objects")->AddComponent<Level::LevelObjectsController>();
    level->levelControllers.emplace_back(objects);
    quests = Place("Quests")->AddComponent<QuestItemsLevelController>();
    level->levelControllers.emplace_back(quests);
    quests->questItems = {Craft("key_card")};
    Start();
    EXPECT_TRUE(quests->questItems.empty());
}

// ---- questions

TEST_F(QuestItemsTest, IsQuestItemAsksEveryEntryAndContainsTheFixableOnes) {
    // One entry of each kind with its own item: wood through the door, battery through the chest,
    // and scrap only by way of the recipe for key_card. IsQuestItem accepts all three, while
    // Contains accepts just the door's wood.
    quests->questItems = {Door(AddDoor("door_1", {Needed("wood", 1)})),
                          Chest(AddChest("chest", {Needed("battery", 1)})), Craft("key_card")};
    Start();
    struct Row {
        const char* key;
        bool isQuestItem, contains;
    };
    for (const Row& row : std::vector<Row>{
             {"wood", true, true}, {"battery", true, false}, {"scrap", true, false}, {"nails", false, false}}) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(quests->IsQuestItem(row.key), row.isQuestItem);
        EXPECT_EQ(quests->Contains(row.key), row.contains);
        EXPECT_EQ(QuestItemsLevelController::IsQuestItemOf(level.Get(), row.key), row.isQuestItem);
    }
    // A null level is a permitted question and the answer is no, even for an item that the running
    // level needs.
    EXPECT_FALSE(QuestItemsLevelController::IsQuestItemOf(nullptr, "wood"));
}

// ---- lifetime

TEST_F(QuestItemsTest, ALevelDestroyedWithACheckPendingRunsNoCheck) {
    quests->questItems = {Door(AddDoor("door_1", {Needed("scrap", 2)})), Craft("key_card")};
    Start();
    Carry("scrap", 2);
    Drop("scrap", 1);
    // Leaves two things open at the moment of destruction: the check planned by the removal and
    // the lock on the craft entry.
    Crafting::CraftController::OnItemPrepareToCraft().Raise(Recipe("key_card"));
    Engine::DestroyImmediate(level->gameObject());
    Frame();
    // The player storage and the craft events are static and outlive the level. These calls would
    // reach the destroyed controller if it were still subscribed, so getting through them is the
    // real check here.
    Carry("scrap", 1);
    Drop("scrap", 1);
    Crafting::CraftController::OnItemCrafted().Raise(Recipe("key_card"), nullptr);
    Frame();
    EXPECT_EQ(level.Get(), nullptr);
}

}  // namespace
}  // namespace Testing
