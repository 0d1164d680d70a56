// The equipment's slot groups and the dresser over the player's storage:
// equipping and replacing in single and multi-slot groups, blocked slots,
// the clone that is worn, equip conditions, the saved keys through the store
// and a reopen, the undress at death, the inbox for what does not fit, the
// clamped remote slot count, and an equip that survives a crash.
#include "combat/equipment_dresser.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/equipped_info.hpp"
#include "core/architecture/game_extensions.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "inventory/model/i_in_box.hpp"
#include "inventory/player_storage_fixture.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace Testing {
namespace {

using Combat::EquipmentDresser;
using Combat::EquipmentType;
using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

// Each call makes a new object, so two items can share a key without being the same item. The
// group tests rely on this to tell a match by key from a match by object.
ItemPtr Make(EquipmentType type, const std::string& key) { return std::make_shared<EquippableTestItem>(type, key, 1); }

// ---- The groups ----

TEST(EquippedInfoTest, SingleAndMultiSlotGroupsFollowTheirTable) {
    const ItemPtr a = Make(EquipmentType::Weapon, "a");
    const ItemPtr b = Make(EquipmentType::Weapon, "b");
    const ItemPtr c = Make(EquipmentType::Weapon, "c");
    const ItemPtr sameKeyAsA = Make(EquipmentType::Weapon, "a");

    Combat::SimpleEquippedInfo single;
    EXPECT_FALSE(single.IsFull());
    EXPECT_FALSE(single.GetSaveData().has_value()) << "an empty single slot saves nothing";
    EXPECT_EQ(single.GetSlotsIndexes(), std::vector<int>{0}) << "even when empty";
    single.Equip(a);
    EXPECT_TRUE(single.IsFull());
    EXPECT_TRUE(single.UnEquip(sameKeyAsA)) << "a single slot takes off by key";
    EXPECT_EQ(single.GetCurrentItem(), nullptr);

    // The blocks are set before the equips, and the results are read after the last equip.
    struct Case {
        const char* name;
        int slots;
        std::vector<int> blocked;
        std::vector<ItemPtr> equipped;
        std::vector<int> indexes;  // occupied after the equips
        bool full;
        // Asks whether the group has any usable slot, not whether one is free. Two items in two
        // slots give full and canEquip both true, which leaves room for a replacement; with both
        // slots blocked canEquip is false.
        bool canEquip;
    };
    // With slot 0 of three blocked, a lands in 1 and b in 2. The group then counts as full,
    // because a blocked slot is not a free one.
    const Case cases[] = {
        {"three slots, two items", 3, {}, {a, b}, {0, 1}, false, true},
        {"the same object twice fills one slot", 3, {}, {a, a}, {0}, false, true},
        {"a blocked slot is skipped", 3, {0}, {a, b}, {1, 2}, true, true},
        {"only the blocked slot free: full", 3, {2}, {a, b}, {0, 1}, true, true},
        {"no slot left: the third is not taken", 2, {}, {a, b, c}, {0, 1}, true, true},
        {"every slot blocked: nothing to equip", 2, {0, 1}, {a}, {}, true, false},
        {"no slots at all", 0, {}, {a}, {}, true, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Combat::MultipleEquippedInfo group(t.slots);
        for (int index : t.blocked) group.Block(index, true);
        for (const ItemPtr& item : t.equipped) group.Equip(item);
        EXPECT_EQ(group.GetSlotsIndexes(), t.indexes);
        EXPECT_EQ(group.IsFull(), t.full);
        EXPECT_EQ(group.CanEquip(a), t.canEquip);
        // A multi-slot group gives save data even when it holds nothing: an empty list, where an
        // empty single slot gives no value at all. That is why the result can be dereferenced in
        // each case.
        EXPECT_EQ(group.GetSaveData()->size(), t.indexes.size());
    }

    Combat::MultipleEquippedInfo group(2);
    group.Equip(a);
    EXPECT_FALSE(group.UnEquip(sameKeyAsA)) << "a multi-slot group takes off only the same object";
    EXPECT_TRUE(group.UnEquip(a));
    group.Block(1, true);
    group.EquipAtIndex(b, 1);
    EXPECT_EQ(group.GetItem(1), b) << "an index equip also fills a blocked slot";
    // The group has slots 0 and 1, so index 7 is ignored: the call adds no slot, and reading that
    // index gives null.
    group.EquipAtIndex(c, 7);
    EXPECT_EQ(group.GetItem(7), nullptr) << "an index that is no slot";
    EXPECT_FALSE(group.HasItemAtIndex(-1));
}

// ---- The dresser ----

class EquipmentDresserTest : public PlayerStorageTest {
protected:
    // The tests change craftWeaponsCount alone and the regular count stays at 1. A count of 3
    // gives three slots, so the regular one is not added to it.
    static void SetWeaponSlots(int count) {
        ChangeRemoteConfig([count](NuvoKit::NuvoKitGameConfig& config) {
            config.weapons_slots_remote_info =
                R"({"regularWeaponsCount":1,"craftWeaponsCount":)" + std::to_string(count) + "}";
        });
    }
    // Pass remove as false for an item that was never put into a storage. With add true, a
    // replaced item goes back to the player. The type that TryEquipItem reports is dropped here.
    static bool Equip(const ItemPtr& item, ItemPtr& previous, bool remove = true, bool add = true) {
        EquipmentType type = EquipmentType::None;
        return EquipmentDresser::TryEquipItem(item, previous, type, Persistence::ItemSourceType::Craft, remove, add);
    }
    // Crafted matters when a weapon is replaced: one without the mark does not come back to the
    // pockets.
    static ItemPtr Crafted(const std::string& name) {
        ItemPtr item = Item(name);
        item->SetCrafted();
        return item;
    }
    // The weapon slots: the key's short name or "-", "x" for blocked.
    static std::string WeaponSlots() {
        std::string text;
        for (int index = 0; index < EquipmentDresser::WeaponSlotsCount(); ++index) {
            bool blocked = false;
            const ItemPtr item = EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, index, blocked);
            // The item is tested before the block, so a blocked slot that holds a weapon shows the
            // weapon's name and "x" stands for a blocked slot that is empty.
            text += (index > 0 ? " " : "") + (item ? NameOf(item->Key()) : std::string(blocked ? "x" : "-"));
        }
        return text;
    }
};

TEST_F(EquipmentDresserTest, TheEquipTakesTheItemOutOfTheContainersAndWearsACopy) {
    SetWeaponSlots(2);
    FillStorages("pistol hat");
    const ItemPtr pistol = PocketItem(0);
    pistol->SetCrafted();
    std::vector<std::string> heard;
    auto on = EquipmentDresser::OnEquipped().Subscribe([&](const ItemPtr& item) { heard.push_back(item->Key()); });
    ItemPtr previous;
    ASSERT_TRUE(Equip(pistol, previous));
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"weapon_pistol"});
    const ItemPtr worn = EquipmentDresser::GetEquippedItem(EquipmentType::Weapon);
    ASSERT_NE(worn, nullptr);
    EXPECT_NE(worn, pistol) << "the equipment wears a clone";
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "hat:1") << "the item left the pockets whole";
    // The original and the worn clone share a key, but the weapon group compares objects. To take
    // a weapon off, a caller has to fetch the worn object from the dresser first, as the next
    // check does.
    EXPECT_FALSE(EquipmentDresser::UnEquipItem(pistol)) << "a weapon slot takes off only its own object";
    EXPECT_TRUE(EquipmentDresser::UnEquipItem(worn));
    // Not equippable: refused with nothing changed.
    EXPECT_FALSE(Equip(Item("wood"), previous));
    EXPECT_FALSE(Equip(nullptr, previous));
}

