// The item factory over the registered stores: every creation form, the
// kind filter, the crafted flags, the ItemData cache and the lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon_items.hpp"
#include "inventory/items/backpack_collectable_item.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/item_data_extensions.hpp"
#include "items_fixture.hpp"
#include "platform/ui/sprite.hpp"

namespace {

using Inventory::BackpackItemType;
using Inventory::IBackpackItem;
using Inventory::ItemData;
using Inventory::ItemsFactory;

// ItemsTest::SetUp registers Game::AllItemsStores before each test, so a test starts from the full
// registry even when an earlier one replaced it with a store of its own.
class ItemsFactoryTest : public Testing::ItemsTest {};

TEST_F(ItemsFactoryTest, EachCreationFormMakesTheKindOfTheStoreThatHoldsTheKey) {
    // Each row hides its overload behind a lambda, so the key forms and the ItemData forms go
    // through the same checks in the loop below.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<IBackpackItem>()> create;
        const char* key;  // nullptr: no item
        // Amount and isCrafted are compared only for rows with a key. A nullptr row leaves the
        // loop body early, so the 0 and false written there are fillers.
        int amount;
        // In the key forms the last argument is the to-the-backpack flag, and for weapon_bat it
        // comes back as IsCrafted: true gives a crafted weapon, false one that is not.
        bool isCrafted;
    } cases[] = {
        {"a key", [] { return ItemsFactory::CreateBackPackItem("collectable_wood", 4, "", false); }, "collectable_wood",
         4, false},
        {"a key no store holds", [] { return ItemsFactory::CreateBackPackItem("collectable_gold", 4, "", false); },
         nullptr, 0, false},
        {"a weapon to the backpack", [] { return ItemsFactory::CreateBackPackItem("weapon_bat", 1, "", true); },
         "weapon_bat", 1, true},
        {"a weapon not to the backpack", [] { return ItemsFactory::CreateBackPackItem("weapon_bat", 1, "", false); },
         "weapon_bat", 1, false},
        {"a kind that holds the key",
         [] { return ItemsFactory::CreateBackPackItem("weapon_axe", 1, BackpackItemType::Weapon, "", false); },
         "weapon_axe", 1, false},
        {"a kind whose store does not hold the key",
         [] { return ItemsFactory::CreateBackPackItem("weapon_axe", 1, BackpackItemType::FirstAidKit, "", true); },
         nullptr, 0, false},
        {"the kind None asks every store",
         [] { return ItemsFactory::CreateBackPackItem("medicine_bandage", 2, BackpackItemType::None, "", false); },
         "medicine_bandage", 2, false},
        {"a crafted record",
         [] {
             // The fourth argument of the record is its crafted flag, which plays the part of the
             // to-the-backpack flag here. The kind None leaves the search open to every store, so
             // the pistol is found without naming Weapon.
             return ItemsFactory::CreateBackPackItem(ItemData("weapon_pistol", 1, BackpackItemType::None, true, ""));
         },
         "weapon_pistol", 1, true},
        {"a record that is not crafted (never to the backpack)",
         [] {
             return ItemsFactory::CreateBackPackItem(ItemData("weapon_pistol", 1, BackpackItemType::Weapon, false, ""));
         },
         "weapon_pistol", 1, false},
        {"a record of the wrong kind",
         [] {
             // The weapon store does hold this key, yet the kind Armor limits the search. The
             // answer is null, with no second try in the other stores.
             return ItemsFactory::CreateBackPackItem(ItemData("weapon_pistol", 1, BackpackItemType::Armor, true, ""));
         },
         nullptr, 0, false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<IBackpackItem> item = c.create();
        if (c.key == nullptr) {
            EXPECT_EQ(item, nullptr) << c.what;
            // A null item has nothing more to compare, and the checks below would dereference it.
            continue;
        }
        // ASSERT rather than EXPECT: it leaves the test at once, before the next lines call
        // methods on a null item.
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_EQ(item->Key(), c.key) << c.what;
        EXPECT_EQ(item->Amount(), c.amount) << c.what;
        EXPECT_EQ(item->IsCrafted(), c.isCrafted) << c.what;
    }
    // The rows with an unknown key or a wrong kind ran too, so this also fixes that a miss is
    // reported by the null result alone and writes nothing to the log.
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ItemsFactoryTest, TheAdditionalDataReachesTheItem) {
    // The factory returns the common item interface. The durability is reachable only through the
    // weapon class, hence the cast, which gives null if the store made another type.
    auto weapon = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(ItemsFactory::CreateBackPackItem(
        ItemData("weapon_bat", 1, BackpackItemType::Weapon, false, R"({"durability":0.3})")));
    ASSERT_NE(weapon, nullptr);
    // The value was parsed from decimal text and 0.3 has no exact binary form, so the comparison
    // allows the usual float rounding.
    EXPECT_FLOAT_EQ(weapon->AdditionalSavedInfo().durability, 0.3f);
    // The currency store drops it.
    EXPECT_EQ(ItemsFactory::CreateBackPackItem("currency_bones", 5, "{\"x\":1}", false)->AdditionalSaveData(), "");
}

TEST_F(ItemsFactoryTest, AKeyInTwoStoresIsMadeByTheFirstStoreInRegistrationOrder) {
    auto first = std::make_unique<Inventory::CollectableItems>();
    first->items = {{"shared_key", {}}};
    auto second = std::make_unique<Inventory::CollectableItems>();
    second->items = {{"shared_key", {}}, {"own_key", {}}};
    // Stores holds plain pointers: first and second still own the stores and must outlive each
    // call made with this list. The list is passed as an argument, so the test needs no
    // InitializeStores.
    const ItemsFactory::Stores stores{first.get(), second.get()};
    std::shared_ptr<IBackpackItem> item = ItemsFactory::CreateBackPackItem(stores, "shared_key", 1, "", false);
    ASSERT_NE(item, nullptr);
    // Only the second store holds own_key. The list with just the first store gives null, while
    // the full list gives an item, so the search must go on past a store that lacks the key.
    EXPECT_EQ(ItemsFactory::CreateBackPackItem(ItemsFactory::Stores{first.get()}, "own_key", 1, "", false), nullptr);
    EXPECT_NE(ItemsFactory::CreateBackPackItem(stores, "own_key", 1, "", false), nullptr);
}

TEST_F(ItemsFactoryTest, TheItemDataKeepsTheItemItMadeAndTriesAgainWhileItIsNone) {
    ItemData record("collectable_wood", 3, BackpackItemType::None, false, "");
    // The first successful BackpackItem call makes the item and stores it in the record; later
    // calls return that same pointer.
    const std::shared_ptr<IBackpackItem> kept = record.BackpackItem();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(record.BackpackItem(), kept);
    // CreateBackpackItem bypasses the kept item and makes a new one per call. Both temporaries
    // live until the comparison ends, so a reused address cannot make two separate items look
    // equal.
    EXPECT_NE(record.CreateBackpackItem(), record.CreateBackpackItem());
    EXPECT_NE(record.CreateBackpackItem(), kept);
    // A copy shares the kept item.
    EXPECT_EQ(record.Clone().BackpackItem(), kept);

    // Not saved: the record reads back without it and makes its own.
    const std::string json = Persistence::FyrnJson::ToJson(record, false);
    // The exact text fixes the order of the fields and the kind written as a number, with None as
    // 0. The kept item has no field in it.
    EXPECT_EQ(json,
              R"({"itemKey":"collectable_wood","itemAmount":3,"itemType":0,"additionalData":"","isCrafted":false})");
    ItemData read = Persistence::FyrnJson::GetFromJson(json, ItemData(), false);
    ASSERT_NE(read.BackpackItem(), nullptr);
    EXPECT_NE(read.BackpackItem(), kept);

    // A key no store holds stays none; a store registered later is asked.
    ItemData unknown("collectable_gold", 1, BackpackItemType::None, false, "");
    // This null must not be remembered as a final answer, or the second call below would return it
    // again instead of asking the new store.
    EXPECT_EQ(unknown.BackpackItem(), nullptr);
    auto late = std::make_unique<Inventory::CollectableItems>();
    late->items = {{"collectable_gold", {}}};
    // InitializeStores replaces the registry, so from here on only this one store is asked. It
    // must stay alive until the last lookup, which the local unique_ptr ensures.
    ItemsFactory::InitializeStores({late.get()});
    EXPECT_NE(unknown.BackpackItem(), nullptr);
}

TEST_F(ItemsFactoryTest, ARecordMadeFromAnItemCopiesItAndKeepsThatVeryItem) {
    auto weapon = ItemsFactory::CreateBackPackItem("weapon_axe", 1, R"({"durability":0.9})", true);
    // The constructor fills the fields from the item and also takes the pointer itself as the kept
    // item, so no store has to be asked later.
    ItemData record(weapon);
    EXPECT_EQ(record.itemKey, "weapon_axe");
    EXPECT_EQ(record.itemAmount, 1);
    EXPECT_EQ(record.itemType, BackpackItemType::Weapon);
    EXPECT_TRUE(record.isCrafted);
    // The text has to come back exactly as it was given to the factory, since a record made from
    // an item is what would carry its durability onwards.
    EXPECT_EQ(record.additionalData, R"({"durability":0.9})");
    EXPECT_EQ(record.BackpackItem(), weapon);
    // A default record stands for one piece of the kind None, not for zero pieces.
    EXPECT_EQ(ItemData().itemAmount, 1);
    EXPECT_EQ(ItemData().itemType, BackpackItemType::None);
}

TEST_F(ItemsFactoryTest, ListsOfRecordsKeepTheirPlaces) {
    // The middle key is in no store on purpose. It shows whether a failed entry is left as a hole
    // or closes up the list.
    std::vector<ItemData> records{ItemData("collectable_wood", 1, BackpackItemType::None, false, ""),
                                  ItemData("nothing_here", 1, BackpackItemType::None, false, ""),
                                  ItemData("armor_vest", 1, BackpackItemType::None, false, "")};
    std::vector<std::shared_ptr<IBackpackItem>> made = Inventory::ItemDataExtensions::CreateBackPackItems(records);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_NE(made[0], nullptr);
    // The null stays at index 1, so result i always belongs to records[i]. Callers have to check
    // each entry for null.
    EXPECT_EQ(made[1], nullptr);
    EXPECT_NE(made[2], nullptr);
    // Unlike CreateBackPackItems, this one goes through each record's kept item. The vest at index
    // 2 is therefore the one the record returns again, and differs from made[2], which the record
    // never stored.
    std::vector<std::shared_ptr<IBackpackItem>> kept = Inventory::ItemDataExtensions::GetBackPackItems(records);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2], records[2].BackpackItem());
    EXPECT_NE(kept[2], made[2]);
}

