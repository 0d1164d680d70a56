// The generic item store and the data records: lookups in authoring order,
// identity, random draws, names and descriptions, and bad store assets.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "inventory/items/armor_items.hpp"
#include "inventory/items/backpack_container_items.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/items/gacha_chests_items.hpp"
#include "inventory/model/backpack_extensions.hpp"
#include "inventory/model/crafted_item_data.hpp"
#include "inventory/model/general_backpack_items_ui_data.hpp"
#include "items_fixture.hpp"
#include "platform/resources/resources.hpp"
#include "platform/util/random.hpp"
#include "units/healing_controller.hpp"

namespace {

using Inventory::BackpackItemType;
using Inventory::CollectableItems;
using Inventory::ItemData;

// Uses the stores set up by ItemsTest, with three collectables in the table.
class ItemStoresTest : public Testing::ItemsTest {};

TEST_F(ItemStoresTest, AStoreAnswersForTheKeysOfItsTableInAuthoringOrder) {
    const CollectableItems* store = CollectableItems::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->AllKeys(),
              (std::vector<std::string>{"collectable_wood", "collectable_scrap", "collectable_vaccine"}));
    EXPECT_EQ(store->ItemType(), BackpackItemType::CollectableItem);
    const Inventory::CollectableItemData* scrap = CollectableItems::GetData("collectable_scrap");
    ASSERT_NE(scrap, nullptr);
    EXPECT_EQ(scrap->Name(), "Scrap");
    // The same record by another path: both lookups give a pointer into the store, not a copy.
    EXPECT_EQ(store->GetUiData("collectable_scrap"), scrap);
    EXPECT_EQ(CollectableItems::GetKey(scrap), "collectable_scrap");
    // The key of a record is found by identity: an equal copy has none.
    Inventory::CollectableItemData copy = *scrap;
    // All fields are equal, but the address is not one of the store's.
    EXPECT_EQ(CollectableItems::GetKey(&copy), std::nullopt);
    EXPECT_EQ(CollectableItems::GetData("collectable_gold"), nullptr);
    EXPECT_EQ(store->GetUiData("collectable_gold"), nullptr);
    // An unknown key gives null here as well, so callers have to check before they use the item.
    EXPECT_EQ(store->TryCreateInstance("collectable_gold", 1, "", false), nullptr);

    // Makes one plain item for each key: amount 1, not crafted and without additional data.
    const auto all = store->AllItems();
    ASSERT_EQ(all.size(), 3u);
    for (const auto& item : all) {
        EXPECT_EQ(item->Amount(), 1);
        EXPECT_FALSE(item->IsCrafted());
        EXPECT_EQ(item->AdditionalSaveData(), "");
    }
    EXPECT_EQ(scrap->whereGetItemInfo.locations.front(), WorldMap::LocationType::Construction);
}

TEST_F(ItemStoresTest, AKeyListedTwiceKeepsItsFirstEntryWithOneErrorLine) {
    // A store of its own, filled by hand, which leaves the shared instance as it is.
    auto store = std::make_unique<CollectableItems>();
    store->items = {{"collectable_a", {}}, {"collectable_b", {}}, {"collectable_a", {}}};
    // Different names for the two entries of the same key, so that it shows which one is kept.
    store->items[0].value.itemName = "first";
    store->items[2].value.itemName = "second";
    EXPECT_EQ(store->AllKeys(), (std::vector<std::string>{"collectable_a", "collectable_b"}));
    EXPECT_EQ(store->GetUiData("collectable_a")->Name(), "first");
    EXPECT_EQ(store->AllItems().size(), 2u);
    // Three lookups have been made by now, yet the repeated key is reported once and not on each
    // use.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("collectable_a"), 1);
}