// Every case equips three pistols. The first two take the lowest free slots, and the third either
// finds a free slot or has to replace the weapon in slot 0.
TEST_F(EquipmentDresserTest, FullAndBlockedWeaponSlotsReplaceTheLowestAndReturnOnlyCraftedWeapons) {
    struct Case {
        const char* name;
        int slots;
        std::vector<int> blocked;
        bool oldCrafted;
        std::string slotsAfter;
        bool replaced;
        std::string pocketsAfter;
    };
    const Case cases[] = {
        {"free slots: nothing replaced", 3, {}, true, "pistol pistol pistol", false, ""},
        {"full: the lowest is replaced and comes back", 2, {}, true, "pistol pistol", true, "pistol:1"},
        {"only the blocked VIP slot free: counts as full", 3, {2}, true, "pistol pistol x", true, "pistol:1"},
        {"a replaced weapon that is not crafted is not returned", 2, {}, false, "pistol pistol", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dresser and the storage are static, so each case is torn down and set up again;
        // otherwise the weapons and blocks of one case would still be there in the next.
        TearDown();
        SetUp();
        SetWeaponSlots(c.slots);
        for (int index : c.blocked) EquipmentDresser::BlockWeaponEquipItem(index, true);
        ItemPtr previous;
        ItemPtr first = Item("pistol");
        if (c.oldCrafted) first->SetCrafted();
        // This pistol ends up in slot 0 and is the one replaced later, so its crafted mark decides
        // whether anything comes back.
        ASSERT_TRUE(Equip(first, previous, false, true));
        ASSERT_TRUE(Equip(Crafted("pistol"), previous, false, true));
        bool blocked = false;
        // Read after two equips and before the third, to hold the clone that sits in slot 0 at
        // that moment. The later comparison is by object, as all the pistols have the same key.
        const ItemPtr lowest = EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, 0, blocked);
        ASSERT_TRUE(Equip(Crafted("pistol"), previous, false, true));
        EXPECT_EQ(WeaponSlots(), c.slotsAfter);
        EXPECT_EQ(previous != nullptr, c.replaced);
        if (c.replaced) {
            EXPECT_NE(EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, 0, blocked), lowest)
                << "the new weapon lands in the emptied lowest slot";
        }
        // The pistols are equipped with remove false and never lay in the pockets, so a pistol
        // found there can only be the replaced one coming back.
        EXPECT_EQ(Describe(*Storage::PocketBackpack()), c.pocketsAfter);
    }
}

