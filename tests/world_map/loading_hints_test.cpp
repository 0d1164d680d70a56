// The loading hints' kinds: each builds its icon and title from the game
// data it names (the buildings, the craft item groups, the locations), read
// from the content's hint table; a building without a name gives an empty
// title, and data without an entry gives no icon, an empty title and one
// error.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/model/buildings_infos.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/platform_test.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/loading_hints_data.hpp"

namespace {

using Base::BuildingType;
using WorldMap::LocationType;

// Puts known sprites into the shared game data before each test, so that an icon can be traced
// back to the field it was read from.
class LoadingHintsTest : public Testing::PlatformTest {
protected:
    // The base SetUp has to run first, since the data instances used below depend on it. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        PlatformTest::SetUp();
        hints = WorldMap::LoadingHintsData::Instance();
        ASSERT_NE(hints, nullptr);
        // Pictures to tell the icons apart.
        buildingIcon = Engine::Ref<Engine::Sprite>(sprites[0].get());
        // A different sprite from the building icon, so a hint that reads the wrong one of the two
        // fields fails the comparison.
        upgradeIcon = Engine::Ref<Engine::Sprite>(sprites[1].get());
        locationIcon = Engine::Ref<Engine::Sprite>(sprites[2].get());
        Base::BuildingUiInfo& workbench = Building(BuildingType::Workbench);
        workbench.icon = buildingIcon;
        workbench.upgradeIcon = upgradeIcon;
        Base::BuildingUiInfo& sawmill = Building(BuildingType::Sawmill);
        sawmill.icon = buildingIcon;
        sawmill.upgradeIcon = upgradeIcon;
        WorldMap::LevelLocationsData::Instance()->locationInfos[LocationType::Hospital].locationMissionIcon =
            locationIcon;
    }

    // Returns a reference into the shared building data, so an edit made through it is what the
    // hints read later.
    static Base::BuildingUiInfo& Building(BuildingType type) {
        return Base::BuildingsInfos::Instance()->buildingFullInfos[type].uiInfo;
    }

    const WorldMap::IHint& Hint(const std::string& key) const {
        const auto it = hints->hintInfosByKeys.find(key);
        EXPECT_NE(it, hints->hintInfosByKeys.end()) << key;
        return *it->second.hint;
    }

    // These pointers own the sprites, while the Refs below are built from their raw addresses.
    // Members are destroyed in reverse order, so being declared first keeps the sprites alive
    // until those Refs are gone.
    std::unique_ptr<Engine::Sprite> sprites[3] = {
        std::make_unique<Engine::Sprite>(), std::make_unique<Engine::Sprite>(), std::make_unique<Engine::Sprite>()};
    WorldMap::LoadingHintsData* hints = nullptr;
    Engine::Ref<Engine::Sprite> buildingIcon;
    Engine::Ref<Engine::Sprite> upgradeIcon;
    Engine::Ref<Engine::Sprite> locationIcon;
};

