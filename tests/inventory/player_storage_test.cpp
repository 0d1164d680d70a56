// The player storage facade: the three mask rules, the events and analytics
// of adds, top-ups, replaces and both removals, the order of connected
// containers, the counts, HasItems, the re-pack, destroying by keys, and
// the bags' equip checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/equipment_dresser.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "crafting/model/craft_settings.hpp"
#include "crafting/model/i_crafted_item.hpp"
#include "fixtures/backpack_items.hpp"
#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/item_data.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/object/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/serialization/reflection.hpp"
#include "player_storage_fixture.hpp"

namespace {

using Inventory::BackpackInfo;
using Inventory::BackpackType;
using Inventory::PlayerSaveBackpack;
using Inventory::RemoveType;
using Inventory::StorageType;

// Checks the static storage facade mostly through small tables: a test fills the places from slot
// rows, makes a call, then compares the rows left, the events raised and the analytics sent. The
// facade's state outlives a case, so tables that change it call Initialize before each one. Masks
// are bits, 1 for the player's containers, 2 for the base storage and 4 for the VIP storage. The
// rows rely on four pocket slots and on stack limits of 10 for wood, 5 for kit and 1 for vest.
StorageType Mask(int bits) { return static_cast<StorageType>(bits); }

class PlayerStorageTest : public Testing::PlayerStorageTest {
protected:
    // Turns the short name used in slot rows into the full item key, so that needs and rows speak
    // of the same item.
    static Inventory::ItemData Need(const char* name, int amount) {
        return Inventory::ItemData(KeyOf(name), amount, Inventory::BackpackItemType::None, false, "");
    }
};

// The stack record is read once per run: these tests install theirs before
// the facade starts.
class PlayerStorageRecordsTest : public Testing::ContainersTest {
protected:
    using Storage = Inventory::PlayerStorageController;
};

// The stack record has no pocketsBackpackInfo, and the storage sizes are zero for one storage and
// absent for the other. The places get zero slots instead of failing, and the one error line is
// about the pockets.
TEST_F(PlayerStorageRecordsTest, MissingSizesGiveEmptyPlacesWithOneErrorLine) {
    SetStacksRemoteInfo(R"({"itemTypeToStackInfo": {"CollectableItem": {"stackCount": 10}}})");
    SetStorageSizes(0, std::nullopt);
    // Clears what the setup logged, so the count below covers Initialize alone.
    ClearLogs();
    Storage::Initialize();
    EXPECT_EQ(Storage::PocketBackpack()->MaxSlotsCount(), 0);
    EXPECT_EQ(Storage::VipStorageBackpack()->MaxSlotsCount(), 0);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("pocketsBackpackInfo"), 1);
    // With no slot to use, the add fails and hands back the whole amount, 3 of 3.
    int notAdded = 0;
    EXPECT_FALSE(Storage::TryAddItem(Item("wood:3"), notAdded));
    EXPECT_EQ(notAdded, 3);
}

TEST_F(PlayerStorageTest, TheSubsetRuleVisitsEveryContainerOfTheMask) {
    // The pockets are full: wood:3 and three vests take four slots, and a vest does not stack. So
    // canAddVest is false for Player alone and true once the mask brings in a storage with a free
    // slot.
    FillStorages("wood:3 vest vest vest", "wood:4", "wood:5");
    // The amounts 3, 4 and 5 give each combination a sum of its own, so a container left out or
    // counted twice shows up: Mask(2 | 4) is 4 + 5 = 9 and Mask(1 | 4) is 3 + 5 = 8.
    struct Case {
        StorageType mask;
        int amount;
        bool canAddVest;
    } cases[] = {
        {StorageType::Player, 3, false},
        {StorageType::BaseStorage, 4, true},
        {StorageType::VipStorage, 5, true},
        {StorageType::All, 12, true},
        {Mask(2 | 4), 9, true},
        {Mask(1 | 4), 8, true},
        {StorageType::None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mask));
        // The -1 shows that Contains writes the amount even when it finds nothing: the None case
        // has to come back with 0.
        int amount = -1;
        EXPECT_EQ(Storage::Contains(KeyOf("wood"), amount, c.mask), c.amount > 0);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(Storage::GetAmount(KeyOf("wood"), c.mask), c.amount);
        EXPECT_EQ(Storage::CanAddItem(KeyOf("vest"), c.mask), c.canAddVest);
    }
    // Without the flag only the 3 in the pockets count; with it the base storage adds its 4.
    EXPECT_EQ(Storage::CountOfItems(KeyOf("wood")), 3);
    EXPECT_EQ(Storage::CountOfItems(KeyOf("wood"), true), 7) << "the VIP storage is not counted";
}

