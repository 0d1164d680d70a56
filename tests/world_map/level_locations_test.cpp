// The location service: which level a location loads, how it rotates after
// a played level, its pins, and the lookups by level and location.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace {

using WorldMap::LevelLocationsDataHandler;
using WorldMap::LocationType;

// An entry: its key, whether the rotation plays it once, whether it is
// closed (locked until opened by hand).
struct Entry {
    std::string key;
    bool isPlayOnce = false;
    bool isClosed = false;
};

// Entries keep the order they are given in, and the rotation and the "first" lookups depend on
// that order. An entry without the closed flag keeps the default openType, which the tests count
// as opened.
WorldMap::LevelLocationsInfo MakeLocation(LocationType type, const std::vector<Entry>& entries) {
    WorldMap::LevelLocationsInfo location;
    location.locationType = type;
    for (const Entry& entry : entries) {
        Level::LevelInfo info;
        info.levelLink.levelKey = entry.key;
        info.isPlayOnce = entry.isPlayOnce;
        // The lock lives in the level info itself, so a closed entry is still listed in its
        // location; it is left out where the service asks for opened levels.
        if (entry.isClosed) info.openType = std::make_shared<Level::AlwaysLockedType>();
        location.levelsInfos.levels.push_back(info);
    }
    return location;
}

// The service and the savings are reached through static calls, so the helpers are static too and
// a test holds no state of its own between steps.
class LevelLocationsTest : public Testing::PlatformTest {
protected:
    // Lays out the locations for a test. The opening controller is disposed and built again from
    // the same list, so that which levels count as opened matches the entries just given and not
    // an earlier layout.
    static void Use(const std::vector<WorldMap::LevelLocationsInfo>& locations) {
        LevelLocationsDataHandler::Initialize(locations);
        Level::LevelsOpeningController::Dispose();
        Level::LevelsOpeningController::Initialize(locations);
    }
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
    // Returns a copy of the record, so a test has to call it again after each step to see a
    // change.
    static WorldMap::LocationSaveInfo Saved(LocationType type) { return Savings().GetLocationSaveInfo(type); }
    // Writes a fresh record with these two fields set and everything else at its default. An empty
    // current key stands for a location with nothing saved.
    static void SetSaved(LocationType type, const std::string& current, const std::vector<std::string>& played) {
        WorldMap::LocationSaveInfo info;
        info.currentLevelKey = current;
        info.playedOnceLevels = played;
        Savings().SetLocationSaveInfo(type, info);
    }
};

// Rotation: each row lays out the Shop, its saved record and pins, plays a
// level, and reads the new current level and the played list.
struct RotationRow {
    const char* what;
    std::vector<Entry> entries;
    std::string savedCurrent;
    std::vector<std::string> savedPlayed;
    std::string pinned;  // the level the Shop is pinned to, if any
    // The savings' current location before the play. With None, the service first has to find a
    // location from the played level.
    LocationType currentLocation;
    std::string played;
    std::string expectedCurrent;
    // Compared as a whole vector, so the order matters as well: a newly played key is expected at
    // the end, as in {"l2", "l3"} after l3 joins l2.
    std::vector<std::string> expectedPlayed;
    LocationType expectedLocation;
};

