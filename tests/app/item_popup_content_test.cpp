// What each item kind adds to its info popup, built from the sample item
// stores as start-up registers them: the stat lines of a cloth's
// modification, a first-aid kit's heal lines, where a collectable is found,
// and a spell book's title and popup template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "crafting/collectable_popup_content.hpp"
#include "fixtures/clothes_config.hpp"
#include "fixtures/platform_test.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/model/items_factory.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "platform/object/game_object.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/spell_books/spell_book_items.hpp"
#include "skills/spell_books/spell_book_popup_content.hpp"
#include "ui/popups/item_popup_info.hpp"
#include "ui/popups/items_info_popup.hpp"
#include "units/healing_controller.hpp"

namespace Testing {
namespace {

using Rows = std::vector<UI::IStatInfo::Row>;

// Flattens the rows of all stat blocks in their order. Missing stats and stats without rows both
// give an empty list, so a test that must tell them apart checks Stats() itself.
Rows RowsOf(const UI::IPopupInfo& info) {
    Rows rows;
    if (const UI::StatInfos* stats = info.Stats())
        for (const auto& stat : *stats)
            for (const auto& row : stat->GetStatInfo()) rows.push_back(row);
    return rows;
}

class ItemPopupContentTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The config is set before the items are registered, so that anything reading it during
        // registration finds the default values.
        NuvoKit::NuvoKitSdk::SetGameConfig(NuvoKit::NuvoKitDefaultConfig::DefaultConfig());
        Game::InitializeItems();
    }
    // Builds the info from the item store at the time of the call, so a test that changes the
    // store must ask for a new popup afterwards.
    static std::shared_ptr<const UI::ItemPopupInfo> Popup(const std::string& key) {
        auto info = UI::ItemPopupInfo::Create(key);
        // Not fatal, because the ASSERT macros work only in functions that return void. Callers
        // therefore assert the pointer again before they use it.
        EXPECT_NE(info, nullptr) << key;
        return info;
    }
};

TEST_F(ItemPopupContentTest, EachKindGetsItsOwnSubsystemsContent) {
    struct Case {
        const char* key;
        Rows rows;
        bool hasWhereToGet;
        const char* name;
    };
    const Case cases[] = {
        {"weapon_bat", {{"Damage", "20"}, {"Durability", "40"}, {"Speed", "0.8s"}}, false, "Bat"},
        {"collectable_wood", {}, true, "Wood"},
        // No skills data is bound: the title names no category.
        {"spell_book_fire_1", {}, false, "Book of fire (LVL 1)"},
        {"armor_vest", {}, false, "Police vest"},
    };
    for (const Case& c : cases) {
        auto info = Popup(c.key);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(RowsOf(*info), c.rows) << c.key;
        // A null list means that the popup has no where-to-get part at all; of these four items
        // only the wood has one.
        EXPECT_EQ(info->WhereToGetInfos() != nullptr, c.hasWhereToGet) << c.key;
        EXPECT_EQ(info->Name(), c.name) << c.key;
    }
}

TEST_F(ItemPopupContentTest, ClothesListTheLinesOfTheirModification) {
    using Units::ArmorType;
    struct Case {
        const char* what;
        std::vector<Combat::ArmorInfo> armour;
        float maxDurability;
        Rows rows;
    };
    // Armour is shown as a whole number with ties going to the even neighbour: 12.5 gives 12 and
    // 13.5 gives 14. Gas protection is shown as a word, Yes for 3 and No for 0. Durability keeps
    // its fraction, as in 7.5, and comes last even when there is no armour.
    const Case cases[] = {
        {"armour halves to even, gas protection",
         {{12.5f, ArmorType::Default}, {3, ArmorType::Gas}},
         40,
         {{"Armor", "12"}, {"Gas protection", "Yes"}, {"Durability", "40"}}},
        {"no gas protection, in the entries' order",
         {{0, ArmorType::Gas}, {13.5f, ArmorType::Default}},
         7.5f,
         {{"Gas protection", "No"}, {"Armor", "14"}, {"Durability", "7.5"}}},
        {"no armour", {}, 10, {{"Durability", "10"}}},
    };
    for (const Case& c : cases) {
        auto modification = std::make_shared<Combat::DamageBlockClothModification>();
        modification->armorInfos = c.armour;
        modification->maxDurability = c.maxDurability;
        // Replaces the modification of the jacket in the store, so each case overrides the one
        // before it. It must come before the popup is made, which reads the jacket by its key.
        ASSERT_TRUE(Testing::SetStoreClothModification("clothes_jacket", modification));
        auto info = Popup("clothes_jacket");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(RowsOf(*info), c.rows) << c.what;
    }
    // Clothes without a modification show only their name and description.
    auto cap = Popup("clothes_cap");
    ASSERT_NE(cap, nullptr);
    // Null rather than an empty list. RowsOf would return no rows for either, so the pointer is
    // checked directly.
    EXPECT_EQ(cap->Stats(), nullptr);
    EXPECT_FALSE(cap->Name().empty());
}