// An add picks one place by its mask: the base storage if its bit is set, else the VIP storage,
// else the player's containers. All therefore does not reach the pockets, even when the base
// storage is full.
TEST_F(PlayerStorageTest, TheFirstOfRuleTakesTheBaseStorageThenTheVipStorageAndNeverFallsBack) {
    struct Case {
        StorageType mask;
        const char* places;
        bool added;
    } cases[] = {
        {StorageType::Player, "wood:2 |  | ", true},
        {StorageType::All, " | wood:2 | ", true},
        {Mask(2 | 4), " | wood:2 | ", true},
        {Mask(1 | 4), " |  | wood:2", true},
        {StorageType::VipStorage, " |  | wood:2", true},
        {StorageType::None, " |  | ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mask));
        // Empties the places again; otherwise the wood of the case before would show up in this
        // row.
        Storage::Initialize();
        int notAdded = -1;
        EXPECT_EQ(Storage::TryAddItem(Item("wood:2"), notAdded, c.mask), c.added);
        EXPECT_EQ(Places(), c.places);
        EXPECT_EQ(notAdded, c.added ? 0 : 2);
    }
    // A full base storage: what does not fit comes back, nothing goes into
    // the pockets.
    Storage::Initialize();
    // Four vests and kit:4 take all five base slots. Of kit:3 one piece tops the stack up to 5 and
    // two come back, and the call still returns true because something was placed.
    FillStorages("", "vest vest vest vest kit:4");
    int notAdded = -1;
    EXPECT_TRUE(Storage::TryAddItem(Item("kit:3"), notAdded, StorageType::All));
    EXPECT_EQ(notAdded, 2);
    EXPECT_EQ(Places(), " | vest:1 vest:1 vest:1 vest:1 kit:5 | ");

    // GetStorages lists the places in the order the rule prefers them, so its front is the place
    // an add with the same mask would use.
    const Storage::Backpacks storages = Storage::GetStorages(StorageType::All);
    ASSERT_EQ(storages.size(), 3u);
    EXPECT_EQ(storages[0], Storage::StorageBackpack());
    EXPECT_EQ(storages[1], Storage::VipStorageBackpack());
    EXPECT_EQ(storages[2], Storage::PocketBackpack());
    EXPECT_EQ(Storage::GetStorages(Mask(1 | 4)).front(), Storage::VipStorageBackpack());

    // Swaps, splits and slot queries follow the same rule.
    Storage::Initialize();
    FillStorages("wood:4 _", "_ kit:4", "kit:2");
    EXPECT_FALSE(Storage::TrySwapItems(*PocketItem(0), 1, StorageType::None));
    EXPECT_FALSE(Storage::TrySwapItems(*PocketItem(0), 1, StorageType::All)) << "the item is not in the base storage";
    EXPECT_TRUE(Storage::TrySwapItems(*PocketItem(0), 1, StorageType::Player));
    EXPECT_EQ(Places(), "_ wood:4 | _ kit:4 | kit:2");
    // The split moves half of kit:4 into the free slot before it, giving kit:2 twice. All works
    // here because the item lies in the base storage, the place that mask resolves to.
    EXPECT_TRUE(Storage::DivideItem(*Storage::StorageBackpack()->AllSaveItems()[1].BackpackItem(), StorageType::All));
    EXPECT_EQ(Places(), "_ wood:4 | kit:2 kit:2 | kit:2");
    // The All rows look at the base storage. Index 2 lies within its five slots but past its two
    // entries, and has to answer false rather than read beyond the list. The VIP row expects false
    // although slot 0 there holds kit:2.
    struct Slot {
        int index;
        StorageType mask;
        bool hasItem;
    } slots[] = {{0, StorageType::Player, false},
                 {1, StorageType::Player, true},
                 {0, StorageType::BaseStorage, true},
                 {0, StorageType::All, true},
                 {2, StorageType::All, false} /* a free slot past the list's end */,
                 {0, StorageType::VipStorage, false}};
    for (const Slot& s : slots)
        EXPECT_EQ(Storage::HasItemAtIndex(s.index, s.mask), s.hasItem) << s.index << " " << static_cast<int>(s.mask);
}

TEST_F(PlayerStorageTest, TheSingleValueRuleRefusesFlagCombinationsWithAnArgumentError) {
    FillStorages("wood:3");
    // These values have either no bit or more than one. The refusal comes before any work, so
    // after four rounds the row and the event list are unchanged.
    for (StorageType mask : {StorageType::All, StorageType::None, Mask(1 | 2), Mask(2 | 4)}) {
        SCOPED_TRACE(static_cast<int>(mask));
        try {
            Storage::TryReplaceItem(Item("kit"), 0, mask);
            // Reached only if the call returns, so a missing exception fails the test instead of
            // going unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Inventory::StorageTypeArgumentError& error) {
            EXPECT_STREQ(error.what(), "StorageType variable must not be a flags combination");
            // Each function names its own parameter, toStorageType here and storageType in the
            // removal, so the error tells which argument was refused.
            EXPECT_EQ(error.ParamName(), "toStorageType");
        }
        try {
            Storage::TryRemoveItem(PocketItem(0), -1, false, mask);
            ADD_FAILURE() << "no error";
        } catch (const Inventory::StorageTypeArgumentError& error) {
            EXPECT_EQ(error.ParamName(), "storageType");
        }
    }
    EXPECT_EQ(Places(), "wood:3 |  | ");
    EXPECT_TRUE(TakeEvents().empty());
}

// A removal's event counts the player's share, while its analytics count everything. Taking 5 wood
// from pockets with 3 and a base storage with 4 raises a removal of 3, but reports 2 for the base
// storage and 5 under resource_movement.
TEST_F(PlayerStorageTest, EveryChangeRaisesItsEventsAndReportsTheAmountThatMoved) {
    struct Case {
        const char* what;
        const char* pockets;
        const char* base;
        const char* vip;
        // Held as a function so that the change runs in the loop, after the places have been
        // filled, and not while the table is built.
        std::function<void()> change;
        const char* places;
        std::vector<std::string> events;
        std::vector<std::string> analytics;
    };
    // Looks the item up when a case runs. Fetched while the table is built, it would come from a
    // storage not yet filled, which Initialize then makes again.
    auto base = [](int index) { return Storage::StorageBackpack()->AllSaveItems().at(index).BackpackItem(); };
    // Takes the leftover of the top-up calls. No case compares it; the rows and the reported
    // amounts show what moved.
    int left = 0;
    // In the first case wood:8 takes 2 of the 5 and the other 3 open a new slot, for a total of
    // 13. With three vests beside it no slot is left: only 2 move, and event and report both say
    // 2, not 5. The total under resource_movement covers all places, the one in a storage's own
    // line just that storage: after the base-only removal they are 5 and 2.
    const Case cases[] = {
        {"an add into the pockets",
         "wood:8",
         "",
         "",
         [] { Storage::TryAddItem(Item("wood:5"), StorageType::Player, "loot"); },
         "wood:10 wood:3 |  | ",
         {"add wood 5", "changed"},
         {"resource_movement income wood 5 loot total=13"}},
        {"a partial add: the amount placed",
         "vest vest vest wood:8",
         "",
         "",
         [] { Storage::TryAddItem(Item("wood:5"), StorageType::Player, "loot"); },
         "vest:1 vest:1 vest:1 wood:10 |  | ",
         {"add wood 2", "changed"},
         {"resource_movement income wood 2 loot total=10"}},
        {"an add that places nothing",
         "vest vest vest vest",
         "",
         "",
         [] { EXPECT_FALSE(Storage::TryAddItem(Item("wood:5"), StorageType::Player, "loot")); },
         "vest:1 vest:1 vest:1 vest:1 |  | ",
         {},
         {}},
        {"an add without events still reports",
         "",
         "",
         "",
         [] { Storage::TryAddItem(Item("kit:2"), StorageType::Player, "loot", false); },
         "kit:2 |  | ",
         {},
         {"resource_movement income kit 2 loot total=2"}},
        {"an add without a placement: the player's report is dropped",
         "",
         "",
         "",
         [] { Storage::TryAddItem(Item("kit:2"), StorageType::Player); },
         "kit:2 |  | ",
         {"add kit 2", "changed"},
         {}},
        {"an add with All goes to the base storage",
         "wood:8",
         "wood:4",
         "",
         [] { Storage::TryAddItem(Item("wood:5"), StorageType::All, "move"); },
         "wood:8 | wood:9 | ",
         {"storage add [wood:9]", "storage income All wood 5"},
         {"resource_all income wood 5 move total=17", "resource_movement income wood 5 move total=17"}},
        {"a top-up of a pocket stack",
         "wood:8",
         "",
         "",
         [&] { Storage::TryAddItemInExisted(PocketItem(0), 5, left, StorageType::Player, "loot"); },
         "wood:10 |  | ",
         {"add wood 2", "changed"},
         {"resource_movement income wood 2 loot total=10"}},
        {"a top-up of a base storage stack",
         "",
         "wood:8",
         "",
         [&] { Storage::TryAddItemInExisted(base(0), 1, left, StorageType::BaseStorage, "move"); },
         " | wood:9 | ",
         {"storage add [wood:9]", "storage income BaseStorage wood 1"},
         {"resource_storage income wood 1 move total=9", "resource_movement income wood 1 move total=9"}},
        {"a top-up of a full stack",
         "wood:10",
         "",
         "",
         [&] { Storage::TryAddItemInExisted(PocketItem(0), 1, left, StorageType::Player, "loot"); },
         "wood:10 |  | ",
         {},
         {}},
        {"a replace in the pockets that displaces an item",
         "wood:3 vest",
         "",
         "",
         [] { Storage::TryReplaceItem(Item("kit:2"), 0, StorageType::Player, "move"); },
         "kit:2 vest:1 |  | ",
         {"add kit 2", "remove wood 3 None", "changed"},
         {"resource_movement income kit 2 move total=2", "resource_movement outcome wood 3 move total=0"}},
        {"a replace into the base storage raises the player's add all the same",
         "",
         "",
         "",
         [] { Storage::TryReplaceItem(Item("kit:2"), 1, StorageType::BaseStorage, "move"); },
         " | _ kit:2 | ",
         {"add kit 2", "changed"},
         {"resource_storage income kit 2 move total=2", "resource_movement income kit 2 move total=2"}},
        {"a refused replace",
         "wood:3",
         "",
         "",
         [] { EXPECT_FALSE(Storage::TryReplaceItem(Item("kit:2"), 4, StorageType::Player, "move")); },
         "wood:3 |  | ",
         {},
         {}},
        {"a single-item removal from the pockets",
         "wood:5 vest",
         "",
         "",
         [&] {
             // The reason given here reaches the event as Craft. The drop case below leaves it out
             // and gets Delete.
             Storage::TryRemoveItem(PocketItem(0), 3, false, StorageType::Player, false, "craft", RemoveType::Craft);
         },
         "wood:2 vest:1 |  | ",
         {"remove wood 3 Craft", "changed"},
         {"resource_movement outcome wood 3 craft total=2"}},
        {"a single-item removal of an item in no player container",
         "wood:5",
         "",
         "",
         [] { Storage::TryRemoveItem(Item("wood:2"), -1, false, StorageType::Player, false, "drop"); },
         "wood:5 |  | ",
         {"remove wood 0 Delete", "changed"},
         {}},
        {"a single-item removal from the base storage raises nothing for the player",
         "",
         "wood:5",
         "",
         [&] { Storage::TryRemoveItem(base(0), -1, false, StorageType::BaseStorage, true, "move"); },
         " | _ | ",
         {},
         {"resource_storage outcome wood 5 move total=0", "resource_movement outcome wood 5 move total=0"}},
        {"a removal by key over every storage",
         "wood:3",
         "wood:4",
         "",
         [] { Storage::TryRemoveItem(KeyOf("wood"), 5, "build", StorageType::All); },
         " | wood:2 | ",
         {"remove wood 3 Delete", "changed"},
         {"resource_storage outcome wood 2 build total=2", "resource_movement outcome wood 5 build total=2"}},
        {"a removal by key from the base storage only",
         "wood:3",
         "wood:4",
         "",
         [] { Storage::TryRemoveItem(KeyOf("wood"), 2, "build", StorageType::BaseStorage, RemoveType::Craft); },
         "wood:3 | wood:2 | ",
         {},
         {"resource_storage outcome wood 2 build total=2", "resource_movement outcome wood 2 build total=5"}},
        {"a removal by key that finds nothing",
         "kit:1",
         "",
         "",
         [] { Storage::TryRemoveItem(KeyOf("wood"), 2, "build", StorageType::All); },
         "kit:1 |  | ",
         {},
         {}},
        {"every piece of a key from every storage",
         "wood:3",
         "wood:4",
         "wood:5 kit:1",
         [] { Storage::TryRemoveFromStorages(KeyOf("wood"), "vip_end", StorageType::All); },
         " |  | kit:1",
         {"remove wood 3 Delete", "changed"},
         {"resource_storage outcome wood 4 vip_end total=0", "resource_vip_storage outcome wood 5 vip_end total=0",
          "resource_movement outcome wood 12 vip_end total=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Storage::Initialize();
        FillStorages(c.pockets, c.base, c.vip);
        // Throws away anything the setup raised, so the comparison below sees the events of the
        // change alone.
        TakeEvents();
        // The analytics pile up from the SDK's start and reading does not empty them. This count
        // marks where the lines of the current case begin.
        const std::size_t before = ResourceAnalytics().size();
        c.change();
        EXPECT_EQ(Places(), c.places);
        EXPECT_EQ(TakeEvents(), c.events);
        const std::vector<std::string> all = ResourceAnalytics();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.analytics);
    }
}

TEST_F(PlayerStorageTest, TheAvailableStoragesFollowTheSceneAndTheMission) {
    using Core::SceneType;
    // Has to stay ahead of the calls below, which set the scenes and the mission flag: it checks
    // the answer given before either is touched, the player's containers alone.
    EXPECT_EQ(Storage::AllAvailableStorage(), StorageType::Player) << "no built scene, a local mission";
    EXPECT_EQ(Storage::AllAvailableStorageForCraft(), StorageType::Player);
    // The loop activates scenes by their index and dereferences that index without a check, so the
    // list has to be set first.
    Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
    // The third row is the one that tells the two answers apart: a mission that is not local opens
    // all storages in the Game scene, but crafting there still draws on the player's containers.
    struct Case {
        SceneType scene;
        bool missionLocal;
        StorageType available;
        StorageType forCraft;
    } cases[] = {
        {SceneType::Game, true, StorageType::Player, StorageType::Player},
        {SceneType::PlayerBase, true, StorageType::All, StorageType::All},
        {SceneType::Game, false, StorageType::All, StorageType::Player},
        {SceneType::Map, true, StorageType::Player, StorageType::Player},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.scene)) + (c.missionLocal ? ", a local mission" : ", global"));
        Engine::SceneManager::ActivateBuilt(*Core::SceneLoader::SceneIndex(c.scene), {}, Engine::LoadSceneMode::Single);
        Missions::MissionsManager::SetIsCurrentMissionLocal(c.missionLocal);
        EXPECT_EQ(Storage::AllAvailableStorage(), c.available);
        EXPECT_EQ(Storage::AllAvailableStorageForCraft(), c.forCraft);
    }
}

