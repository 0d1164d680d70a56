// The save migration on stores as older builds left them
// (tests/fixtures/migration/*.txt): each is run through start-up's two
// calls and the store compared with its golden result.
#include "persistence/migration/version_change_fixer.hpp"

#include <stdexcept>

#include "base/model/base_savings.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/store_dump.hpp"
#include "fixtures/temp_dir.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/i_mission.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "missions/model/missions_savings.hpp"
#include "persistence/migration/i_version_fix_horde_manager.hpp"
#include "persistence/migration/version_fix_services.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "world_map/model/map_fog_savings.hpp"

namespace {

using Persistence::AppVersion;
namespace SaveManager = Persistence::SaveManager;
using Persistence::VersionChangeFixer;

// SDK runtime 1.6.1, remote segment 0, build 42.
constexpr const char* kBuildVersionText = "1.6.1.0.42";

// What no part of the game answers: the experience a chapter needs and the
// first zombie-wave mission (a fake bound in the fixer's seam).
class FakeServices : public Persistence::VersionFixServices {
public:
    // The tests look for 120 in experience to tell that the experience fix ran and took its value
    // from here.
    std::optional<int> NeededExperiencesCountForCurrentChapter() override { return 120; }
    void SetExperienceCount(int count) override { experience = count; }
    std::optional<MissionPosition> FirstZombieWaveMission() override { return wave; }

    // -1 means the fixer never set an experience; tests put it back to -1 before a run that must
    // not touch it.
    int experience = -1;
    // Empty stands for a story without a wave mission, which the horde fix treats as position (-1,
    // -1).
    std::optional<MissionPosition> wave;
};

// The remote story chain: three chapters of three missions each.
constexpr const char* kChapters = R"({"missionChapters":[{"missionInfos":[{},{},{}]},{"missionInfos":[{},{},{}]},)"
                                  R"({"missionInfos":[{},{},{}]}]})";

// Runs the fixer over an in-memory store, or a file where a test opens one. The services and the
// remote configuration are members of the fixture, so they outlive a platform reset; the bindings
// to them do not, and each test that resets the platform binds again what it needs.
class VersionChangeFixerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "migration" / "content");
        services = std::make_shared<FakeServices>();
        // The fixer and the fixture share this object, so a test can change its answers between
        // runs and read back what the fixer set.
        VersionChangeFixer::SetServices(services);
        remote.mission_chapters_list = kChapters;
        ApplyRemote();
    }
    // The remote configuration as each start fetches it.
    void ApplyRemote() const {
        // The configuration is replaced first and the controller disposed after it, so that later
        // reads start from the new values.
        NuvoKit::NuvoKitSdk::SetGameConfig(remote);
        Persistence::AbTestController::Dispose();
    }

    // Fills the store that is open at the time, so a test that resets the platform opens a store
    // before calling this.
    static void Load(const std::string& name) {
        Testing::LoadStore(Testing::ReadFileBytes(Testing::FixturesDir() / "migration" / (name + ".txt")));
    }
    // Keeps start-up's order. Initialize compares the saved version with the given one and already
    // runs migration steps, as the stopped migration below shows by throwing out of it; TryFix
    // follows with the update's fixes.
    static void RunStartUp(const char* buildVersionText = kBuildVersionText) {
        VersionChangeFixer::Initialize(buildVersionText);
        VersionChangeFixer::TryFix();
    }
    // The game ends and starts again (a fresh process state) on the same
    // store.
    void Restart() {
        // The store lives in memory only, so it is dumped before the reset and loaded into the new
        // one as the last step. Experience is kept in the services object and not in the store, so
        // it carries over as well.
        const std::string store = Testing::DumpStore();
        Engine::Platform::Reset();
        Engine::DevicePrefs::OpenInMemory();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "migration" / "content");
        VersionChangeFixer::SetServices(services);
        ApplyRemote();
        Testing::LoadStore(store);
    }
    // The remote radio tower roll: reached at the first mission, fog level 3.
    void WithRadioTowerRoll() {
        // The change is made in the fixture's own configuration, so a later Restart applies the
        // roll again without another call.
        remote.map_fog_remote_info =
            R"({"radioTowerRollInfos":[{"missionNumber":{"chapterNumber":1,"missionNumber":1},"radioLevel":2,)"
            R"("mapFogLevel":3}]})";
        ApplyRemote();
    }

    std::shared_ptr<FakeServices> services;
    NuvoKit::NuvoKitGameConfig remote;
};