// Checks that one call both records the played level and moves the location on, and that a refused
// call does neither.
TEST_F(LevelLocationsTest, RotationAfterAPlayedLevel) {
    const std::vector<Entry> plain = {{"l1"}, {"l2"}, {"l3"}};
    // The search starts after the played entry and wraps. With l1 (play-once, already played), l2
    // and l3, playing l3 wraps to l1, skips it and lands on l2. An ordinary entry may come round
    // again: in the wrap row l1 is chosen simply as the next in line. When no entry qualifies, the
    // current key becomes empty, while the played level still joins the list.
    const std::vector<RotationRow> rows = {
        {"the next entry", plain, "l2", {}, "", LocationType::Shop, "l2", "l3", {"l2"}, LocationType::Shop},
        {"the last entry wraps to the first",
         plain,
         "l3",
         {"l2"},
         "",
         LocationType::Shop,
         "l3",
         "l1",
         {"l2", "l3"},
         LocationType::Shop},
        {"a level already played joins the list once",
         plain,
         "l1",
         {"l1"},
         "",
         LocationType::Shop,
         "l1",
         "l2",
         {"l1"},
         LocationType::Shop},
        {"a played play-once entry is skipped",
         {{"l1", true}, {"l2"}, {"l3"}},
         "l3",
         {"l1"},
         "",
         LocationType::Shop,
         "l3",
         "l2",
         {"l1", "l3"},
         LocationType::Shop},
        {"the only opened entry played once leaves no current level",
         {{"l1", true}, {"l2", false, true}},
         "l1",
         {},
         "",
         LocationType::Shop,
         "l1",
         "",
         {"l1"},
         LocationType::Shop},
        {"a sub-level entry is never chosen",
         {{"shop_01"}, {"shop_01_cellar"}, {"l3"}},
         "shop_01",
         {},
         "",
         LocationType::Shop,
         "shop_01",
         "l3",
         {"shop_01"},
         LocationType::Shop},
        {"a pin replaces the choice",
         plain,
         "l2",
         {},
         "l1",
         LocationType::Shop,
         "l2",
         "l1",
         {"l2"},
         LocationType::Shop},
        {"an unopened played level changes nothing",
         {{"l1"}, {"l2", false, true}},
         "l1",
         {},
         "",
         LocationType::Shop,
         "l2",
         "l1",
         {},
         LocationType::Shop},
        {"a level of no location changes nothing",
         plain,
         "l1",
         {},
         "",
         LocationType::Shop,
         "elsewhere",
         "l1",
         {},
         LocationType::Shop},
        {"no current location: the level's location first becomes current",
         plain,
         "l1",
         {},
         "",
         LocationType::None,
         "l1",
         "l2",
         {"l1"},
         LocationType::Shop},
        {"no current location and a level of none: nothing",
         plain,
         "l1",
         {},
         "",
         LocationType::None,
         "elsewhere",
         "l1",
         {},
         LocationType::None},
    };
    for (const RotationRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row needs a clean platform. Pins survive a Dispose, so laying out the locations
        // again would not be enough: the l1 pin of one row would still hold in a later row that
        // expects l2. The calls stay paired, because the test framework has already run SetUp once
        // and runs TearDown after the last row.
        TearDown();
        SetUp();
        // The Hospital stands first and takes no part in the play. It is there to show that the
        // rotation touches one location's record.
        Use({MakeLocation(LocationType::Hospital, {{"h1"}}), MakeLocation(LocationType::Shop, row.entries)});
        SetSaved(LocationType::Shop, row.savedCurrent, row.savedPlayed);
        if (!row.pinned.empty()) LevelLocationsDataHandler::LockLocationOnLevel(row.pinned, true);
        // Locking has just made the pinned level current, so the record is written a second time.
        // In the pin row this puts l2 back, and the l1 expected afterwards then comes from the
        // rotation and not from the lock itself.
        SetSaved(LocationType::Shop, row.savedCurrent, row.savedPlayed);
        Savings().SetCurrentLocation(row.currentLocation);

        // Takes just the level key; the location comes from the savings or, when that is None,
        // from the level.
        LevelLocationsDataHandler::TrySetNextLevelKey(row.played);

        EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, row.expectedCurrent);
        EXPECT_EQ(Saved(LocationType::Shop).playedOnceLevels, row.expectedPlayed);
        EXPECT_EQ(Savings().CurrentLocation(), row.expectedLocation);
        // Nothing was saved for the Hospital, so its key has to be still empty.
        EXPECT_EQ(Saved(LocationType::Hospital).currentLevelKey, "") << "another location is left as it was";
    }
}