TEST_F(PlayerStorageTest, TheItemQueriesOfThePlayersContainersAndTheStorages) {
    // A second player container, so that the queries show what they do at the boundary between two
    // containers.
    auto extra =
        std::make_shared<PlayerSaveBackpack>(BackpackInfo(2, false), BackpackType::ExtraBag, StorageType::Player);
    Storage::ConnectContainer(extra);
    FillStorages("wood:3 _ kit:2", "wood:4 vest", "scrap:5");
    Fill(*extra, "wood:2");
    // This list keeps the empty pocket slot as _, while the merged one below drops it. Merging
    // stops at the edge of a container, so wood:3 and wood:2 do not become wood:5.
    EXPECT_EQ(Describe(Storage::StackedBackpackItemsNonCached()), "wood:3 _ kit:2 wood:2");
    EXPECT_EQ(Describe(Storage::AllItemsNonCached()), "wood:3 kit:2 wood:2") << "merged per container";
    EXPECT_EQ(Describe(Storage::GetItems(Inventory::BackpackItemType::CollectableItem, true)), "wood:3 wood:2");
    EXPECT_EQ(Describe(Storage::GetItems(Inventory::BackpackItemType::CollectableItem, false)), "wood:3 wood:2");
    EXPECT_EQ(Describe(Storage::PlayerBaseStorageItems()), "wood:4 vest:1");
    // The storages come first here, base then VIP, followed by the pockets and the extra bag.
    EXPECT_EQ(Describe(Storage::GetPlayerStorageStackedItems(StorageType::All)),
              "wood:4 vest:1 scrap:5 wood:3 _ kit:2 wood:2");
    // Three entries from the pockets, the empty one included, and one from the extra bag.
    EXPECT_EQ(Storage::AllSaveItemsNoCached().size(), 4u);
    std::string visited;
    // The visit goes the other way round, the player's containers before the base storage. It
    // passes over the empty slot, which has no item to hand out as a reference.
    Storage::VisitAllItemsIn([&](const Inventory::IBackpackItem& item) { visited += NameOf(item.Key()) + " "; },
                             StorageType::All);
    EXPECT_EQ(visited, "wood kit wood wood vest ") << "the VIP storage is never visited";
}