TEST_F(ItemStoresTest, RandomItemsAreDistinctKeysDrawnWithTheEngineRandom) {
    struct Case {
        int count;
        Inventory::MinMaxInt amount;
        std::size_t expected;
    } cases[] = {{3, {1, 1}, 3}, {5, {2, 4}, 3}, {2, {1, 2}, 2}, {0, {1, 2}, 0}, {-1, {1, 2}, 0}};
    for (const Case& c : cases) {
        std::vector<ItemData> drawn = CollectableItems::GetRandomItems(c.count, c.amount);
        ASSERT_EQ(drawn.size(), c.expected) << c.count;
        std::set<std::string> keys;
        for (const ItemData& item : drawn) {
            keys.insert(item.itemKey);
            // Items drawn as a list come marked as crafted; the single draw at the end of this
            // test does not.
            EXPECT_TRUE(item.isCrafted);
            EXPECT_EQ(item.itemType, BackpackItemType::CollectableItem);
            EXPECT_EQ(item.additionalData, "");
            EXPECT_GE(item.itemAmount, c.amount.minValue);
            // The upper bound is exclusive: {2, 4} gives 2 or 3. Where both bounds are equal, as
            // in {1, 1}, the minimum is still allowed, hence the + 1.
            EXPECT_LT(item.itemAmount, std::max(c.amount.maxValue, c.amount.minValue + 1));
        }
        // The set drops repeats, so equal sizes mean that no key was drawn twice.
        EXPECT_EQ(keys.size(), drawn.size());
    }
    // A seeded run repeats its draws.
    auto draw = [] {
        // Seeds inside the lambda, so both calls start from the same state. The list draw and the
        // single draw then have to repeat in the same order.
        Engine::Random::InitState(7);
        std::vector<std::string> keys;
        for (const ItemData& item : CollectableItems::GetRandomItems(3, {1, 1})) keys.push_back(item.itemKey);
        keys.push_back(CollectableItems::Instance()->GetRandomItem().itemKey);
        return keys;
    };
    EXPECT_EQ(draw(), draw());
    const ItemData one = CollectableItems::Instance()->GetRandomItem();
    EXPECT_EQ(one.itemAmount, 1);
    EXPECT_FALSE(one.isCrafted);
}

TEST_F(ItemStoresTest, NamesFollowTheAmountAndThePascalCaseRule) {
    const auto* kit = Inventory::FirstAidKitItems::GetData("medicine_medkit");
    ASSERT_NE(kit, nullptr);
    // An amount of 0 takes the singular form; the plural starts at 2.
    EXPECT_EQ(kit->GetAmountName(0), "First aid kit");
    EXPECT_EQ(kit->GetAmountName(1), "First aid kit");
    EXPECT_EQ(kit->GetAmountName(2), "First aid kits");
    EXPECT_EQ(kit->PascalCaseName(), "First Aid Kit");
    Inventory::CollectableItemData raw;
    raw.itemName = "  old_rusty  key ";
    // Underscores and runs of spaces both separate words, spaces at the ends are dropped, and each
    // word gets a capital.
    EXPECT_EQ(raw.PascalCaseName(), "Old Rusty Key");
    EXPECT_EQ(kit->SketchCraftIcon(), kit->Icon());
}

TEST_F(ItemStoresTest, DescriptionsFillTheirNumbers) {
    const auto* bandage = Inventory::FirstAidKitItems::GetData("medicine_bandage");
    // An actual item of the key, as opposed to its record. Whether an item is passed decides if
    // the skills' bonus counts.
    const auto bandageItem = Create<Inventory::IBackpackItem>("medicine_bandage");
    const Inventory::CraftedItemData crafted(Crafting::CraftItemType::FirstAid, "medicine_bandage");
    // Without a bonus of the skills every form shows addHealth; the
    // interaction time is the first-aid heal's of the common objects
    // settings.
    EXPECT_EQ(bandage->Description(), "Restores 25 health in 2 s.");
    EXPECT_EQ(bandage->GetDescription(bandageItem.get()), "Restores 25 health in 2 s.");
    // A skill's bonus counts for a kit of the key, not for the plain text.
    Units::HealingController::Instance().AddAdditionalHeal("medicine_bandage", "skill", 15);
    // A bonus for another kit. If bonuses were not kept by key, the bandage would show more than
    // 40 below.
    Units::HealingController::Instance().AddAdditionalHeal("medicine_medkit", "skill", 100);
    EXPECT_EQ(bandage->Description(), "Restores 25 health in 2 s.");
    // The cast picks the overload for items, as a bare nullptr would fit both pointer types. A
    // null item gives the plain text.
    EXPECT_EQ(bandage->GetDescription(static_cast<const Inventory::IBackpackItem*>(nullptr)),
              "Restores 25 health in 2 s.");
    // 25 of its own and the bonus of 15 for this key make 40.
    EXPECT_EQ(bandage->GetDescription(bandageItem.get()), "Restores 40 health in 2 s.");
    EXPECT_EQ(bandage->GetDescription(&crafted), "Restores 40 health in 2 s.");

    EXPECT_EQ(Inventory::ArmorItems::GetData("armor_vest")->Description(), "Absorbs 100 damage. Put on in 2 s.");

    // A bag's size: its remote entry, else the store's default.
    SetStacksRemoteInfo(
        R"({"backpackContainerInfos":[{"backpackKey":"backpack_big","backpackInfo":{"maxSlotsCount":10}}]})");
    // Only this bag has a remote entry, and its 10 replaces the default. The small bag below has
    // none and shows 4.
    EXPECT_EQ(Inventory::BackpackContainerItems::GetData("backpack_big")->Description(), "Carries 10 more stacks.");
    EXPECT_EQ(Inventory::BackpackContainerItems::GetData("backpack_small")->Description(), "Carries 4 more stacks.");
    // Even a key without a record gets the default size rather than null, and the log check at the
    // end shows that this is silent.
    EXPECT_EQ(Inventory::BackpackContainerItems::GetBackpackInfo("backpack_unknown")->maxSlotsCount, 4);
    EXPECT_EQ(Inventory::BackpackContainerItems::GetData("backpack_small")->itemKey, "backpack_small");

    EXPECT_EQ(Inventory::GachaChestsItems::GetData("gacha_chest_equipment")->gachaType, Offers::GachaType::Equipments);
    EXPECT_FLOAT_EQ(Inventory::GeneralBackpackItemsUiData::Instance()->timeToShowPopUpOnLongTouch, 0.3f);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ItemStoresTest, ABagRecordTakesItsEntryKey) {
    auto store = std::make_unique<Inventory::BackpackContainerItems>();
    store->items = {{"backpack_tiny", {}}};
    // A wrong key, set before the first lookup, to show that the entry's key wins.
    store->items[0].value.itemKey = "something_else";
    ASSERT_NE(store->GetUiData("backpack_tiny"), nullptr);
    // Reads the store's own list, so the lookup has corrected the record itself and not a copy.
    EXPECT_EQ(store->items[0].value.itemKey, "backpack_tiny");
}