TEST_F(ItemsFactoryTest, UiDataKeyListsAndGroupsFollowTheRegistrationOrder) {
    EXPECT_EQ(ItemsFactory::GetUiData("medicine_medkit")->Name(), "First aid kit");
    EXPECT_EQ(ItemsFactory::GetUiData("medicine_nothing"), nullptr);
    // Eight kinds are excluded and only the weapons remain. The vector comparison is sensitive to
    // order, so a weapon added to the store or moved within it must change both this list and the
    // "Weapon" group below.
    EXPECT_EQ(
        ItemsFactory::GetAllKeysExcept({BackpackItemType::CollectableItem, BackpackItemType::FirstAidKit,
                                        BackpackItemType::BackpackContainer, BackpackItemType::Armor,
                                        BackpackItemType::Clothes, BackpackItemType::Currency,
                                        BackpackItemType::GachaChest, BackpackItemType::SpellBook}),
        (std::vector<std::string>{"weapon_bat", "weapon_axe", "weapon_pistol", "weapon_vip_pistol", "weapon_shotgun",
                                  "weapon_rocket_launcher", "weapon_minigun", "weapon_sword", "weapon_cleaver",
                                  "weapon_flamethrower", "weapon_spitter_spit", "weapon_throwing_axe",
                                  "weapon_knife_pack", "weapon_jar_pack", "weapon_boomerang", "weapon_fire_bat",
                                  "weapon_electric_baton", "weapon_bleeding_blade", "weapon_stun_hammer"}));
    const auto currencies = ItemsFactory::GetAllItemsOnly({BackpackItemType::Currency});
    ASSERT_EQ(currencies.size(), 2u);
    EXPECT_EQ(currencies[0]->Key(), "currency_skip_tickets");
    EXPECT_EQ(currencies[1]->Key(), "currency_bones");
    // Both calls exclude the same kind, once over an explicit store list and once over the
    // registry, and must agree on the number of entries.
    EXPECT_EQ(ItemsFactory::GetAllItemsExcept(ItemsFactory::ItemsStores(), {BackpackItemType::Weapon}).size(),
              ItemsFactory::GetAllKeysExcept({BackpackItemType::Weapon}).size());

    auto groups = ItemsFactory::GetKeysByGroup();
    EXPECT_EQ(groups["Weapon"], (std::vector<std::string>{
                                    "weapon_bat", "weapon_axe", "weapon_pistol", "weapon_vip_pistol", "weapon_shotgun",
                                    "weapon_rocket_launcher", "weapon_minigun", "weapon_sword", "weapon_cleaver",
                                    "weapon_flamethrower", "weapon_spitter_spit", "weapon_throwing_axe",
                                    "weapon_knife_pack", "weapon_jar_pack", "weapon_boomerang", "weapon_fire_bat",
                                    "weapon_electric_baton", "weapon_bleeding_blade", "weapon_stun_hammer"}));
    EXPECT_EQ(groups["SpellBook"], (std::vector<std::string>{"spell_book_fire_1"}));
    // Nine groups for the nine registered stores: no two of them share a group name.
    EXPECT_EQ(groups.size(), 9u);

    // The basic UI data has no icon access, so the item is asked for the IIcon interface; the cast
    // gives null for an item without one.
    const auto* axe = dynamic_cast<const Inventory::IIcon*>(ItemsFactory::GetUiData("weapon_axe"));
    ASSERT_NE(axe, nullptr);
    // The lookup runs the other way here, from a sprite pointer back to the key. A sprite that
    // belongs to no item gives nullopt, not an empty string.
    EXPECT_EQ(ItemsFactory::GetItemKeyBySprite(axe->Icon().Get()), "weapon_axe");
    auto stray = std::make_unique<Engine::Sprite>();
    EXPECT_EQ(ItemsFactory::GetItemKeyBySprite(stray.get()), std::nullopt);
}