TEST_F(EquipmentDresserTest, WithoutWeaponSlotsEveryWeaponEquipFailsAndTheGroupIsFull) {
    SetWeaponSlots(0);
    ItemPtr previous;
    EXPECT_FALSE(Equip(Crafted("pistol"), previous));
    // A weapon group with no slots exists and has nothing free, so it is full. Armor has no group
    // here, and the answer for that is false.
    EXPECT_TRUE(EquipmentDresser::IsFull(EquipmentType::Weapon));
    EXPECT_FALSE(EquipmentDresser::IsFull(EquipmentType::Armor)) << "a missing group is not full";
}

TEST_F(EquipmentDresserTest, AConditionRefusesWithNothingChangedAndAReplacedSinglePieceComesBack) {
    FillStorages("hat hat");
    const ItemPtr first = PocketItem(0);
    const ItemPtr second = PocketItem(1);
    bool allowed = false;
    // The condition is called at each equip and reads allowed by reference, so changing the
    // variable is enough to let the item through. If the second condition for this key took over,
    // the first equip would not be refused.
    EquipmentDresser::AddEquipItemCondition("clothes_helmet", [&] { return allowed; });
    EquipmentDresser::AddEquipItemCondition("clothes_helmet", [] { return true; });  // ignored
    ItemPtr previous;
    EXPECT_FALSE(Equip(first, previous));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "hat:1 hat:1") << "refused before anything moved";
    allowed = true;
    ASSERT_TRUE(Equip(first, previous));
    ASSERT_TRUE(Equip(second, previous));
    ASSERT_NE(previous, nullptr) << "the replaced piece's copy is handed back";
    // Two hats at the start: the first equip takes one out, the second takes out the other and
    // puts the first back, which leaves one.
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "hat:1") << "and the piece itself returns to the pockets";
    // Conditions are held statically by key, and this one refers to a local variable, so it has to
    // go before the test returns.
    EquipmentDresser::RemoveEquipItemCondition("clothes_helmet");
    EquipmentDresser::Initialize();
}

class FakeInBox : public Inventory::IInBox {
public:
    // Records key, amount and placement as one text, such as "clothes_helmet:1 equip_item", so the
    // test can compare the whole call at once.
    void AddItem(const std::shared_ptr<Inventory::IBackpackItem>& item, const std::string& placement) override {
        added.push_back(item->Key() + ":" + std::to_string(item->Amount()) + " " + placement);
    }
    std::vector<std::string> added;
};

TEST_F(EquipmentDresserTest, AReplacedItemThatDoesNotFitGoesToTheInbox) {
    FakeInBox inBox;
    Engine::DI::DiContainer container;
    container.Bind<Inventory::IInBox>().FromInstance(&inBox);
    // The dresser is given no inbox directly; it gets one through the application container, so
    // the fake must be bound there before the equip that needs it.
    Core::GameExtensions::SetApplicationContainer(&container);
    ItemPtr previous;
    // Puts on the hat that is replaced later, while the pockets are still empty. The wood then
    // fills them, so the replaced hat finds no place.
    ASSERT_TRUE(Equip(Item("hat"), previous, false, true));
    FillStorages("wood:10 wood:10 wood:10 wood:10");
    ClearLogs();
    ASSERT_TRUE(Equip(Item("hat"), previous, false, true));
    EXPECT_EQ(inBox.added, std::vector<std::string>{"clothes_helmet:1 equip_item"});
    EXPECT_EQ(CountLogsContaining("sent to the inbox"), 1);
    // The container and the fake are locals, so the global pointer is cleared before they go out
    // of scope.
    Core::GameExtensions::SetApplicationContainer(nullptr);
}