TEST_F(ItemPopupContentTest, AFirstAidKitListsItsHealLinesOnceSkillsAddToIt) {
    Units::HealingController& healing = Units::HealingController::Instance();
    // Taken before any heal is added: a kit with only its own heal shows no stat lines, not even
    // its 50 hp.
    auto bare = Popup("medicine_medkit");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Stats(), nullptr);

    // The first added heal makes both lines appear, the kit's own 50 hp and the owner's +10 hp;
    // the two amounts are listed apart, not summed to 60.
    healing.AddAdditionalHeal("medicine_medkit", "Medic", 10);
    auto one = Popup("medicine_medkit");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(RowsOf(*one), (Rows{{"First aid kit", "50 hp"}, {"Medic: First aid kit", "+10 hp"}}));

    // Owners in the order they were first added; a second amount of an owner
    // replaces its first; other kits' heals stay out.
    healing.AddAdditionalHeal("medicine_medkit", "Surgeon", 5);
    // Medic goes from 10 to 2.5, not to 12.5, and keeps its place ahead of Surgeon although it was
    // set later.
    healing.AddAdditionalHeal("medicine_medkit", "Medic", 2.5f);
    healing.AddAdditionalHeal("medicine_bandage", "Medic", 100);
    EXPECT_EQ(
        healing.GetDetailedHealAmount("medicine_medkit"),
        (Rows{{"First aid kit", "50 hp"}, {"Medic: First aid kit", "+2.5 hp"}, {"Surgeon: First aid kit", "+5 hp"}}));
    // A key the store does not hold has no name and no heal of its own.
    EXPECT_EQ(healing.GetDetailedHealAmount("medicine_gone"), (Rows{{"", "0 hp"}}));
}

TEST_F(ItemPopupContentTest, ACollectableTellsInOneEntryWhereItIsFound) {
    auto wood = Popup("collectable_wood");
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(wood->WhereToGetInfos(), nullptr);
    // All places are joined into one entry; there is no entry per building.
    ASSERT_EQ(wood->WhereToGetInfos()->size(), 1u);
    EXPECT_EQ(wood->WhereToGetInfos()->front().whereText, "");
    EXPECT_EQ(wood->WhereToGetInfos()->front().infoText, "Sawmill, Pine sawmill, Oak sawmill");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(ItemPopupContentTest, TheWhereToGetTextNamesTheBuildingsThenTheLocations) {
    using Crafting::ResourceConverterType;
    using WorldMap::LocationType;
    struct Case {
        const char* what;
        std::vector<ResourceConverterType> converters;
        std::vector<LocationType> locations;
        const char* text;
        int errors;
    };
    // Converters come before locations, joined by a comma and a space. VipBench and None are
    // skipped silently, while Bunker, which has no name, is skipped with one logged error. A
    // skipped place leaves no stray separator: Quarry with Bunker gives just "Quarry".
    const Case cases[] = {
        {"nowhere", {}, {}, "", 0},
        {"two converters and a location",
         {ResourceConverterType::Sawmill, ResourceConverterType::Furnace},
         {LocationType::Hospital},
         "Sawmill, Furnace, Hospital",
         0},
        {"only locations", {}, {LocationType::Hospital, LocationType::Construction}, "Hospital, Construction site", 0},
        {"converters in no base building", {ResourceConverterType::VipBench, ResourceConverterType::None}, {}, "", 0},
        {"a location without a name", {ResourceConverterType::Quarry}, {LocationType::Bunker}, "Quarry", 1},
    };
    for (const Case& c : cases) {
        // Built by hand instead of taken from the store, so the text depends only on the two lists
        // of the case.
        Inventory::CollectableItemData data;
        data.whereGetItemInfo.resourceConverters = c.converters;
        data.whereGetItemInfo.locations = c.locations;
        EXPECT_EQ(Crafting::WhereToGetText(data), c.text) << c.what;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors) << c.what;
        // Keeps an error logged in one case from being counted in the next.
        ClearLogs();
    }
}