TEST_F(ItemStoresTest, EveryItemKindHasItsCraftKindAndTheOthersGiveNoneWithAnError) {
    using Crafting::CraftItemType;
    struct Case {
        BackpackItemType from;
        CraftItemType to;
        // None can be a proper answer or the result of a failed conversion. Two kinds give it
        // silently; the rest that give it log an error, and this flag tells them apart.
        bool isLogged;
    } cases[] = {
        {BackpackItemType::None, CraftItemType::None, false},
        {BackpackItemType::CollectableItem, CraftItemType::None, false},
        {BackpackItemType::Weapon, CraftItemType::Weapon, false},
        {BackpackItemType::FirstAidKit, CraftItemType::FirstAid, false},
        {BackpackItemType::BackpackContainer, CraftItemType::BackpackContainer, false},
        {BackpackItemType::Armor, CraftItemType::Armor, false},
        {BackpackItemType::Clothes, CraftItemType::Clothes, false},
        {BackpackItemType::Currency, CraftItemType::None, true},
        {BackpackItemType::GachaChest, CraftItemType::None, true},
        {BackpackItemType::SpellBook, CraftItemType::None, true},
        {static_cast<BackpackItemType>(42), CraftItemType::None, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so an error from an earlier kind is not counted again.
        ClearLogs();
        EXPECT_EQ(Inventory::BackpackExtensions::ToCraftItemType(c.from), c.to) << static_cast<int>(c.from);
        EXPECT_EQ(CountLogsContaining("Not found converter from BackpackItemType to CraftItemType"), c.isLogged ? 1 : 0)
            << static_cast<int>(c.from);
    }
}

// Bad store assets, read before any store is loaded.
class StoreContentTest : public Testing::PlatformTest {};

TEST_F(StoreContentTest, AStoreAssetNamingAnUnknownTemplateFieldOrValueIsAContentErrorNamingTheFile) {
    // Set before the first load, so the assets are read from the folder of broken ones.
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_bad_items");
    struct Case {
        const char* asset;
        // Text that the error message must contain besides the file, such as the template, field
        // or value at fault.
        const char* entry;
    } cases[] = {{"WeaponItems", "weapons/ghost"}, {"CollectableItems", "weight"}, {"ArmorItems", "maxArmorAmount"}};
    for (const Case& c : cases) {
        try {
            Engine::Resources::LoadAsset(c.asset);
            // Reached if the load throws nothing, which would otherwise let the case pass unseen.
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const Engine::ContentError& e) {
            // For the first case the message must contain settings/WeaponItems.json. An exception
            // of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(std::string("settings/") + c.asset + ".json"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.entry), std::string::npos) << e.what();
        }
    }
}

}  // namespace