TEST_F(PlayerStorageTest, TheRemovalByKeyHandsOutWhatItTookFromEachStorage) {
    FillStorages("wood:2 wood:1", "wood:4", "wood:9");
    std::map<StorageType, int> counts;
    // The removal starts with the player's containers, which an add reaches last, then goes on to
    // the base storage and the VIP storage. Of the 12 wood it takes 2 + 1, then 4, and the
    // remaining 5 out of 9, which leaves 4.
    Storage::TryRemoveItem(KeyOf("wood"), 12, counts, "build", StorageType::All);
    EXPECT_EQ(counts, (std::map<StorageType, int>{
                          {StorageType::Player, 3}, {StorageType::BaseStorage, 4}, {StorageType::VipStorage, 5}}));
    EXPECT_EQ(Places(), " |  | wood:4");
}

TEST_F(PlayerStorageTest, ACurrencyItemRunsItsOwnAddAndIsNeverStored) {
    int runs = 0;
    // An item of amount 7 that brings its own add action. The action captures the item and counts
    // through a reference, so both the item and the counter must outlive the add.
    class Paying : public Testing::TestBackpackItem {
    public:
        explicit Paying(int& runs) : TestBackpackItem("currency_test", 7), runs_(runs) {}
        // TryAddItem runs this action with the placement text instead of looking for a slot.
        AddItemAction CustomAddItemAction() const override {
            return [this](const std::string& placement) {
                EXPECT_EQ(placement, "reward");
                ++runs_;
            };
        }

    private:
        int& runs_;
    };
    auto paying = std::make_shared<Paying>(runs);
    int notAdded = -1;
    Storage::Items added;
    // The caller sees a full success, with nothing left over and the same object in the added
    // list, although no slot, event or report comes of it.
    EXPECT_TRUE(Storage::TryAddItem(paying, notAdded, added, StorageType::Player, "reward"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(notAdded, 0);
    EXPECT_EQ(added, Storage::Items{paying});
    EXPECT_EQ(Places(), " |  | ");
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(ResourceAnalytics().empty());
}

TEST_F(PlayerStorageTest, AnObjectTheStorageHoldsIsAddedAsAFreshCopy) {
    FillStorages("vest", "kit:2");
    const ItemPtr vest = PocketItem(0);
    // The pockets already hold this very object. Stored again as it is, one object would sit in
    // two slots, and a change of its amount in one would change the other.
    EXPECT_TRUE(Storage::TryAddItem(vest, StorageType::Player));
    EXPECT_TRUE(Storage::TryAddItem(vest, StorageType::BaseStorage));
    // This call copies as well and does not move: the base storage keeps its kit:2 while the
    // pockets gain one.
    EXPECT_TRUE(Storage::TryAddItemToPocket(Storage::StorageBackpack()->AllSaveItems()[0].BackpackItem(), false));
    EXPECT_EQ(Places(), "vest:1 vest:1 kit:2 | kit:2 vest:1 | ");
    // Compares addresses over all places, because equal rows cannot tell a copy from a shared
    // object.
    std::vector<const Inventory::IBackpackItem*> seen;
    for (const auto& backpack : Storage::AllStorages())
        for (const ItemPtr& item : backpack->StackedBackpackItemsNonCached()) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), item.get()), 0) << "an object in two slots";
            seen.push_back(item.get());
        }
}