TEST_F(ItemPopupContentTest, ASpellBookIsTitledWithItsCategoryAndLevel) {
    std::shared_ptr<Inventory::IBackpackItem> book =
        Inventory::ItemsFactory::CreateBackPackItem("spell_book_fire_1", 1, "", false);
    ASSERT_NE(book, nullptr);

    Engine::GameObject* popupObject = Engine::GameObject::Create("SpellsPopup");
    // Switched off before the popup is added, so that it serves only as a template and is not
    // started.
    popupObject->SetActive(false);
    auto* spellsPopup = popupObject->AddComponent<UI::DefaultItemInfoPopup>();
    Skills::SkillsData withCategory;
    Skills::SpellCategoryViewData weapons;
    weapons.category = Skills::SpellCategory::Weapons;
    weapons.name = "Weapons";
    withCategory.spellCategoriesUiData.push_back(weapons);
    // The data holds the game object, while the info is expected to hold the popup component on
    // it, so filling has to look the component up.
    withCategory.spellsInfoPopup = popupObject;
    // Holds neither a category view nor a popup object, unlike a null config, which means that
    // there is no skills data at all.
    Skills::SkillsData withoutCategory;

    struct Case {
        const char* what;
        const Skills::ISkillsViewConfig* config;
        const char* name;
        UI::BaseInfoPopup* popupTemplate;
        int errors;
    };
    // With a view, the category name is put in front in upper case: "Weapons" becomes "WEAPONS: ".
    // Without the view or without the data the title is just the book's name and level, no
    // template is set and one error is logged.
    const Case cases[] = {
        {"with the category's view", &withCategory, "WEAPONS: Book of fire (LVL 1)", spellsPopup, 0},
        {"without a view of its category", &withoutCategory, "Book of fire (LVL 1)", nullptr, 1},
        {"without skills data", nullptr, "Book of fire (LVL 1)", nullptr, 1},
    };
    for (const Case& c : cases) {
        UI::ItemPopupInfo info(*book);
        // Building the info can already run the registered spell book content, here with no skills
        // data bound. Its log entries are dropped so that only the direct call below is counted.
        ClearLogs();
        // Reset for the same reason: a template found afterwards can come only from the direct
        // call.
        info.overridenPopupTemplate = nullptr;
        Skills::FillSpellBookPopupInfo(*book, c.config, info);
        EXPECT_EQ(info.Name(), c.name) << c.what;
        EXPECT_EQ(info.OverridenPopupTemplate().Get(), c.popupTemplate) << c.what;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors) << c.what;
    }
}

// The text after the last underscore must be a number as a whole: "12" gives 12, but "3x", an
// empty ending and a plain word give -1, as does a key without an underscore. A minus sign is
// accepted, so "-2" gives -2 and not the -1 that stands for no level.
TEST_F(ItemPopupContentTest, ABookKeyEndsInItsLevel) {
    const std::pair<const char*, int> cases[] = {
        {"spell_book_fire_3", 3}, {"spell_book_fire_12", 12}, {"spell_book_fire_-2", -2}, {"spell_book_fire", -1},
        {"spell_book_fire_", -1}, {"spell_book_fire_3x", -1}, {"spellbook", -1},
    };
    for (const auto& [key, level] : cases) EXPECT_EQ(Skills::SpellBookItems::GetLevel(key), level) << key;
}

}  // namespace
}  // namespace Testing