// The steps build on each other: the pin on l2 set at the start is the one that the later calls
// run into, until it is released further down.
TEST_F(LevelLocationsTest, PinsHoldUntilUnlocked) {
    Use({MakeLocation(LocationType::Shop, {{"l1"}, {"l2"}, {"l3"}})});
    LevelLocationsDataHandler::LockLocationOnLevel("l2", true);
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "l2") << "locking makes the level current";
    // The first pin wins. To move a pin, a caller has to unlock the location before locking it on
    // another level.
    LevelLocationsDataHandler::LockLocationOnLevel("l3", true);
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "l2") << "an older pin stays";
    LevelLocationsDataHandler::SetLevelToLocation("l1");
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "l2") << "an opened level does not move a pinned location";
    // Without the pin, playing l2 would move the Shop on to l3; with it, the choice falls on l2
    // again.
    LevelLocationsDataHandler::TrySetNextLevelByLocation(LocationType::Shop, "l2");
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "l2");

    // Rebuilds the service with the same entries, to show that the pin is not kept in the state
    // that Dispose drops.
    LevelLocationsDataHandler::Dispose();
    Use({MakeLocation(LocationType::Shop, {{"l1"}, {"l2"}, {"l3"}})});
    EXPECT_EQ(LevelLocationsDataHandler::LockedLevelKey(LocationType::Shop), "l2") << "pins outlive Dispose";

    // The pin is on l2, yet unlocking with l3 releases it. When unlocking, the key serves to find
    // the location and need not be the pinned level.
    LevelLocationsDataHandler::LockLocationOnLevel("l3", false);
    EXPECT_EQ(LevelLocationsDataHandler::LockedLevelKey(LocationType::Shop), std::nullopt);
    // The same call as before the unlock, now with l3 as its result, so the pin alone made the
    // difference.
    LevelLocationsDataHandler::TrySetNextLevelByLocation(LocationType::Shop, "l2");
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "l3") << "unpinned, the rotation chooses again";

    // The parent, shop_01, is not among l1, l2 and l3, so no location is found and the Shop stays
    // unpinned.
    LevelLocationsDataHandler::LockLocationOnLevel("shop_01_cellar", true);
    EXPECT_EQ(LevelLocationsDataHandler::LockedLevelKey(LocationType::Shop), std::nullopt)
        << "a sub-level pins its parent's location, which lists none of these";
    // An empty key finds no location either, and must not leave a pin behind under None.
    LevelLocationsDataHandler::LockLocationOnLevel("", true);
    EXPECT_EQ(LevelLocationsDataHandler::LockedLevelKey(LocationType::None), std::nullopt);
}

// The pin and the saved key both hold the parent's key, not the sub-level's, so the current level
// is one that the location really lists.
TEST_F(LevelLocationsTest, ASubLevelPinsItsParent) {
    Use({MakeLocation(LocationType::Shop, {{"shop_01"}, {"l2"}})});
    LevelLocationsDataHandler::LockLocationOnLevel("shop_01_cellar", true);
    EXPECT_EQ(LevelLocationsDataHandler::LockedLevelKey(LocationType::Shop), "shop_01");
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "shop_01");
}

// The current-level answer: the saved one while listed, else the first
// opened entry not played once, else the first of the whole list.
struct ChoiceRow {
    const char* what;
    std::vector<Entry> entries;
    std::string savedCurrent;
    std::vector<std::string> savedPlayed;
    // When true, a saved level that is in the played list is dropped and the choice starts over;
    // when false, being listed is enough to keep it.
    bool shouldForceCheck;
    // Empty when there is no level to offer, which callers have to tell apart from a key.
    std::optional<std::string> expected;
};