TEST_F(PlayerStorageTest, ContainersAreConnectedByTypeIntoBackpacksAndInOrderOfConnectionIntoAllStorages) {
    auto bag = std::make_shared<PlayerSaveBackpack>(BackpackInfo(3, false), BackpackType::BackpackContainer,
                                                    StorageType::Player);
    auto extra =
        std::make_shared<PlayerSaveBackpack>(BackpackInfo(2, false), BackpackType::ExtraBag, StorageType::Player);
    // Kept as a reference and read again after later calls, so connecting and disconnecting have
    // to change this same list rather than replace it.
    const Storage::Backpacks& live = Storage::GetBackpacks();
    Storage::ConnectContainer(bag);
    // The false argument holds back the count event. As the repeated connect raises none either,
    // three calls leave a single count.
    Storage::ConnectContainer(extra, false);
    Storage::ConnectContainer(bag);  // already connected: ignored
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"count"});
    const auto pockets = Storage::PocketBackpack();
    // The extra bag stands before the bag although it was connected later, since this list is
    // ordered by container type.
    EXPECT_EQ(live, (Storage::Backpacks{pockets, extra, bag})) << "the live list";
    EXPECT_EQ(Storage::AllStorages(),
              (Storage::Backpacks{pockets, bag, extra, Storage::StorageBackpack(), Storage::VipStorageBackpack()}));
    // The answer follows the order of the types asked for, not the order of the live list.
    EXPECT_EQ(Storage::GetBackpacks({BackpackType::BackpackContainer, BackpackType::Pocket}),
              (Storage::Backpacks{bag, pockets}));
    // Returns the player's containers except those of the given type.
    EXPECT_EQ(Storage::GetBackpacksInstead(BackpackType::BackpackContainer), (Storage::Backpacks{pockets, extra}));

    // The list add and the global index follow `backpacks`; the removal by
    // key follows `allStorages`.
    FillStorages("vest vest vest vest");
    // The full pockets take nothing, so kit:7 goes to the extra bag, next in the live list, and
    // fills its two slots with 5 and 2.
    ASSERT_TRUE(Storage::TryAddItem(Item("kit:7"), StorageType::Player));
    EXPECT_EQ(Describe(*extra), "kit:5 kit:2");
    // The index counts slots across the live list: 0 to 3 are the pockets, 4 and 5 the extra bag,
    // 6 to 8 the bag. Index 7 is therefore the bag's second slot.
    ASSERT_TRUE(Storage::TryReplaceItem(Item("wood:2"), 7, StorageType::Player));
    EXPECT_EQ(Describe(*bag), "_ wood:2");
    Fill(*bag, "kit:3");
    // Three of the 4 kits come from the bag and the last one from the extra bag's stack of 2,
    // which keeps 1.
    Storage::TryRemoveItem(KeyOf("kit"), 4, "", StorageType::Player);
    EXPECT_EQ(Describe(*bag), "wood:2") << "the bag was connected first";
    EXPECT_EQ(Describe(*extra), "kit:5 kit:1");

    Storage::DisconnectContainer(bag);
    EXPECT_EQ(live, (Storage::Backpacks{pockets, extra}));
    EXPECT_EQ(Storage::AllStorages().size(), 4u);
    // Drops the event of the first disconnect, so the check below sees only what the silent one
    // raises.
    TakeEvents();
    Storage::DisconnectContainer(extra, false);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PlayerStorageTest, TheSlotCountsSumThePlayersContainersAndSaturate) {
    // Two of the four pocket slots are used and the gap between them counts as free. The vest in
    // the base storage has no part in these counts.
    FillStorages("vest _ kit:2", "vest");
    int max = -1;
    int occupied = -1;
    Storage::GetSlotsCount(max, occupied);
    EXPECT_EQ(max, 4);
    EXPECT_EQ(occupied, 2);
    EXPECT_EQ(Storage::FreeSlotsCount(), 2);
    EXPECT_EQ(Storage::BackpacksSlotsMaxCount(), 4);
    EXPECT_TRUE(Storage::HasFreeSlots());
    EXPECT_TRUE(Storage::HasFreeSlots(true));

    // A container that starts with no slots and may grow. Each KeepItem call takes a slot of its
    // own, even for wood that would stack, so it adds 2 to both counts: 4 + 2 = 6 slots, 2 + 2 = 4
    // occupied.
    auto growing =
        std::make_shared<PlayerSaveBackpack>(BackpackInfo(0, true), BackpackType::ExtraBag, StorageType::Player);
    growing->KeepItem(Item("wood:1"));
    growing->KeepItem(Item("wood:1"));
    Storage::ConnectContainer(growing);
    // A growing container sets no bound on free slots, so the sum with the pockets' 2 has to stop
    // at the largest int. A plain addition past it would be signed overflow, which is undefined.
    EXPECT_EQ(Storage::FreeSlotsCount(), std::numeric_limits<int>::max());
    Storage::GetSlotsCount(max, occupied);
    EXPECT_EQ(max, 6);
    EXPECT_EQ(occupied, 4);

    Storage::Initialize();
    FillStorages("vest vest vest vest", "vest vest vest vest vest");
    EXPECT_FALSE(Storage::HasFreeSlots());
    // The VIP storage still has five free slots here, so the true argument does not take it into
    // account.
    EXPECT_FALSE(Storage::HasFreeSlots(true));
}