TEST_F(VersionChangeFixerTest, VersionDigitsAreTheFirstThreePartsJoined) {
    EXPECT_EQ(VersionChangeFixer::VersionDigits("1.6.1.42"), "161");
    EXPECT_EQ(VersionChangeFixer::VersionDigits("1.6.1"), "161");
    EXPECT_EQ(VersionChangeFixer::VersionDigits("1.6"), "16") << "fewer parts give what there is, never a crash";
}

TEST_F(VersionChangeFixerTest, TheApplicationVersionIsTheBuildVersionLessItsSegmentAndBuildNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1.6.1.0.42", "1.6.1"}, {"1.11.0.3.7", "1.11.0"}, {"11.1.0.3.7", "11.1.0"},
        {"1.6.3.42", "1.6.0"},  // a runtime version of two parts: 3 is the segment
        {"0.0.0.0", "0.0.0"},    {"beta.2.1.5", "0.2.0"},  {"", "0.0.0"},
        {"1.6", "0.0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(VersionChangeFixer::AppVersionOf(c.text).ToString(), c.expected) << c.text;
    // Versions compare part by part. Joined digits would fail both checks: 1100 is greater than
    // 200, and 1.11.0 and 11.1.0 both join to 1110.
    EXPECT_LT(VersionChangeFixer::AppVersionOf("1.10.0.0.1"), VersionChangeFixer::AppVersionOf("2.0.0.0.1"));
    EXPECT_NE(VersionChangeFixer::AppVersionOf("1.11.0.0.1"), VersionChangeFixer::AppVersionOf("11.1.0.0.1"));
    EXPECT_LT((AppVersion{1, 3, 9}), VersionChangeFixer::LEVEL_PATH_FIX_VERSION);

    // Digits stored by earlier builds.
    const Case digits[] = {{"140", "1.4.0"}, {"161", "1.6.1"}, {"1012", "1.0.12"}, {"beta", "0.0.0"}, {"", "0.0.0"}};
    // The first digit is the major part, the second the minor, and all that follow are the patch:
    // "1012" gives 1.0.12. Text that is no number gives 0.0.0.
    for (const Case& c : digits)
        EXPECT_EQ(VersionChangeFixer::AppVersionOfDigits(c.text).ToString(), c.expected) << c.text;
}

TEST_F(VersionChangeFixerTest, TheSavedVersionIsReadFromTheWholeTextOnlyBesideItsOwnDigits) {
    struct Case {
        const char* digits;
        const char* text;  // none: not stored
        const char* expected;
    };
    // "1110" alone cannot tell 1.11.0 from 11.1.0, so the stored text decides, but only if its own
    // digits equal the stored ones. In the last row the text gives 161 beside a stored 140, and
    // the digits win.
    const Case cases[] = {
        {"1110", "1.11.0.0.9", "1.11.0"}, {"1110", "11.1.0.0.9", "11.1.0"},
        {"140", nullptr, "1.4.0"},        {"161", nullptr, "1.6.1"},  // the current digits: the current version
        {"140", "1.6.1.0.42", "1.4.0"},  // the digits were rewritten by another build: the text is stale
    };
    for (const Case& c : cases) {
        // A fresh store for each row, or the text of an earlier row would still be there for the
        // rows that store none.
        Engine::Platform::Reset();
        Engine::DevicePrefs::OpenInMemory();
        Engine::DevicePrefs::SetString("build_version", c.digits);
        if (c.text != nullptr) Engine::DevicePrefs::SetString("build_version_text", c.text);
        VersionChangeFixer::Initialize(kBuildVersionText);
        // The saved version is the one the store held before this start, so it stays 1.4.0
        // although the running build is 1.6.1.
        EXPECT_EQ(VersionChangeFixer::SavedAppVersion().ToString(), c.expected) << c.digits;
    }
}

TEST_F(VersionChangeFixerTest, ANewUserGetsNoConversionAndTheCurrentVersion) {
    // No build version is stored, which is what makes this a new user. The old path form of the
    // level key is there to show that even convertible data is left alone.
    Engine::DevicePrefs::SetString("completed_levels_keys", R"(["Assets/Resources/Levels/Shop1"])");
    RunStartUp();
    EXPECT_FALSE(VersionChangeFixer::IsUpdateOnNewVersion());
    EXPECT_EQ(Engine::DevicePrefs::GetString("build_version"), "161");
    EXPECT_EQ(Engine::DevicePrefs::GetString("completed_levels_keys"), R"(["Assets/Resources/Levels/Shop1"])");
    EXPECT_EQ(services->experience, -1);
}

TEST_F(VersionChangeFixerTest, OldStoresAreBroughtUpToDate) {
    for (const char* name : {"build_100", "build_101", "build_140", "build_beta", "interrupted"}) {
        SCOPED_TRACE(name);
        Engine::Platform::Reset();
        Engine::DevicePrefs::OpenInMemory();
        // The reset at the top of the loop also undoes what SetUp prepared, so content, services
        // and remote configuration are set again for each store.
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "migration" / "content");
        VersionChangeFixer::SetServices(services);
        ApplyRemote();
        Load(name);
        RunStartUp();
        // The base buildings convert when the buildings handler first reads
        // them.
        SaveManager::BaseSavings().BuildingsSaveData();
        // The golden files hold the converted buildings, so the read above has to come before this
        // dump.
        Testing::ExpectGolden(std::string("migration/") + name + ".after.txt", Testing::DumpStore());
        // Running start-up again changes nothing.
        const std::string after = Testing::DumpStore();
        RunStartUp();
        EXPECT_EQ(Testing::DumpStore(), after);
    }
}