TEST_F(EquipmentDresserTest, TheRemoteWeaponSlotCountIsClampedWithOneError) {
    // The pairs are the remote value and the count expected from it: -3 is raised to 0, 99 is cut
    // to 16, and 3 is within the range and logs no error.
    for (const auto& [remote, expected] : std::vector<std::pair<int, int>>{{-3, 0}, {99, 16}, {3, 3}}) {
        SCOPED_TRACE(remote);
        TearDown();
        SetUp();
        SetWeaponSlots(remote);
        // Cleared after the config change, so the count below covers just what reading the slot
        // count logs.
        ClearLogs();
        EXPECT_EQ(EquipmentDresser::WeaponSlotsCount(), expected);
        EXPECT_EQ(CountLogsContaining("Weapon slot count craftWeaponsCount"), remote == expected ? 0 : 1);
    }
}

TEST_F(EquipmentDresserTest, TheSavedKeysBringTheSlotsBackAfterAReopen) {
    SetWeaponSlots(3);
    ItemPtr previous;
    const ItemPtr glasses = Item("glasses");
    ASSERT_TRUE(Equip(Crafted("pistol"), previous, false));
    ASSERT_TRUE(Equip(Crafted("pistol"), previous, false));
    ASSERT_TRUE(Equip(Item("hat"), previous, false));
    ASSERT_TRUE(Equip(glasses, previous, false));
    // The first weapon comes off, the VIP slot (2) is blocked: the saved
    // indexes are 1 for the weapons, and the slot comes back blocked.
    bool blocked = false;
    // Slot 0 is emptied and the second pistol does not move down, so the weapons save index 1. The
    // worn object is fetched first, because the weapon group takes off by object.
    ASSERT_TRUE(
        EquipmentDresser::UnEquipItem(EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, 0, blocked)));
    EquipmentDresser::BlockWeaponEquipItem(2, true);
    // The test has not called Save, so the equips, the unequip and the block must have written the
    // savings themselves.
    const auto indexes = Persistence::SaveManager::StorageSavings().EquipmentSlotIndexesSavedData();
    std::vector<std::string> written;
    for (const auto& entry : indexes.equipmentSlotIndexesByTypes) {
        std::string line = std::to_string(static_cast<int>(entry.equipmentType)) + ":";
        for (int index : entry.indexes) line += std::to_string(index);
        written.push_back(line);
    }
    // The digits after the colon are slot indexes. The weapon group writes the slot it really
    // occupies, while empty single groups still write 0.
    EXPECT_EQ(written, (std::vector<std::string>{"10:0", "5:1", "1:0", "2:0", "4:0", "3:0", "12:0"}))
        << "the groups in their order, single slots always [0]";
    const auto records = Persistence::SaveManager::StorageSavings().EquippedItemsData();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_NE(records[0].itemJson.find("weapon_pistol"), std::string::npos);
    EXPECT_NE(records[1].itemJson.find("clothes_helmet"), std::string::npos);
    EXPECT_NE(records[2].itemJson.find("clothes_sunglasses"), std::string::npos);

    // A reopen: the groups are read again from the two keys.
    EquipmentDresser::Initialize();
    // Slot 0 was emptied, the second pistol keeps slot 1, and slot 2 is blocked. If items were
    // packed from the front on loading, the pistol would show up first.
    EXPECT_EQ(WeaponSlots(), "- pistol x") << "the weapon in its saved slot, the block kept by the group";
    EXPECT_EQ(EquipmentDresser::GetEquippedItem(EquipmentType::Hat)->Key(), "clothes_helmet");
    EXPECT_EQ(EquipmentDresser::GetAllEquippedItems(EquipmentType::Accessory).size(), 1u);
}