TEST_F(PlayerStorageTest, HasItemsAddsUpTheEntriesOfOneKey) {
    // Entries that pass one by one may fail together: with wood:3 two needs of 2 ask for 4. Over
    // All there are 3 + 4 = 7 wood, enough for 4 but not for 8. An empty list of needs is met.
    FillStorages("wood:3 kit:1", "wood:4");
    struct Case {
        std::vector<Inventory::ItemData> needs;
        StorageType mask;
        bool has;
    } cases[] = {
        {{Need("wood", 3)}, StorageType::Player, true},
        {{Need("wood", 2), Need("wood", 2)}, StorageType::Player, false},
        {{Need("wood", 2), Need("kit", 1), Need("wood", 1)}, StorageType::Player, true},
        {{Need("wood", 2), Need("wood", 2)}, StorageType::All, true},
        {{Need("wood", 4), Need("wood", 4)}, StorageType::All, false},
        {{Need("scrap", 1)}, StorageType::All, false},
        {{}, StorageType::Player, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Storage::HasItems(c.needs, c.mask), c.has);
}

TEST_F(PlayerStorageTest, TheRepackMergesStacksAndKeepsWhatNoLongerFits) {
    FillStorages("wood:3 _ vest wood:4");
    Storage::CombineItems();
    EXPECT_EQ(Places(), "wood:7 vest:1 |  | ");
    Storage::PocketBackpack()->ClearItems();
    // The next row needs five slots and the pockets have four, so they grow for the filling.
    // Shrinking them afterwards leaves the container holding more than its limit.
    Storage::PocketBackpack()->Resize(8);
    Fill(*Storage::PocketBackpack(), "wood:8 vest wood:8 vest kit:1");
    Storage::PocketBackpack()->Resize(4);
    // The 16 wood become 10 and 6, which still takes two slots, so five entries stay in a
    // container of four. The re-pack keeps them all instead of dropping the last.
    Storage::CombineItems();
    EXPECT_EQ(Places(), "wood:10 vest:1 wood:6 vest:1 kit:1 |  | ");
    EXPECT_TRUE(TakeEvents().empty()) << "the re-pack raises nothing";
}

TEST_F(PlayerStorageTest, DestroyingByKeysDestroysTheObjectsItTookWhole) {
    // Writes down key and amount at destruction. An entry such as a:0 tells which key was
    // destroyed and that its pieces had already been taken.
    class Counted : public Testing::TestBackpackItem {
    public:
        Counted(std::string key, int amount, std::vector<std::string>& destroyed)
            : TestBackpackItem(std::move(key), amount), destroyed_(destroyed) {}
        void OnDestroy() override { destroyed_.push_back(Key() + ":" + std::to_string(Amount())); }

    private:
        std::vector<std::string>& destroyed_;
    };
    std::vector<std::string> destroyed;
    auto pocket = Storage::PocketBackpack();
    // Added without the stack check, so the key a lies in two separate objects of 2 pieces each,
    // with b between them.
    for (auto item : {std::make_shared<Counted>("a", 2, destroyed), std::make_shared<Counted>("b", 3, destroyed),
                      std::make_shared<Counted>("a", 2, destroyed)})
        pocket->TryAddItemWithoutStackableCheck(item);
    // Taking 3 of a empties one object and leaves 1 piece in the other, while b goes from 3 to 2.
    // The events show that the needs are worked through from the last to the first.
    Storage::DestroyItemsByKeys({Inventory::ItemData("a", 3, Inventory::BackpackItemType::None, false, ""),
                                 Inventory::ItemData("b", 1, Inventory::BackpackItemType::None, false, "")},
                                "craft_item", StorageType::Player, RemoveType::Craft);
    EXPECT_EQ(destroyed, std::vector<std::string>{"a:0"}) << "the emptied stack only, not the one left with 1";
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"remove b 1 Craft", "changed", "remove a 3 Craft", "changed"}));
    EXPECT_EQ(pocket->GetAmount("a"), 1);
    EXPECT_EQ(pocket->GetAmount("b"), 2);

    // The single-item removal destroys only an item taken whole.
    destroyed.clear();
    const ItemPtr b = pocket->AllSaveItems()[1].BackpackItem();
    // Both calls ask for destruction. Taking 1 of the 2 pieces leaves the object in its slot; -1
    // then takes all that is left, and only that destroys it.
    Storage::TryRemoveItem(b, 1, true);
    EXPECT_TRUE(destroyed.empty());
    Storage::TryRemoveItem(b, -1, true);
    EXPECT_EQ(destroyed, std::vector<std::string>{"b:0"});
}