TEST_F(LevelLocationsTest, TheCurrentLevelOfALocation) {
    const std::vector<Entry> plain = {{"l1"}, {"l2"}};
    // Both fallbacks pass over played play-once entries. With l1 played once and l2 closed, no
    // opened entry is left, and the search of the whole list skips l1 as well and gives l2,
    // although it is closed. With l1 and l2 both played once, nothing remains and the answer is
    // empty. In the forced row the saved l2 is dropped and l1, the first opened entry, takes its
    // place.
    const std::vector<ChoiceRow> rows = {
        {"the saved level", plain, "l2", {}, false, "l2"},
        {"a saved level played stays without the forced check", plain, "l2", {"l2"}, false, "l2"},
        {"with the forced check a played saved level is not kept", plain, "l2", {"l2"}, true, "l1"},
        {"a saved level no entry has", plain, "gone", {}, false, "l1"},
        {"nothing saved", plain, "", {}, false, "l1"},
        {"a played play-once entry is skipped", {{"l1", true}, {"l2"}}, "", {"l1"}, false, "l2"},
        {"an opened entry comes before a closed one", {{"l1", false, true}, {"l2"}}, "", {}, false, "l2"},
        {"the only opened entry played once: the whole list's first (the closed one)",
         {{"l1", true}, {"l2", false, true}},
         "",
         {"l1"},
         false,
         "l2"},
        {"every entry a played play-once entry", {{"l1", true}, {"l2", true}}, "", {"l1", "l2"}, false, std::nullopt},
    };
    for (const ChoiceRow& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh platform for each row, so that no saved record or pin carries over.
        TearDown();
        SetUp();
        Use({MakeLocation(LocationType::Shop, row.entries)});
        SetSaved(LocationType::Shop, row.savedCurrent, row.savedPlayed);
        EXPECT_EQ(LevelLocationsDataHandler::GetCurrentLocationLevelKey(LocationType::Shop, row.shouldForceCheck),
                  row.expected);
    }
}

// A location that is not listed gives each lookup's own empty answer and no failure, so callers
// must be ready for null pointers, empty optionals and empty vectors.
TEST_F(LevelLocationsTest, UnlistedLocationsAndTheFirstOne) {
    // h2 is closed, which separates the lookups that count every entry from the one that filters
    // by opened.
    Use({MakeLocation(LocationType::Hospital, {{"h1"}, {"h2", false, true}}),
         MakeLocation(LocationType::Shop, {{"s1"}})});
    EXPECT_EQ(LevelLocationsDataHandler::GetFirstLocation(), LocationType::Hospital);
    EXPECT_EQ(LevelLocationsDataHandler::GetFirstLevelKey(), "h1");
    EXPECT_FALSE(LevelLocationsDataHandler::IsFirstLevel()) << "no level runs";
    EXPECT_EQ(LevelLocationsDataHandler::GetCurrentLocationLevelKey(LocationType::Mine, false), std::nullopt);
    EXPECT_EQ(LevelLocationsDataHandler::GetAllLevels(LocationType::Mine), nullptr);
    EXPECT_EQ(LevelLocationsDataHandler::GetAllOpenedLevels(LocationType::Mine), std::nullopt);
    EXPECT_TRUE(LevelLocationsDataHandler::GetCurrentLocationLevelKeys(LocationType::Mine).empty());
    EXPECT_EQ(LevelLocationsDataHandler::GetLevelLocationsInfoByLocationType(LocationType::Mine), nullptr);
    EXPECT_TRUE(LevelLocationsDataHandler::GetLocationHideInInfoWindowItemsKeys(LocationType::Mine).empty());
    EXPECT_FALSE(LevelLocationsDataHandler::IsValidLocation(LocationType::Mine));

    // Stops the test here when the pointer is null, since the next line reads through it.
    ASSERT_NE(LevelLocationsDataHandler::GetAllLevels(LocationType::Hospital), nullptr);
    // Counts both h1 and the closed h2.
    EXPECT_EQ(LevelLocationsDataHandler::GetAllLevels(LocationType::Hospital)->levels.size(), 2u);
    // Returned by value as a filtered list: h1 stays and h2 is dropped, leaving one of two.
    const std::optional<Level::LevelsInfos> opened =
        LevelLocationsDataHandler::GetAllOpenedLevels(LocationType::Hospital);
    ASSERT_TRUE(opened.has_value());
    ASSERT_EQ(opened->levels.size(), 1u);
    EXPECT_EQ(opened->levels[0].LevelKey(), "h1");
    // The keys come in list order and include the closed h2, unlike the opened list above.
    EXPECT_EQ(LevelLocationsDataHandler::GetCurrentLocationLevelKeys(LocationType::Hospital),
              (std::vector<std::string>{"h1", "h2"}));

    // Initializing again replaces the earlier list, even with an empty one, and the "first"
    // lookups then have nothing to return.
    LevelLocationsDataHandler::Initialize({});
    EXPECT_EQ(LevelLocationsDataHandler::GetFirstLocation(), LocationType::None);
    EXPECT_EQ(LevelLocationsDataHandler::GetFirstLevelKey(), std::nullopt);
}