TEST_F(VersionChangeFixerTest, TheUpdateStepsRunOncePerVersionChange) {
    Load("build_140");
    // The experience fix depends on this key; without it the experience would stay at -1 even on
    // an update.
    Engine::DevicePrefs::SetInt("is_level_up_on_new_logic", 1);
    RunStartUp();
    EXPECT_TRUE(VersionChangeFixer::IsUpdateOnNewVersion());
    EXPECT_EQ(services->experience, 120);
    EXPECT_FALSE(Engine::DevicePrefs::HasKey("radio_keys_without_notifications"));
    services->experience = -1;
    // The first run deleted this key. It is put back to show that a second run, which finds the
    // current version stored, leaves it alone.
    Engine::DevicePrefs::SetString("radio_keys_without_notifications", R"(["radio_2"])");
    RunStartUp();
    EXPECT_FALSE(VersionChangeFixer::IsUpdateOnNewVersion());
    EXPECT_EQ(services->experience, -1);
    EXPECT_TRUE(Engine::DevicePrefs::HasKey("radio_keys_without_notifications"));
}

TEST_F(VersionChangeFixerTest, TheRadioTowerFixRaisesTheFogAndNeverLowersIt) {
    struct Case {
        int savedFog;
        int expected;
    };
    // The roll's fog level is 3: the fog becomes at least 2.
    for (const Case& c : {Case{0, 2}, Case{2, 2}, Case{5, 5}}) {
        Engine::Platform::Reset();
        Engine::DevicePrefs::OpenInMemory();
        VersionChangeFixer::SetServices(services);
        WithRadioTowerRoll();
        // Any saved version older than the running 1.6.1 makes this start an update, which the fix
        // needs.
        Engine::DevicePrefs::SetString("build_version", "150");
        Engine::DevicePrefs::SetInt("map_fog_level", c.savedFog);
        RunStartUp();
        // The result is the greater of the saved level and one less than the roll's: 0 rises to 3
        // - 1 = 2, while 2 and 5 stay.
        EXPECT_EQ(SaveManager::MapFogSavings().MapFogLevel(), c.expected) << c.savedFog;
    }
}

