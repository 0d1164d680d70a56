// The saved slot form of every item kind: the class names and field order
// that the saves rely on, round trips, and slots that do not read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/backpack_clothes_item.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "fixtures/golden.hpp"
#include "inventory/currency/backpack_currency_item.hpp"
#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/items/backpack_collectable_item.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/items/backpack_gacha_chest_item.hpp"
#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/player_death_info.hpp"
#include "items_fixture.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "skills/spell_books/spell_book_item.hpp"

namespace {

using Inventory::BackpackSavedObject;
using Inventory::IBackpackItem;

// Works on the item stores that ItemsTest provides, from which Create makes items by key.
class ItemSlotsTest : public Testing::ItemsTest {
protected:
    // One item of every kind, each with saved values of its own.
    static std::vector<std::shared_ptr<IBackpackItem>> OneOfEachKind() {
        // The amounts differ from item to item, so values that end up in the wrong slot show.
        auto collectable = Create<TypesAndSettings::Item::BackpackCollectableItem>("collectable_wood", 12);
        auto currency = Create<Currency::BackpackCurrencyItem>("currency_bones", 30);
        auto weapon = Create<Weapons::Data::BackpackWeaponItem>("weapon_bat", 1, R"({"durability":0.5})", true);
        auto armor = Create<Character::Inventory::BackpackArmorItem>("armor_vest");
        // Taken off the item's own starting amount, so that the saved value differs from that of a
        // new vest.
        armor->SetCurrentArmorAmount(armor->CurrentArmorAmount() - 40);
        auto clothes =
            Create<Character::Inventory::BackpackClothesItem>("clothes_helmet", 1, R"({"durabilityPercent":0.75})");
        auto bag = Create<Character::Inventory::BackpackContainerItem>("backpack_big");
        // A fixed key keeps the saved text the same from run to run, which the golden comparison
        // needs.
        bag->backpackSaveKey = "DynamicKey_backpack_0123";
        auto kit = Create<Character::Inventory::BackpackFirstAidItem>("medicine_bandage", 3);
        kit->SetCrafted();
        auto chest = Create<Character::Inventory::BackpackGachaChestItem>("gacha_chest_resources", 2);
        auto book = Create<Game::Items::SpellBooks::SpellBookItem>("spell_book_fire_1");
        // The order matters: it is the order of the slots in the golden file, so a new kind
        // changes that file as well.
        return {collectable, currency, weapon, armor, clothes, bag, kit, chest, book};
    }
};

TEST_F(ItemSlotsTest, EveryKindIsSavedUnderItsClassNameAndReadsBackAsTheSameClassWithTheSameFields) {
    const std::vector<std::shared_ptr<IBackpackItem>> items = OneOfEachKind();
    std::vector<BackpackSavedObject> slots;
    for (const auto& item : items) {
        // A key missing from the stores stops the test here, before the item is used.
        ASSERT_NE(item, nullptr);
        slots.emplace_back(item);
    }
    slots.emplace_back();  // an empty slot keeps its place in the save
    Persistence::StorageSavings savings;
    // The golden check below reads the stored text itself, so renamed classes and moved fields
    // show up even if reading them back would still work.
    savings.SetBackpackItems("test_", slots);
    Testing::ExpectGolden("json/records/item_kind_slots.json",
                          Persistence::CustomPrefs::GetString(Persistence::StorageSavings::BackpackItemsKey("test_")));

    std::vector<BackpackSavedObject> loaded = savings.GetBackpackItems("test_");
    // The nine items and the empty slot. Asserted, since the loop below indexes by the items'
    // count.
    ASSERT_EQ(loaded.size(), items.size() + 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A loaded slot carries a class name and JSON text; this call builds the item from them.
        loaded[i].InitializeValueFromJson();
        const std::shared_ptr<IBackpackItem>& back = loaded[i].BackpackItem();
        ASSERT_NE(back, nullptr) << slots[i].itemTypeName;
        // typeid on the object gives its actual class, so a base or derived class would not pass.
        EXPECT_EQ(typeid(*back), typeid(*items[i])) << slots[i].itemTypeName;
        // Writes the JSON again from the rebuilt item. Without this the check below would compare
        // the loaded text and say nothing about the item's fields.
        loaded[i].PrepareJsonData();
        EXPECT_EQ(loaded[i].itemTypeName, slots[i].itemTypeName);
        EXPECT_EQ(loaded[i].itemJson, slots[i].itemJson);
    }
    loaded.back().InitializeValueFromJson();
    // The empty slot reads back as no item, and the log check below shows that this is not an
    // error.
    EXPECT_EQ(loaded.back().BackpackItem(), nullptr);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ItemSlotsTest, TheDeathRecordKeepsEachCarriedItemAsItsOwnClass) {
    Core::PlayerDeathInfo death;
    death.deathLevelKey = "farm";
    // Here the items sit directly in the record and not in slots, so the record's own JSON has to
    // name their classes.
    death.backpackItems = OneOfEachKind();
    const std::string json = Persistence::FyrnJson::ToJson(death, true);
    EXPECT_NE(json.find(R"("type":"Character.Inventory.BackpackArmorItem")"), std::string::npos);
    Core::PlayerDeathInfo back = Persistence::FyrnJson::GetFromJson(json, Core::PlayerDeathInfo{}, true);
    ASSERT_EQ(back.backpackItems.size(), death.backpackItems.size());
    for (std::size_t i = 0; i < back.backpackItems.size(); ++i) {
        ASSERT_NE(back.backpackItems[i], nullptr);
        EXPECT_EQ(typeid(*back.backpackItems[i]), typeid(*death.backpackItems[i]));
        // Wrapping both items in slots compares all their saved fields at once, as text.
        EXPECT_EQ(BackpackSavedObject(back.backpackItems[i]).itemJson,
                  BackpackSavedObject(death.backpackItems[i]).itemJson);
    }
    EXPECT_TRUE(Logs().empty());
}

// The last two cases name a real item class, so it is the text that fails: one JSON is cut off
// after "amount", the other has a string where a number belongs.
TEST_F(ItemSlotsTest, ASlotThatNamesNoItemClassOrDoesNotReadIsAnEmptySlotWithOneErrorLine) {
    struct Case {
        const char* what;
        const char* itemTypeName;
        const char* itemJson;
        const char* logged;  // nullptr: nothing is logged
    } cases[] = {
        {"empty slot", "", "", nullptr},
        {"unknown class", "Character.Inventory.BackpackRocketItem", R"({"key":"rocket"})", "BackpackRocketItem"},
        {"a record that is no item", "Inventory.ItemData", R"({"itemKey":"x"})", "Inventory.ItemData"},
        {"unreadable item", "Character.Inventory.BackpackArmorItem", R"({"key":"armor_vest","amount":)",
         " have error json info "},
        {"wrong kind of field", "Character.Inventory.BackpackArmorItem", R"({"key":"armor_vest","amount":"one"})",
         " have error json info "},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the counts below belong to this slot alone.
        ClearLogs();
        BackpackSavedObject slot;
        slot.itemTypeName = c.itemTypeName;
        slot.itemJson = c.itemJson;
        slot.InitializeValueFromJson();
        EXPECT_EQ(slot.BackpackItem(), nullptr) << c.what;
        // A slot without an item still answers for its key, with an empty string.
        EXPECT_EQ(slot.Key(), "") << c.what;
        if (c.logged == nullptr) {
            EXPECT_TRUE(Logs().empty()) << c.what;
        } else {
            // Exactly one error line per bad slot, and the next check makes sure it is the
            // expected one.
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << c.what;
            EXPECT_EQ(CountLogsContaining(c.logged), 1) << c.what;
        }
    }
}

TEST_F(ItemSlotsTest, CachesAreNotSavedAndComeBackEmpty) {
    // The weapon's read state is written only through its additional data;
    // a bag's key is its only saved field beyond the base.
    auto weapon = Create<Weapons::Data::BackpackWeaponItem>("weapon_bat", 1, R"({"durability":0.5})");
    // Changes the read state in memory, not the additional data, so the JSON checked below still
    // says 0.5.
    weapon->AdditionalSavedInfo().durability = 0.25f;
    BackpackSavedObject slot(weapon);
    EXPECT_EQ(slot.itemJson,
              R"({"key":"weapon_bat","amount":1,"additionalSaveData":"{\"durability\":0.5}","isCrafted":false})");
    // Copies the read state into the additional data. The slot's text must then be prepared again
    // before it is read, or the new item would come back with 0.5.
    weapon->SaveAdditionalInfo();
    slot.PrepareJsonData();
    slot.InitializeValueFromJson();
    auto back = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(slot.BackpackItem());
    ASSERT_NE(back, nullptr);
    // 0.25 is exact in binary, so an exact comparison is fine.
    EXPECT_EQ(back->AdditionalSavedInfo().durability, 0.25f);
    // The weapon's additional data was given without this field or isReward, so both come back at
    // their defaults.
    EXPECT_EQ(back->AdditionalSavedInfo().cooldownFactor, 0);
    EXPECT_FALSE(back->AdditionalSavedInfo().isReward);
}

}  // namespace