TEST_F(LevelLocationsTest, LevelsFindTheirLocation) {
    // h1 is listed in both locations on purpose, so that the order of the search shows.
    Use({MakeLocation(LocationType::Hospital, {{"h1"}}), MakeLocation(LocationType::Shop, {{"shop_01"}, {"h1"}})});
    EXPECT_EQ(LevelLocationsDataHandler::GetLocationByLevel("h1"), LocationType::Hospital) << "the first in order";
    EXPECT_EQ(LevelLocationsDataHandler::GetLocationByLevel("shop_01_cellar"), LocationType::Shop)
        << "a sub-level through its parent";
    EXPECT_EQ(LevelLocationsDataHandler::GetLocationByLevel("elsewhere"), LocationType::None);
    EXPECT_TRUE(LevelLocationsDataHandler::IsValidLevel("shop_01_cellar"));
    EXPECT_TRUE(LevelLocationsDataHandler::IsValidLevel("h1"));
    EXPECT_FALSE(LevelLocationsDataHandler::IsValidLevel("elsewhere"));
    EXPECT_FALSE(LevelLocationsDataHandler::IsValidLevel(""));

    // Adjusting the current location: kept when it holds the level (a
    // sub-level through its parent), else the first holder, else None.
    Savings().SetCurrentLocation(LocationType::Shop);
    // The plain lookup gives the Hospital for h1, but the Shop is current and lists it too, so the
    // current location is kept.
    EXPECT_TRUE(LevelLocationsDataHandler::TryAdjustCurrentLocation("h1"));
    EXPECT_EQ(Savings().CurrentLocation(), LocationType::Shop);
    Savings().SetCurrentLocation(LocationType::Hospital);
    // The Hospital does not hold the parent shop_01, so the current location moves to the Shop.
    EXPECT_TRUE(LevelLocationsDataHandler::TryAdjustCurrentLocation("shop_01_cellar"));
    EXPECT_EQ(Savings().CurrentLocation(), LocationType::Shop);
    // A failed adjustment still writes: the Shop set by the step before is replaced by None, so a
    // false result does not mean that nothing changed.
    EXPECT_FALSE(LevelLocationsDataHandler::TryAdjustCurrentLocation("elsewhere"));
    EXPECT_EQ(Savings().CurrentLocation(), LocationType::None);

    // An opened level becomes current in the first location listing exactly
    // its key.
    LevelLocationsDataHandler::SetLevelToLocation("h1");
    EXPECT_EQ(Saved(LocationType::Hospital).currentLevelKey, "h1");
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "");
    // This call does not go through the parent, unlike pinning and the location lookup, so the
    // Shop's record stays empty.
    LevelLocationsDataHandler::SetLevelToLocation("shop_01_cellar");
    EXPECT_EQ(Saved(LocationType::Shop).currentLevelKey, "");
}

// No locations are laid out here: the check rests on the level data and the parent's remote
// record, not on a location's entries.
TEST_F(LevelLocationsTest, ASubLevelIsValidWhileAnEntryPointIsOn) {
    struct Row {
        const char* what;
        // The parent's list of points as a JSON array; empty means that the config has no record
        // for the parent at all.
        std::string remote;
        bool expected;
    };
    // A point counts as on unless the remote names it and turns it off. Switching off other_door
    // therefore leaves the cellar valid, while switching off tp_cellar does not.
    const std::vector<Row> rows = {
        {"no remote record for the parent", "", true},
        {"the parent's remote leaves the point on", R"([{"id":"tp_cellar","isActive":true}])", true},
        {"the parent's remote switches the point off", R"([{"id":"tp_cellar","isActive":false}])", false},
        {"another point switched off", R"([{"id":"other_door","isActive":false}])", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string levels =
            row.remote.empty()
                ? std::string(R"({"infos":[]})")
                : R"({"infos":[{"levelLink":{"levelKey":"shop_01"},"teleportPointRemoteInfos":)" + row.remote + "}]}";
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = levels; });
        // Drops the remotes already read, so the check that follows reads this row's config and
        // not the one before it.
        Level::LevelRemotesManager::Dispose();
        EXPECT_EQ(LevelLocationsDataHandler::IsValidSubLevel("shop_01_cellar"), row.expected);
    }
    EXPECT_TRUE(LevelLocationsDataHandler::IsValidSubLevel("shop_01")) << "a plain level";
    EXPECT_TRUE(LevelLocationsDataHandler::IsValidSubLevel("elsewhere")) << "a key of no level is no sub-level";
}

