// The equipment slots as the player storage uses them: equipping and taking
// off with their events, the worn bag's container connected, moved and
// disconnected, the saved equipment read again with the bag's content, and
// undressing at death.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/equipment_dresser.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "player_storage_fixture.hpp"

namespace {

using Character::Inventory::BackpackContainerItem;
using Combat::EquipmentDresser;
using Combat::EquipmentType;
using Inventory::StorageType;

// Keeps what the dresser announces as short strings, such as "on bag" and "off bag", so that a
// test can check which events came and in which order. The storage's own events are separate and
// are read with TakeEvents.
class WornBagTest : public Testing::PlayerStorageTest {
protected:
    // The base storage is ready before the dresser is initialized, and the subscriptions come
    // last, so anything raised during initialization is not recorded.
    void SetUp() override {
        PlayerStorageTest::SetUp();
        EquipmentDresser::Initialize();
        subscriptions_.push_back(EquipmentDresser::OnEquipped().Subscribe(
            [this](const ItemPtr& item) { dresser_.push_back("on " + NameOf(item->Key())); }));
        subscriptions_.push_back(EquipmentDresser::OnUnEquipped().Subscribe(
            [this](const ItemPtr& item) { dresser_.push_back("off " + NameOf(item->Key())); }));
    }
    // Both handlers capture this, so they are let go before the base fixture tears down; the
    // dresser's static events must not call into a test object that is gone.
    void TearDown() override {
        subscriptions_.clear();
        PlayerStorageTest::TearDown();
    }

    // Gives null when no backpack is equipped as well as when the equipped item is of another
    // class, because casting a null pointer gives null.
    static std::shared_ptr<BackpackContainerItem> Worn() {
        return std::dynamic_pointer_cast<BackpackContainerItem>(
            EquipmentDresser::GetEquippedItem(EquipmentType::Backpack));
    }
    static std::shared_ptr<BackpackContainerItem> Bag(const std::string& row = "") {
        auto bag = std::dynamic_pointer_cast<BackpackContainerItem>(Item("bag"));
        Fill(*bag->SimpleBackpack(), row);
        return bag;
    }
    // Fixes the arguments that the tests do not vary. The previous item is an output: the replaced
    // item, or null when the slot was free. The reported type is dropped.
    static bool Equip(const ItemPtr& item, ItemPtr& previous) {
        EquipmentType type = EquipmentType::None;
        return EquipmentDresser::TryEquipItem(item, previous, type, Persistence::ItemSourceType::Backpack, false,
                                              false);
    }
    // Hands over the list and leaves an empty one behind, so each check sees just the events since
    // the last call.
    std::vector<std::string> TakeDresserEvents() { return std::exchange(dresser_, {}); }

private:
    std::vector<std::string> dresser_;
    std::vector<Engine::Subscription> subscriptions_;
};

TEST_F(WornBagTest, PuttingOnABagConnectsItsContainerAndASecondBagTakesOverTheFirstOnesItems) {
    FillStorages("vest wood:4");
    const auto first = Bag();
    ItemPtr previous;
    ASSERT_TRUE(Equip(first, previous));
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(TakeDresserEvents(), std::vector<std::string>{"on bag"});
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"count"});
    // The equipment wears a copy, which shares the bag's container.
    ASSERT_NE(Worn(), nullptr);
    EXPECT_EQ(Worn()->SimpleBackpack(), first->SimpleBackpack());
    ASSERT_EQ(Storage::GetBackpacks().size(), 2u);
    // The pockets come first and the worn bag second; the next step relies on this order when the
    // pockets run out of room.
    EXPECT_EQ(Storage::GetBackpacks()[1], first->SimpleBackpack());

    // The pockets are full: the rest goes into the bag.
    ASSERT_TRUE(Storage::TryAddItem(Item("kit:12"), StorageType::Player));
    // A stack of kits holds 5 and the pockets have four places, two of them taken, so 12 kits
    // become 5 + 5 here and 2 in the bag.
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "vest:1 wood:4 kit:5 kit:5");
    EXPECT_EQ(Describe(*first->SimpleBackpack()), "kit:2");
    TakeEvents();

    // A second bag: the first one's items go into the pockets and the new
    // bag; the first bag comes off empty and is disconnected.
    const auto second = Bag("scrap:1");
    ASSERT_TRUE(second->CanBeEquippable());
    ASSERT_TRUE(Equip(second, previous));
    ASSERT_NE(std::dynamic_pointer_cast<BackpackContainerItem>(previous), nullptr);
    // The bag handed back still shares the first bag's container, so the variable first can show
    // below that it was emptied.
    EXPECT_EQ(std::dynamic_pointer_cast<BackpackContainerItem>(previous)->SimpleBackpack(), first->SimpleBackpack());
    EXPECT_EQ(TakeDresserEvents(), (std::vector<std::string>{"off bag", "on bag"}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"count", "count"}));
    EXPECT_TRUE(first->SimpleBackpack()->IsEmpty());
    EXPECT_EQ(Describe(*second->SimpleBackpack()), "kit:2") << "the new bag's own content is emptied first";
    EXPECT_EQ(Storage::GetBackpacks(), (Storage::Backpacks{Storage::PocketBackpack(), second->SimpleBackpack()}));
    // 5 + 5 in the pockets and 2 in the new bag: changing bags neither lost nor doubled a kit.
    EXPECT_EQ(Storage::GetAmount(KeyOf("kit")), 12);

    // Taking the bag off re-packs its items into the pockets where they fit;
    // what does not fit stays in the bag.
    ASSERT_TRUE(EquipmentDresser::UnEquipItem(second));
    // The dresser was given second itself, not the copy it wears, and still found the item to take
    // off.
    EXPECT_EQ(TakeDresserEvents(), std::vector<std::string>{"off bag"});
    EXPECT_EQ(Storage::GetBackpacks(), Storage::Backpacks{Storage::PocketBackpack()});
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "vest:1 wood:4 kit:5 kit:5");
    // The pockets are still full, so the 2 kits have nowhere to go and leave the storage together
    // with the bag.
    EXPECT_EQ(Describe(*second->SimpleBackpack()), "kit:2");
    EXPECT_FALSE(EquipmentDresser::UnEquipItem(second)) << "not equipped";
}