TEST_F(ItemsFactoryTest, AStoreThatIsDestroyedLeavesTheRegistry) {
    auto store = std::make_unique<Inventory::CollectableItems>();
    store->items = {{"collectable_gold", {}}};
    ItemsFactory::InitializeStores({store.get()});
    EXPECT_NE(ItemsFactory::CreateBackPackItem("collectable_gold", 1, "", false), nullptr);
    // The registry does not own its stores, so a destroyed one must take itself out. Otherwise the
    // next lookup would follow a dangling pointer.
    store.reset();
    EXPECT_EQ(ItemsFactory::CreateBackPackItem("collectable_gold", 1, "", false), nullptr);
    // This store was the only one registered, so its removal leaves an empty registry, and
    // creating from that simply gives null.
    EXPECT_TRUE(ItemsFactory::ItemsStores().empty());
}

TEST_F(ItemsFactoryTest, ARegistrationReplacesTheStoresSoARerunDoesNotRegisterThemTwice) {
    // SetUp has already registered the same stores, so this is the second registration and the one
    // further down the third.
    ItemsFactory::InitializeStores(Game::AllItemsStores());
    EXPECT_EQ(ItemsFactory::ItemsStores().size(), 9u);
    // An empty exclusion list means all keys. The count is taken from the factory and not written
    // as a number, so adding an item does not break the test.
    const std::size_t keys = ItemsFactory::GetAllKeysExcept({}).size();
    ItemsFactory::InitializeStores(Game::AllItemsStores());
    EXPECT_EQ(ItemsFactory::ItemsStores().size(), 9u);
    EXPECT_EQ(ItemsFactory::GetAllKeysExcept({}).size(), keys) << "no key is listed twice";
}

}  // namespace