// The two locations differ in the override flag, which decides whether the item list of the
// location's own record or that of the display data is returned.
TEST_F(LevelLocationsTest, ItemsOfALocation) {
    WorldMap::LevelLocationsInfo overriding = MakeLocation(LocationType::Shop, {{"s1"}});
    overriding.shouldOverrideLevelItems = true;
    overriding.levelItemsList.items.emplace_back("remote_item", 2, Inventory::BackpackItemType{}, false, "");
    overriding.hideItemsKeysInLocationWindow = {"hidden"};
    WorldMap::LevelLocationsInfo plain = MakeLocation(LocationType::Hospital, {{"h1"}});
    // The flag stays off here, so this item must not show up in the Hospital's answer further
    // down.
    plain.levelItemsList.items.emplace_back("ignored", 1, Inventory::BackpackItemType{}, false, "");
    Use({overriding, plain});
    const auto remote = LevelLocationsDataHandler::GetLocationsItemDataList(LocationType::Shop);
    ASSERT_TRUE(remote.has_value());
    ASSERT_EQ(remote->size(), 1u);
    EXPECT_EQ((*remote)[0].itemKey, "remote_item");
    EXPECT_EQ(LevelLocationsDataHandler::GetLocationHideInInfoWindowItemsKeys(LocationType::Shop),
              std::vector<std::string>{"hidden"});

    // Without the override the display data's list counts; a location
    // without display data has none.
    WorldMap::LevelLocationsData* data = WorldMap::LevelLocationsData::Instance();
    ASSERT_NE(data, nullptr);
    // Replaces the whole display list, so exactly one item is expected from the Hospital.
    data->locationInfos[LocationType::Hospital].levelItemsList = {
        Inventory::ItemData("display_item", 1, Inventory::BackpackItemType{}, false, "")};
    const auto display = LevelLocationsDataHandler::GetLocationsItemDataList(LocationType::Hospital);
    ASSERT_TRUE(display.has_value());
    ASSERT_EQ(display->size(), 1u);
    EXPECT_EQ((*display)[0].itemKey, "display_item");
    EXPECT_EQ(LevelLocationsDataHandler::GetLocationsItemDataList(LocationType::Mine), std::nullopt);
}

// The Shop is laid out as a normal location, so the false answer for it shows that being listed
// does not make a location time-limited.
TEST_F(LevelLocationsTest, TimeLimitedLocationsFollowTheRemoteSequences) {
    Use({MakeLocation(LocationType::Shop, {{"s1"}})});
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.time_limited_location_settings =
            R"({"isTimeLimitedLocationsAvailable":true,"locationsSequences":[{"locationsQueue":[2]},{"locationsQueue":[9,13]}]})";
    });
    EXPECT_TRUE(LevelLocationsDataHandler::IsTimeLimitedLocation(LocationType::CrashedPlane));
    EXPECT_TRUE(LevelLocationsDataHandler::IsTimeLimitedLocation(LocationType::PoliceStation));
    EXPECT_FALSE(LevelLocationsDataHandler::IsTimeLimitedLocation(LocationType::Shop));
    // The availability flag is left out of this JSON, and its absence counts as off. Nothing is
    // disposed in between, so the answer has to follow the changed config at once.
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.time_limited_location_settings = R"({"locationsSequences":[{"locationsQueue":[2]}]})";
    });
    EXPECT_FALSE(LevelLocationsDataHandler::IsTimeLimitedLocation(LocationType::Construction)) << "the feature is off";
}

}  // namespace