TEST_F(WornBagTest, TheSavedEquipmentIsReadAgainWithTheBagsContent) {
    const auto bag = Bag();
    ItemPtr previous;
    ASSERT_TRUE(Equip(bag, previous));
    ASSERT_TRUE(Equip(Item("vest"), previous));
    // The index counts on through the containers: the four pocket places are 0 to 3, so 4 is the
    // bag's first place.
    ASSERT_TRUE(Storage::TryReplaceItem(Item("kit:3"), 4, StorageType::Player));
    // An entry saved by a later version: kept and written back.
    const std::string rocket = R"({"itemTypeName":"Character.Inventory.BackpackRocketItem","itemJson":"{}"})";
    Storage::Save();
    EquipmentDresser::Save();
    const std::string saved = Persistence::CustomPrefs::GetString(Persistence::StorageSavings::EQUIPPED_ITEMS);
    ASSERT_EQ(saved.back(), ']');
    // The saved text is a JSON array. Its closing bracket is cut off and the entry is added after
    // a comma, which needs at least one entry before it; the bag and the vest provide that.
    Persistence::CustomPrefs::SetString(Persistence::StorageSavings::EQUIPPED_ITEMS,
                                        saved.substr(0, saved.size() - 1) + "," + rocket + "]");

    // The log counts below must cover the reload alone.
    ClearLogs();
    Storage::Initialize();
    EquipmentDresser::Initialize();
    EXPECT_EQ(CountLogsContaining("The equipment keeps 1 saved item"), 1);
    EXPECT_EQ(CountLogsContaining("BackpackRocketItem"), 1) << "the rebuild names what it could not make";
    const auto loaded =
        std::dynamic_pointer_cast<BackpackContainerItem>(EquipmentDresser::GetEquippedItem(EquipmentType::Backpack));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->backpackSaveKey, bag->backpackSaveKey);
    EXPECT_EQ(Describe(*loaded->SimpleBackpack()), "kit:3");
    EXPECT_EQ(Storage::GetBackpacks().size(), 2u) << "the worn bag's container is connected";
    EXPECT_EQ(Storage::GetAmount(KeyOf("kit")), 3);
    ASSERT_NE(EquipmentDresser::GetEquippedItem(EquipmentType::Armor), nullptr);
    EquipmentDresser::Save();
    // The entry is searched for as exact text, so writing it back with other spacing or key order
    // would fail here.
    EXPECT_NE(Persistence::CustomPrefs::GetString(Persistence::StorageSavings::EQUIPPED_ITEMS).find(rocket),
              std::string::npos);
}

TEST_F(WornBagTest, UndressingAtDeathTakesOffWhatDoesNotStayOn) {
    ItemPtr previous;
    ASSERT_TRUE(Equip(Item("vest"), previous));
    ASSERT_TRUE(Equip(Item("hat"), previous));
    ASSERT_TRUE(Equip(Item("glasses"), previous));  // an accessory stays on
    // Drops the three "on" events, so the two counted after undressing are those of the vest and
    // the hat.
    TakeDresserEvents();
    EquipmentDresser::UndressOnLose();
    const std::vector<std::string> events = TakeDresserEvents();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(EquipmentDresser::GetAllEquippedItems().size(), 1u);
    EXPECT_EQ(NameOf(EquipmentDresser::GetAllEquippedItems().at(0)->Key()), "glasses");
}

}  // namespace