TEST_F(VersionChangeFixerTest, TheExperienceFixRunsOnlyWhileItsOldKeyExists) {
    Engine::DevicePrefs::SetString("build_version", "150");
    RunStartUp();
    EXPECT_TRUE(VersionChangeFixer::IsUpdateOnNewVersion());
    EXPECT_EQ(services->experience, -1) << "a save without the older logic's key keeps its experience";

    Restart();
    // The first run stored the current version and Restart carried it over, so the old one is
    // written again to get a second update.
    Engine::DevicePrefs::SetString("build_version", "150");
    Engine::DevicePrefs::SetInt("is_level_up_on_new_logic", 1);
    RunStartUp();
    EXPECT_EQ(services->experience, 120);
    // With the key gone, a later update cannot overwrite experience the player has earned since.
    EXPECT_FALSE(Engine::DevicePrefs::HasKey("is_level_up_on_new_logic"));
}

// A save of build 1.5.0 updated to 1.6.0 (the update steps convert it),
// played (the fog cleared further, experience earned), then updated to
// 1.6.1: the second update takes nothing back.
TEST_F(VersionChangeFixerTest, ASecondUpdateAfterAFirstTakesNoProgressBack) {
    WithRadioTowerRoll();
    Load("update_160_then_161");
    RunStartUp("1.6.0.0.40");
    // Both values show that the first update really converted the save; otherwise the second would
    // have nothing to leave alone.
    EXPECT_EQ(services->experience, 120);
    EXPECT_EQ(SaveManager::MapFogSavings().MapFogLevel(), 2);

    // Both values lie above what the fixes would give, 120 and 2, so a fix that wrote its value
    // again would be seen.
    services->experience = 300;
    SaveManager::MapFogSavings().SetMapFogLevel(4);
    Restart();
    RunStartUp("1.6.1.0.42");
    EXPECT_TRUE(VersionChangeFixer::IsUpdateOnNewVersion());
    EXPECT_EQ(services->experience, 300);
    Testing::ExpectGolden("migration/update_160_then_161.after.txt", Testing::DumpStore());
}

// The server moves the player to another remote segment, the application
// stays the same: no update step runs, and only the stored build version
// (its digits, and its whole text) follows the new text.
TEST_F(VersionChangeFixerTest, ARemoteSegmentChangeAloneIsNoUpdate) {
    struct Case {
        const char* name;
        const char* buildVersionText;
    };
    // The first text keeps the digits 161 and only its segment differs. The second has the digits
    // 165 but the application version 1.6.0, so a comparison of digits would wrongly see an update
    // here.
    const Case cases[] = {
        {"segment_change", "1.6.1.7.42"},
        // A runtime version of two parts puts the segment into the digits.
        {"segment_change_short_runtime", "1.6.5.42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Platform::Reset();
        Engine::DevicePrefs::OpenInMemory();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "migration" / "content");
        VersionChangeFixer::SetServices(services);
        WithRadioTowerRoll();
        // The services object is shared by the rows, so an experience set in one would show up in
        // the next.
        services->experience = -1;
        Load(c.name);
        RunStartUp(c.buildVersionText);
        EXPECT_FALSE(VersionChangeFixer::IsUpdateOnNewVersion());
        EXPECT_EQ(services->experience, -1);
        Testing::ExpectGolden(std::string("migration/") + c.name + ".after.txt", Testing::DumpStore());
    }
}

TEST_F(VersionChangeFixerTest, AnOldMissionIndexPastTheLastMissionIsDeletedAndTheCursorKept) {
    Load("build_101");
    // Three chapters of three missions have the global indexes 0 to 8, so 9 is the first one past
    // the end.
    Engine::DevicePrefs::SetInt("global_missions_index_key", 9);
    RunStartUp();
    EXPECT_FALSE(Engine::DevicePrefs::HasKey("global_missions_index_key"));
    EXPECT_EQ(SaveManager::MissionsSavings().ChapterIndex(), 0);
    EXPECT_EQ(SaveManager::MissionsSavings().MissionIndex(), 0);
}