TEST_F(PlayerStorageTest, RoomForACraftedItemIsAFreeSlotANotFullStackOrASlotItsIngredientsEmpty) {
    class Crafted : public Crafting::ICraftedItem {
    public:
        std::string Key() const override { return KeyOf("kit"); }
    } crafted;
    // A stack of kit:4 has room for one more and kit:5 has none. In the fourth case the vest used
    // up frees its slot, and the wood the pockets lack does not matter, since the question is only
    // about room. In the fifth, 2 of wood:3 leave 1 piece that still holds its slot.
    struct Case {
        const char* pockets;
        std::vector<Inventory::ItemData> ingredients;
        bool hasRoom;
    } cases[] = {
        {"vest vest vest", {}, true},
        {"vest vest vest kit:4", {}, true},
        {"vest vest vest kit:5", {}, false},
        {"vest vest vest kit:5", {Need("wood", 2), Need("vest", 1)}, true},
        {"vest vest wood:3 kit:5", {Need("wood", 2)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pockets);
        Storage::Initialize();
        FillStorages(c.pockets);
        // The ingredients are stored per key outside the facade, so Initialize is not relied on to
        // reset them and each case sets its own list, even an empty one.
        Crafting::CraftSettings::SetIngredients(KeyOf("kit"), c.ingredients);
        EXPECT_EQ(Storage::HasSlotsToCraft(crafted), c.hasRoom);
    }
}

TEST_F(PlayerStorageTest, ABagMayBeEquippedOrTakenOffWhenItsContentsFitTheOtherContainers) {
    using Character::Inventory::BackpackContainerItem;
    std::shared_ptr<BackpackContainerItem> worn;
    auto bag = [] { return std::dynamic_pointer_cast<BackpackContainerItem>(Item("bag")); };
    // A bag has three slots: an empty new one takes the worn bag's three vests, one with a kit in
    // it does not. Taking off has no new bag to help, so the contents must fit the pockets. For
    // canBeSaved a slot must remain after that: one vest plus two items fill three of four slots,
    // two vests plus two items fill all four. In the last case both wood:5 stacks grow to 10 and
    // need no slot.
    struct Case {
        const char* what;
        const char* pockets;
        const char* wornBag;  // none: no bag worn
        const char* newBag;
        bool canEquip;
        bool canTakeOff;
        bool canBeSaved;
    } cases[] = {
        {"no bag worn", "vest vest vest vest", nullptr, "", true, true, false},
        {"the worn bag's items fit the pockets and the new bag", "vest vest vest vest", "vest vest vest", "", true,
         false, false},
        {"they do not fit", "vest vest vest vest", "vest vest vest", "kit:1", false, false, false},
        {"the worn bag fits the pockets with a slot to spare", "vest", "vest wood:5", "", true, true, true},
        {"the worn bag fits the pockets exactly", "vest vest", "vest wood:5", "", true, true, false},
        {"stacks merge into the pockets' stacks", "vest vest wood:5 wood:5", "wood:5 wood:5", "", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store: the last case's equip wrote the containers and the
        // equipment.
        Persistence::CustomPrefs::DeleteAll();
        // Has to follow the wipe, as does the dresser's start below; otherwise they could load the
        // containers and the worn bag of the case before.
        Storage::Initialize();
        Combat::EquipmentDresser::Initialize();
        FillStorages(c.pockets);
        worn = nullptr;
        if (c.wornBag) {
            worn = bag();
            ItemPtr previous;
            Combat::EquipmentType type = Combat::EquipmentType::None;
            // An assert, because with no bag worn the rest of the case would check another
            // situation. The bag is still empty at this point and gets its contents afterwards.
            ASSERT_TRUE(Combat::EquipmentDresser::TryEquipItem(worn, previous, type,
                                                               Persistence::ItemSourceType::Backpack, false, false));
            Fill(*worn->SimpleBackpack(), c.wornBag);
        }
        auto next = bag();
        Fill(*next->SimpleBackpack(), c.newBag);
        // Only asks the question: the new bag is not put on, so the worn one is still in place for
        // the checks below.
        EXPECT_EQ(next->CanBeEquippable(), c.canEquip);
        // The last two columns are about taking a bag off, so the values of the first case for
        // them are not compared.
        if (!worn) continue;
        // Starts at the opposite of the expected value, so the check passes only if the call
        // writes the result.
        bool canBeSaved = !c.canBeSaved;
        EXPECT_EQ(worn->CanBeUnEquippable(canBeSaved), c.canTakeOff);
        EXPECT_EQ(canBeSaved, c.canBeSaved);
    }
}

TEST_F(PlayerStorageTest, ArmourClothesAndWeaponsAlwaysComeOffAndFitWhenAPlayerContainerHasAFreeSlot) {
    // One free pocket slot in the first round, none in the second. Taking these items off is
    // allowed both times, and only canBeSaved follows the free slot.
    for (const char* pockets : {"vest vest vest", "vest vest vest vest"}) {
        Storage::Initialize();
        FillStorages(pockets, "");
        const bool hasRoom = std::string(pockets) == "vest vest vest";
        for (const char* name : {"vest", "hat", "glasses", "pistol"}) {
            SCOPED_TRACE(std::string(name) + " with pockets " + pockets);
            // The cast gives null for an item without this interface, and the assert then stops
            // the test before the pointer is used.
            const auto equippable = std::dynamic_pointer_cast<Inventory::IEquippableItem>(Item(name));
            ASSERT_NE(equippable, nullptr);
            bool canBeSaved = !hasRoom;
            EXPECT_TRUE(equippable->CanBeUnEquippable(canBeSaved));
            EXPECT_EQ(canBeSaved, hasRoom);
        }
    }
}

}  // namespace
