#pragma once
// ContainersTest: the sample item stores with small stack limits
// (collectables 10, first-aid kits 5; collectables 20 in the VIP storage),
// and a short notation for slot rows: "wood:10 _ vest:1" is a stack of 10
// collectable_wood, an empty slot and one armor_vest. Short names: wood,
// scrap (collectables), kit (first-aid kit), vest (armour), bag (small
// backpack), hat, glasses (clothes: Hat, Accessory), chest (gacha chest),
// book (spell book), pistol (weapon), bones (currency).
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "inventory/containers/simple_backpack.hpp"
#include "inventory/model/i_backpack.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "items_fixture.hpp"

namespace Testing {

class ContainersTest : public ItemsTest {
protected:
    using ItemPtr = Inventory::IBackpack::ItemPtr;
    using Items = Inventory::IBackpack::Items;

    static constexpr const char* kStacks = R"({
        "pocketsBackpackInfo": {"maxSlotsCount": 4},
        "itemTypeToStackInfo": {"CollectableItem": {"stackCount": 10}, "FirstAidKit": {"stackCount": 5},
                                "GachaChest": {"stackCount": 3}},
        "itemTypeToVipStackInfo": {"CollectableItem": {"stackCount": 20}},
        "backpackContainerInfos": [{"backpackKey": "backpack_small", "backpackInfo": {"maxSlotsCount": 3}}]})";

    void SetUp() override {
        ItemsTest::SetUp();
        SetStacksRemoteInfo(kStacks);
    }

    static const std::map<std::string, std::string>& Keys() {
        static const std::map<std::string, std::string> keys = {
            {"wood", "collectable_wood"},      {"scrap", "collectable_scrap"},
            {"kit", "medicine_bandage"},       {"vest", "armor_vest"},
            {"bag", "backpack_small"},         {"hat", "clothes_helmet"},
            {"glasses", "clothes_sunglasses"}, {"chest", "gacha_chest_resources"},
            {"book", "spell_book_fire_1"},     {"pistol", "weapon_pistol"},
            {"bones", "currency_bones"}};
        return keys;
    }
    static std::string KeyOf(const std::string& name) {
        auto it = Keys().find(name);
        return it == Keys().end() ? name : it->second;
    }
    static std::string NameOf(const std::string& key) {
        for (const auto& [name, full] : Keys())
            if (full == key) return name;
        return key;
    }

    // "wood:3" (amount 1 without ":n").
    static ItemPtr Item(const std::string& token) {
        const std::size_t colon = token.find(':');
        const std::string name = token.substr(0, colon);
        const int amount = colon == std::string::npos ? 1 : std::stoi(token.substr(colon + 1));
        ItemPtr item = Inventory::ItemsFactory::CreateBackPackItem(KeyOf(name), amount, "", false);
        EXPECT_NE(item, nullptr) << token;
        return item;
    }

    // Puts the row into an empty container slot by slot (amounts as they
    // are, also above the limits).
    static void Fill(Inventory::IBackpack& backpack, const std::string& row) {
        std::istringstream in(row);
        std::string token;
        int index = 0;
        while (in >> token) {
            ItemPtr replaced;
            EXPECT_TRUE(backpack.TryReplaceItem(token == "_" ? nullptr : Item(token), index, replaced)) << token;
            ++index;
        }
    }

    static std::string Describe(const Items& items) {
        std::string row;
        for (const ItemPtr& item : items) {
            if (!row.empty()) row += ' ';
            row += item ? NameOf(item->Key()) + ":" + std::to_string(item->Amount()) : "_";
        }
        return row;
    }
    static std::string Describe(const Inventory::IBackpack& backpack) {
        return Describe(backpack.StackedBackpackItemsNonCached());
    }

    // A container of that capacity holding the row.
    static std::unique_ptr<Inventory::SimpleBackpack> Container(
        int capacity, const std::string& row = "", Inventory::StorageType storageType = Inventory::StorageType::Player,
        bool isGrowing = false) {
        auto backpack =
            std::make_unique<Inventory::SimpleBackpack>(Inventory::BackpackInfo(isGrowing ? 0 : capacity, isGrowing));
        backpack->SetStorageType(storageType);
        if (isGrowing) {
            // A growing container's replace reaches only its current slots.
            std::istringstream in(row);
            std::string token;
            while (in >> token) backpack->KeepItem(Item(token));
        } else {
            backpack->Resize(std::max(capacity, 64));
            Fill(*backpack, row);
            backpack->Resize(capacity);
        }
        return backpack;
    }
};

}  // namespace Testing