TEST_F(VersionChangeFixerTest, AMigrationStoppedHalfwayLeavesTheRestUntouchedAndIsRetried) {
    Testing::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    // A file is needed here: the test ends the process twice and must find again exactly what had
    // been flushed.
    Engine::DevicePrefs::Open(file);
    Load("build_100");
    // Puts the old store on disk before the migration starts, so the later checks tell its changes
    // from the fixture's own data.
    Engine::DevicePrefs::Save();
    const std::string before = Testing::DumpStore();

    // The fixer calls the hook with the name of a step, and an exception thrown from it leaves
    // Initialize at that point, with the later steps not run.
    VersionChangeFixer::SetStepHook([](std::string_view step) {
        if (step == "level_records") throw std::runtime_error("stopped");
    });
    EXPECT_THROW(VersionChangeFixer::Initialize(kBuildVersionText), std::runtime_error);
    // The process ends here: what was not flushed is gone.
    Engine::DevicePrefs::Reset();
    Engine::DevicePrefs::Open(file);
    // The marker is found after reopening, so it was flushed before the migration was stopped. It
    // tells the next start to try again.
    EXPECT_EQ(Engine::DevicePrefs::GetInt("should_fix_level_path_to_level_key"), 1) << "the retry is marked";
    for (const char* key :
         {"Assets/Resources/Levels/Shop1level_save_data", "last_loaded_parent_level", "player_save_data",
          "custom_buildings_upgrade_keys", "power_3_easy__1683178180backpack_items", "build_version"}) {
        SCOPED_TRACE(key);
        // Proves that the key was in the loaded store at all. The tab closes the key in the dump,
        // so a longer key that only begins with it does not match.
        EXPECT_NE(before.find(std::string(key) + "\t"), std::string::npos);
        EXPECT_TRUE(Engine::DevicePrefs::HasKey(key));
    }
    // The version has not moved on, so the next start still sees a save of the old build.
    EXPECT_EQ(Engine::DevicePrefs::GetString("build_version"), "100");
    EXPECT_EQ(
        Engine::DevicePrefs::GetString("custom_buildings_upgrade_keys"),
        R"({"level_tower":{"buildingLevel":2,"isBuilded":true},"power_3_easy__2067524396":{"buildingLevel":3,"isBuilded":true}})");

    // The next start retries and ends as an uninterrupted one does.
    Engine::Platform::Reset();
    Engine::DevicePrefs::Open(file);
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "migration" / "content");
    VersionChangeFixer::SetServices(services);
    ApplyRemote();
    RunStartUp();
    SaveManager::BaseSavings().BuildingsSaveData();
    // The same golden file that the uninterrupted migration of this store is compared with.
    Testing::ExpectGolden("migration/build_100.after.txt", Testing::DumpStore());
    // Closes the store while its directory still exists, as dir goes out of scope at the end of
    // the test.
    Engine::DevicePrefs::Close();
}

// Counts the starts, so a second one would show. Its hasHandlers stays false in the test below,
// which tells the fixer that no horde handlers exist yet.
class FakeHordeManager : public Persistence::IVersionFixHordeManager {
public:
    bool HasHordeHandlers() const override { return hasHandlers; }
    void StartFirstHorde() override { ++started; }
    bool hasHandlers = false;
    int started = 0;
};