TEST_F(LoadingHintsTest, EachKindBuildsItsIconAndTitleFromItsData) {
    // The kinds with their own picture show the one their entry names.
    const auto* craft = dynamic_cast<const WorldMap::CraftItemHint*>(&Hint("crafting_weapons"));
    // The cast gives null when the table's entry is of another kind; the assertions below check
    // that before the icons are used in the cases.
    const auto* custom = dynamic_cast<const WorldMap::CustomHint*>(&Hint("loot"));
    ASSERT_TRUE(craft != nullptr && craft->icon);
    ASSERT_TRUE(custom != nullptr && custom->hintIcon);
    struct Case {
        const char* key;
        std::string title;
        // Compared by address: the hint has to return the very same sprite, not one that looks
        // alike.
        const Engine::Sprite* icon;
        std::string description;
    };
    // Titles made from game data come out in capitals, some with a word in front, while the custom
    // hint's title is shown as written: "Loot everything".
    const Case cases[] = {
        {"workbench", "WORKBENCH", buildingIcon.Get(), "The workbench turns scrap and wood into weapons for the road."},
        {"sawmill_upgrade", "UPGRADE SAWMILL", upgradeIcon.Get(),
         "A better sawmill cuts more wood while you are away."},
        {"crafting_weapons", "CRAFTING WEAPONS", craft->icon.Get(), "Craft a weapon before the next horde comes."},
        {"hospital", "HOSPITAL", locationIcon.Get(), "The hospital holds medicine, and more of the dead."},
        {"loot", "Loot everything", custom->hintIcon.Get(), "Crates hold weapons, food and parts for the base."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const WorldMap::IHint& hint = Hint(c.key);
        EXPECT_EQ(hint.Title(), c.title);
        EXPECT_EQ(hint.Description(), c.description);
        EXPECT_EQ(hint.Icon().Get(), c.icon);
    }
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The names change after the hint table is loaded, so a title stored at load time would fail. "Big
// bench" has to come out as "BIG BENCH".
TEST_F(LoadingHintsTest, TheTitlesFollowTheDataAsItIsNow) {
    Building(BuildingType::Workbench).name = "Big bench";
    Core::CommonObjectsData* common = Core::CommonObjectsData::Instance();
    // Iterates by reference, because a copy of the group would leave the shared data unchanged.
    for (Core::ItemGroupData& group : common->itemsGroupData)
        if (group.craftItemType == Crafting::CraftItemType::Weapon) group.manyName = "Guns and bats";
    WorldMap::LevelLocationsData::Instance()->locationInfos[LocationType::Hospital].locationName = "Old hospital";
    EXPECT_EQ(Hint("workbench").Title(), "BIG BENCH");
    EXPECT_EQ(Hint("crafting_weapons").Title(), "CRAFTING GUNS AND BATS");
    EXPECT_EQ(Hint("hospital").Title(), "OLD HOSPITAL");
}

// An entry with an empty name is valid data: the icon still shows and no error is logged, unlike a
// missing entry.
TEST_F(LoadingHintsTest, ABuildingWithoutANameShowsAnEmptyTitle) {
    Building(BuildingType::Workbench).name.clear();
    Building(BuildingType::Sawmill).name.clear();
    EXPECT_EQ(Hint("workbench").Title(), "");
    EXPECT_EQ(Hint("workbench").Icon().Get(), buildingIcon.Get());
    // The fixed word stays even without a name, together with its trailing space.
    EXPECT_EQ(Hint("sawmill_upgrade").Title(), "UPGRADE ");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The hints are built by hand, as these types are chosen for having no entry in the data. If the
// content gains one, its case has to move to another type.
TEST_F(LoadingHintsTest, DataWithoutAnEntryGivesNoIconAnEmptyTitleAndOneError) {
    WorldMap::BuildingInfoHint building;
    building.buildingType = BuildingType::ChemicalTable;
    WorldMap::UpgradeBuildingHint upgrade;
    upgrade.buildingType = BuildingType::ChemicalTable;
    WorldMap::CraftItemHint craft;
    craft.craftItemType = Crafting::CraftItemType::BackpackContainer;
    WorldMap::LocationHint location;
    location.locationType = LocationType::Mine;
    struct Case {
        // A reference, so the hints above must outlive the cases; it also keeps each one's own
        // kind, which a copy to the base type would lose.
        const WorldMap::IHint& hint;
        const char* missing;
    };
    const Case cases[] = {
        {building, "ChemicalTable"}, {upgrade, "ChemicalTable"}, {craft, "BackpackContainer"}, {location, "Mine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Empties the log for each case, so that the counts below belong to one hint.
        ClearLogs();
        EXPECT_FALSE(c.hint.Icon());
        EXPECT_EQ(c.hint.Title(), "");
        // One error for the Icon and Title calls together, not one for each.
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        // The message has to name the missing type, so that a log reader can find the gap in the
        // data.
        EXPECT_EQ(CountLogsContaining(c.missing), 1);
    }
}

}  // namespace