TEST_F(EquipmentDresserTest, UnreadableSavedEquipmentGivesNothingWithOneErrorAndKeepsTheEntries) {
    // Text that does not parse at all, unlike the second half of the test, where the list is
    // readable but the item's type is unknown.
    Persistence::CustomPrefs::SetString(Persistence::StorageSavings::EQUIPPED_ITEMS, "[not json");
    ClearLogs();
    EquipmentDresser::Initialize();
    EXPECT_TRUE(EquipmentDresser::GetAllEquippedItems().empty());
    EXPECT_EQ(CountLogsContaining("have error json info"), 1);

    Inventory::BackpackSavedObject stranger;
    stranger.itemTypeName = "No.Such.Item";
    stranger.itemJson = "{}";
    Persistence::SaveManager::StorageSavings().SetEquippedItemsData({stranger});
    ClearLogs();
    EquipmentDresser::Initialize();
    EXPECT_EQ(CountLogsContaining("The equipment keeps 1 saved item"), 1);
    // No item is equipped, yet the save must still write the record it could not turn into an
    // item. Writing just the live equipment would erase it.
    EquipmentDresser::Save();
    const auto records = Persistence::SaveManager::StorageSavings().EquippedItemsData();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].itemTypeName, "No.Such.Item") << "written back as it was saved";
}

TEST_F(EquipmentDresserTest, AtDeathEverythingButTheAccessoriesComesOff) {
    SetWeaponSlots(2);
    ItemPtr previous;
    for (const char* name : {"hat", "glasses", "vest"}) ASSERT_TRUE(Equip(Item(name), previous, false)) << name;
    ASSERT_TRUE(Equip(Crafted("pistol"), previous, false));
    std::vector<std::string> off;
    auto on =
        EquipmentDresser::OnUnEquipped().Subscribe([&](const ItemPtr& item) { off.push_back(NameOf(item->Key())); });
    EquipmentDresser::UndressOnLose();
    // Hat, glasses, vest and pistol were put on in that order, but the pistol comes off first: the
    // undress goes by the order of the groups, not of the equips.
    EXPECT_EQ(off, (std::vector<std::string>{"pistol", "hat", "vest"}));
    const auto left = EquipmentDresser::GetAllEquippedItems();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->Key(), "clothes_sunglasses");
}

// An equip, killed before and after the next flush: the item is found again
// in the containers or in the equipment, never lost.
TEST_F(EquipmentDresserTest, AnEquipKilledBeforeOrAfterTheFlushLosesNothing) {
    // The two rounds differ in whether the child flushes before it dies, so they show the state on
    // disk on both sides of that flush.
    for (const bool flushed : {false, true}) {
        SCOPED_TRACE(flushed ? "after the flush" : "before the flush");
        Testing::TempDir dir;
        const std::filesystem::path file = dir / "prefs.sqlite";
        // The child is a separate process and its memory is lost with it, so the two can share the
        // result through a real file alone.
        Engine::DevicePrefs::Open(file);
        Storage::Initialize();
        EquipmentDresser::Initialize();
        FillStorages("hat wood:2");
        Storage::Save();
        EquipmentDresser::Save();
        // Closed before the fork, because an open SQLite connection must not be carried into a
        // child process. Parent and child each open the file for themselves.
        Engine::DevicePrefs::Close();

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Engine::DevicePrefs::Open(file);
            Storage::Initialize();
            EquipmentDresser::Initialize();
            ItemPtr previous;
            EquipmentType type = EquipmentType::None;
            // The first pocket item is the hat. The child uses no test assertions: a failure there
            // shows up in the parent, through the exit status or the state found on disk.
            EquipmentDresser::TryEquipItem(Storage::PocketBackpack()->AllSaveItems().at(0).BackpackItem(), previous,
                                           type, Persistence::ItemSourceType::Backpack, true, true);
            if (flushed) Engine::DevicePrefs::Save();
            // SIGKILL cannot be caught, so no destructor or exit handler runs and nothing can be
            // flushed on the way out.
            std::raise(SIGKILL);
            // Reached just in case the signal did not end the process. The child must not return
            // into the test runner, and the parent would see a plain exit and fail its check.
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Makes sure that the child died by its own SIGKILL and not by an earlier crash, which
        // would leave the same file but prove nothing about the flush.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        Engine::DevicePrefs::Open(file);
        Storage::Initialize();
        EquipmentDresser::Initialize();
        const bool inPockets = Storage::GetAmount("clothes_helmet") == 1;
        const bool worn = EquipmentDresser::HasEquippedItem("clothes_helmet", EquipmentType::Hat);
        // The two flags must differ. Before the flush the hat is still in the pockets and not
        // worn; after it the hat is worn and gone from the pockets. Both changes therefore have to
        // reach the file together: one without the other would lose the hat or double it.
        EXPECT_NE(inPockets, worn) << "exactly one place holds it";
        EXPECT_EQ(worn, flushed);
        Engine::DevicePrefs::Close();
    }
}

}  // namespace
}  // namespace Testing