TEST_F(VersionChangeFixerTest, AnOldSavePastTheFirstWaveMissionGetsTheFirstHorde) {
    struct Case {
        std::optional<Persistence::VersionFixServices::MissionPosition> wave;
        Persistence::VersionFixServices::MissionPosition current;
        bool started;
    };
    // The horde starts only when the current mission lies strictly after the wave mission,
    // chapters compared first: (1, 0) is past (0, 2), while (0, 5) is not past (1, 0) and an equal
    // position does not count.
    const std::vector<Case> cases = {
        {{{0, 2}}, {0, 3}, true},  {{{0, 2}}, {1, 0}, true},     {{{0, 2}}, {0, 2}, false},
        {{{1, 0}}, {0, 5}, false}, {std::nullopt, {0, 0}, true},  // no wave mission counts as (-1, -1)
    };
    // The missions' current story mission, at its position.
    const auto SetCurrentMission = [](Persistence::VersionFixServices::MissionPosition position) {
        // The chapter needs a mission in it for a current story mission to exist; the last part of
        // the test leaves this out and gets no horde.
        auto chapter = std::make_shared<Missions::MissionChapterInfo>();
        chapter->mission = std::make_shared<Missions::IMission>();
        Missions::MissionsManager::SetCurrentChapterInfo(chapter);
        Missions::MissionsManager::SetCursor(position.chapterIndex, position.missionIndex, 0);
    };
    for (const Case& c : cases) {
        // The fix works once per run, so each row needs a new process state as well as a new
        // store.
        Engine::Platform::Reset();
        Engine::DevicePrefs::OpenInMemory();
        VersionChangeFixer::SetServices(services);
        Engine::DevicePrefs::SetString("build_version", "150");
        services->wave = c.wave;
        SetCurrentMission(c.current);
        // Initialize alone is enough to detect the update; the horde fix is a call of its own and
        // does not wait for TryFix.
        VersionChangeFixer::Initialize(kBuildVersionText);
        FakeHordeManager horde;
        VersionChangeFixer::FixNewHorde(horde);
        EXPECT_EQ(horde.started, c.started ? 1 : 0);
        // The tutorial horde is marked as passed exactly when the first horde is started.
        EXPECT_EQ(SaveManager::TutorialSavings().IsTutorialHordePassed(), c.started);
        VersionChangeFixer::FixNewHorde(horde);
        EXPECT_LE(horde.started, 1) << "once per run";
    }

    // Without a current story mission nothing is moved.
    Engine::Platform::Reset();
    Engine::DevicePrefs::OpenInMemory();
    VersionChangeFixer::SetServices(services);
    Engine::DevicePrefs::SetString("build_version", "150");
    // No wave mission would count as passed at any position, so the missing current mission is the
    // only thing that holds the horde back.
    services->wave = std::nullopt;
    VersionChangeFixer::Initialize(kBuildVersionText);
    FakeHordeManager horde;
    VersionChangeFixer::FixNewHorde(horde);
    EXPECT_EQ(horde.started, 0);
    EXPECT_FALSE(SaveManager::TutorialSavings().IsTutorialHordePassed());
}

TEST_F(VersionChangeFixerTest, BuildingPartsTakeTheirBuildingsValuesOnAVersionChange) {
    Engine::DevicePrefs::SetString("build_version", "150");
    VersionChangeFixer::Initialize(kBuildVersionText);
    std::map<Base::BuildingType, Base::BuildingData> buildings;
    Base::BuildingData& fence = buildings[Base::BuildingType::Fence];
    fence.buildingLevel = 3;
    fence.isBuilded = true;
    auto low = std::make_shared<Base::BuildingPart>();
    low->buildingLevel = 1;
    auto high = std::make_shared<Base::BuildingPart>();
    high->buildingLevel = 5;
    // The parts are shared with the building, so low and high show directly what the fix does to
    // them.
    fence.SetBuildingParts({low, high});
    VersionChangeFixer::TryFixBuildingParts(buildings);
    EXPECT_EQ(low->buildingType, Base::BuildingType::Fence);
    // A part takes the greater of its own level and the building's: 1 becomes 3, and 5 stays.
    EXPECT_EQ(low->buildingLevel, 3);
    EXPECT_EQ(high->buildingLevel, 5) << "never lowered";
    EXPECT_TRUE(low->isBuilded);
    // Put below the building's level again, so a second pass that still worked would raise it back
    // to 3.
    low->buildingLevel = 0;
    VersionChangeFixer::TryFixBuildingParts(buildings);
    EXPECT_EQ(low->buildingLevel, 0) << "once per run";
}

}  // namespace
