// The level saver over a running level: where the player is placed from
// the record, the saving moments (pause, quit, death, revive, finish,
// exits) and the record each leaves in the store, a record that cannot be
// read, the permanent looting open counts and the one-time rewarded ids.
#include "level/saving/level_saver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "level/base_level_controller.hpp"
#include "level/model/i_level_check_points.hpp"
#include "level/model/i_level_teleport_exits.hpp"
#include "level/model/i_tutorial_level.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level_runtime_fixture.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/physics/collider.hpp"
#include "progression/mission_announcer_controller.hpp"
#include "units/respawn_unit_component.hpp"

namespace {

using Testing::LevelRuntimeTest;

// Knows one exit key: exit_a gives the transform held in the Ref, and any other key gives null, so
// a case can name a known or an unknown exit. The test sets the transform before the level starts.
class ExitsController : public Level::BaseLevelController, public Level::ILevelTeleportExits {
public:
    Engine::Ref<Engine::Transform> exit;
    bool IsSubLevel() const override { return false; }
    const std::string& ParentLevelKey() const override { return parent; }
    Engine::Transform* GetExitTransform(const std::string& key) const override {
        return key == "exit_a" ? exit.Get() : nullptr;
    }
    std::string parent;
};

// Gives a position for cp_1 and nullopt for any other key, so a record can name a check point that
// this level does not have.
class CheckPointsController : public Level::BaseLevelController, public Level::ILevelCheckPoints {
public:
    std::optional<glm::vec3> CheckPointSpawnPosition(const std::string& key) const override {
        if (key == "cp_1") return glm::vec3(5, 0, 5);
        return std::nullopt;
    }
};

// Adds nothing to its two bases. Its type alone marks the level as a tutorial, and that is the one
// difference between the two passes of the pause test.
class TutorialController : public Level::BaseLevelController, public Level::ITutorialLevel {};

class LevelSaverTest : public LevelRuntimeTest {
protected:
    // Puts the controller under the level and also enters it in levelControllers. Every use here
    // comes before Start(), so the controller is already listed when the level starts and the
    // saver places the player.
    template <class T>
    T* AddController() {
        Engine::GameObject* go = Engine::GameObject::Create("Controller");
        go->transform()->SetParent(level->transform());
        auto* controller = go->AddComponent<T>();
        level->levelControllers.emplace_back(controller);
        return controller;
    }
    static Level::LevelSaveData Record() { return Level::LevelSaveData{}; }
};

// One row of the placement table. A null record function means that nothing is stored, which is a
// different case from storing a default record.
struct PlacementCase {
    const char* name;
    std::function<void(Level::LevelSaveData&)> record;
    const char* teleportExit;
    glm::vec3 expected;
};

// The rules are tried in the order revive, saved position, teleport exit, check point, start
// point. A row also carries data for a lower rule where it can: the revive row holds a saved
// position and exit_a as well, so landing on (12.5, 0, -4) shows that the revive wins over both.
TEST_F(LevelSaverTest, PlacesThePlayerByTheFirstRuleThatApplies) {
    // The unknown exit row fixes a rule that is easy to miss. It has cp_1 in its record, yet
    // exit_b leads to the start point (3, 0, 4) and not to the check point (5, 0, 5): once an exit
    // key is set, the check point is not tried, even when the exit cannot be found.
    const std::vector<PlacementCase> cases = {
        {"after a revive",
         [](Level::LevelSaveData& r) {
             r.isAfterRevive = true;
             r.deathPosition = {12.5f, 0, -4};
             r.SetPlayerPosition({7, 0, 7});
         },
         "exit_a",
         {12.5f, 0, -4}},
        {"a saved position",
         [](Level::LevelSaveData& r) {
             r.SetPlayerPosition({7, 0, 7});
         },
         "exit_a",
         {7, 0, 7}},
        {"a known teleport exit", [](Level::LevelSaveData& r) { r.checkPointSaveKey = "cp_1"; }, "exit_a", {9, 0, 1}},
        {"an unknown teleport exit",
         [](Level::LevelSaveData& r) { r.checkPointSaveKey = "cp_1"; },
         "exit_b",
         {3, 0, 4}},
        {"a check point", [](Level::LevelSaveData& r) { r.checkPointSaveKey = "cp_1"; }, "", {5, 0, 5}},
        {"an unknown check point", [](Level::LevelSaveData& r) { r.checkPointSaveKey = "cp_9"; }, "", {3, 0, 4}},
        {"nothing", nullptr, "", {3, 0, 4}},
    };
    for (const PlacementCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh fixture, so the record, the exit key and the moved player of one
        // row cannot decide the next one.
        TearDown();
        SetUp();
        // Must be on the hero before Start(), because the check point row reads the respawn
        // position that the start writes into it.
        hero->Add<Units::RespawnUnitComponent>();
        auto* exits = AddController<ExitsController>();
        Engine::GameObject* exit = Engine::GameObject::Create("Exit");
        exit->transform()->SetPosition({9, 0, 1});
        exits->exit = exit->transform();
        AddController<CheckPointsController>();
        if (row.record) {
            Level::LevelSaveData record = Record();
            row.record(record);
            Store(record);
        }
        // The exit key is kept in the level savings and not in the level's record, so it has to be
        // set apart from Store(). Both must be in place before Start() reads them.
        Persistence::SaveManager::LevelSavings().SetCurrentTeleportPointExit(row.teleportExit);
        Start();

        EXPECT_EQ(Character().Position(), row.expected);
        const bool isRevive = std::string(row.name) == "after a revive";
        const bool isSavedPosition = std::string(row.name) == "a saved position";
        // The key is cleared when the exit rule is reached, even if the exit is unknown, as with
        // exit_b. In the two rows decided by an earlier rule the key stays stored.
        EXPECT_EQ(Persistence::SaveManager::LevelSavings().CurrentTeleportPointExit(),
                  isRevive || isSavedPosition ? row.teleportExit : "")
            << "an exit is used once, by the rule that reaches it";
        auto* damageable = Character().GetUnitComponent<Units::DamageableUnitComponent>();
        ASSERT_NE(damageable, nullptr);
        // A player placed at the spot of a death starts invulnerable; the other placements give no
        // such protection.
        EXPECT_EQ(damageable->IsInvulnerable(), isRevive);
        EXPECT_EQ(Progression::MissionAnnouncerController::IsAfterRevive(), isRevive) << "the announcer is told";
        // The mark is taken off the live record during the start. If it stayed, the next save
        // would write it again and a later start would count as another revive.
        EXPECT_FALSE(Saver().GetLevelSaveData()->isAfterRevive);
        if (std::string(row.name) == "a check point") {
            // A check point sets two things: where the player stands now and where the unit
            // respawns later.
            EXPECT_EQ(Character().GetUnitComponent<Units::RespawnUnitComponent>()->RespawnPosition, glm::vec3(5, 0, 5));
        }
    }
}

// Text that is not JSON at all costs exactly one error line. The saver still has a record object
// afterwards, a default one, so code that asks for it during the level does not meet null.
TEST_F(LevelSaverTest, ARecordThatCannotBeReadStartsTheLevelFresh) {
    Persistence::CustomPrefs::SetString(Persistence::LevelSavings::LevelSaveDataKey("test_level"), "{not json");
    ClearLogs();
    Start();
    EXPECT_EQ(Character().Position(), glm::vec3(3, 0, 4));
    ASSERT_NE(Saver().GetLevelSaveData(), nullptr);
    EXPECT_FALSE(Saver().GetLevelSaveData()->isLevelFinished);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

// A level record or permanent part that does not read (one stray comma):
// one error line naming the key, the level starts without it, and its text
// is never written over: the level's first save moves it to the key
// followed by ".unreadable" (then "-2"...), with the quest item, the check
// point and the open count it holds.
TEST_F(LevelSaverTest, AnUnreadableRecordIsMovedAsideWhenTheLevelSavesAndNeverWrittenOver) {
    // Both parts are filled, the quest item and check point in the record and the open count in
    // the permanent part, so each run can tell which part was lost and which survived.
    Level::LevelSaveData saved;
    saved.AddCraftedQuestItem("quest_key");
    saved.checkPointSaveKey = "cp_1";
    auto permanent = std::make_shared<Level::PermanentLevelSaveData>();
    permanent->levelLootingObjectSaveDatas.push_back({"chest", {{"collectable_wood", 3, false}}});
    saved.SetPermanentLevelSaveData(permanent);
    const std::string recordKey = Persistence::LevelSavings::LevelSaveDataKey("test_level");
    const std::string permanentKey = Persistence::LevelSavings::PermanentLevelSaveDataKey("test_level");
    // Four runs: either key broken, with the first backup name free or already taken.
    for (const std::string& broken : {recordKey, permanentKey}) {
        for (const bool backupTaken : {false, true}) {
            SCOPED_TRACE(broken + (backupTaken ? ", .unreadable taken" : ""));
            TearDown();
            SetUp();
            Store(saved);
            std::string text = Persistence::CustomPrefs::GetString(broken);
            // Puts a comma behind the first colon, so {"a":1} would become {"a":,1}. The changed
            // text is kept in a variable because the later checks compare the stored text with it
            // character by character.
            text.insert(text.find(':') + 1, ",");  // the stray comma
            Persistence::CustomPrefs::SetString(broken, text);
            const std::string other = broken == recordKey ? permanentKey : recordKey;
            const std::string otherText = Persistence::CustomPrefs::GetString(other);
            // Takes the first backup name, so the move has to go on to the name ending in -2 and
            // leave this older text alone.
            if (backupTaken) Persistence::CustomPrefs::SetString(broken + ".unreadable", "older");
            const std::string backup = broken + (backupTaken ? ".unreadable-2" : ".unreadable");
            // Cleared after the set-up, so that the one error counted below comes from Start()
            // alone.
            ClearLogs();

            Start();
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
            EXPECT_EQ(CountLogsContaining("\"" + broken + "\" does not read"), 1);
            EXPECT_EQ(CountLogsContaining(backup), 1) << "the line says where the text goes";
            // Starting the level reads the broken key but does not move or change it. If the
            // application stopped here, the text would still be under its own key.
            EXPECT_EQ(Persistence::CustomPrefs::GetString(broken), text) << "kept until the level writes the key";

            // This is the first save after the start. The old text has to be moved before the new
            // record is written, since both use the same key.
            Quit();
            EXPECT_EQ(Persistence::CustomPrefs::GetString(backup), text) << "nothing of the record is lost";
            EXPECT_NE(Persistence::CustomPrefs::GetString(broken), text);
            EXPECT_NE(Stored(), nullptr) << "the level's new record reads";
            if (broken == recordKey) {
                EXPECT_TRUE(Stored()->craftedQuestItems.empty()) << "the level started without the record";
                // A broken record does not touch the permanent key: the text there is compared
                // whole, not just its contents.
                EXPECT_EQ(Persistence::CustomPrefs::GetString(other), otherText) << "the permanent part as it was";
            } else {
                // The other way round, the record is read as usual and keeps its check point,
                // while the permanent part starts with an empty looting list.
                EXPECT_EQ(Stored()->checkPointSaveKey, "cp_1");
                EXPECT_TRUE(Stored()->PermanentLevelSaveData()->levelLootingObjectSaveDatas.empty());
            }
            if (backupTaken) {
                EXPECT_EQ(Persistence::CustomPrefs::GetString(broken + ".unreadable"), "older");
            }
            // The next save writes the key as usual.
            ClearLogs();
            // The move happens once. A second move would put the new, readable record over the
            // backup or under a further name, so the backup must still hold the broken text and no
            // error may be logged.
            Quit();
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
            EXPECT_EQ(Persistence::CustomPrefs::GetString(backup), text);
        }
    }
}

// A saved position that is not finite or lies outside the level's box (its
// colliders' here, grown by 2 m) places nothing: the player starts at the
// start point, with one error line. The largest accepted and the smallest
// refused lie on the box's grown edge.
TEST_F(LevelSaverTest, ASavedPositionOutsideTheLevelLeavesThePlayerAtTheStartPoint) {
    struct Case {
        const char* what;
        glm::vec3 position;
        bool inLevel;
    };
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // The floor made below spans -10 to 10 in x and z and -1 to 0 in y. Grown by 2 it spans -12 to
    // 12 and -3 to 2, so (12, 2, -12) is a corner that still counts as inside, while 12.01 in x is
    // just past the edge.
    const Case cases[] = {
        {"inside", {7, 0, 7}, true},
        {"on the grown edge", {12, 2, -12}, true},
        {"past it", {12.01f, 0, 0}, false},
        {"below the floor", {0, -1000, 0}, false},
        {"not a number", {nan, nan, nan}, false},
        {"infinite", {inf, 0, 0}, false},
        {"1e30", {1e30f, 0, 0}, false},
    };
    // Both stored positions, the player's and that of a death, pass the same box check, so each
    // case runs once through either.
    for (const bool afterRevive : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (afterRevive ? " (death position)" : " (player position)"));
            TearDown();
            SetUp();
            // A floor 20 m across, its top at 0.
            Engine::GameObject* floor = Engine::GameObject::Create("Floor");
            // The floor hangs under the level because the box is made from the level's own
            // colliders.
            floor->transform()->SetParent(level->transform());
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<Engine::BoxCollider>()->size = {20, 1, 20};
            Level::LevelSaveData record = Record();
            if (afterRevive) {
                record.isAfterRevive = true;
                // Set directly and without a player position, so a refused death position has no
                // second position to fall back on and the start point is the expected place.
                record.deathPosition = c.position;
            } else {
                record.SetPlayerPosition(c.position);
            }
            Store(record);
            ClearLogs();
            Start();
            if (c.inLevel) {
                EXPECT_EQ(Character().Position(), c.position);
            } else {
                EXPECT_EQ(Character().Position(), glm::vec3(3, 0, 4));
            }
            // A refusal costs one error line and an accepted position none. The next check makes
            // sure that the one error is the message about the position and not some other
            // failure.
            EXPECT_EQ(CountLogs(Engine::LogType::Error), c.inLevel ? 0 : 1);
            EXPECT_EQ(CountLogsContaining("lies outside the level; the player starts at the start point"),
                      c.inLevel ? 0 : 1);
        }
    }
}

// A saved teleport exit key that holds a line break and a forged line is
// printed on one line.
TEST_F(LevelSaverTest, ASavedTeleportExitKeyCannotForgeALogLine) {
    // No controller with exits is added, so the key cannot be found and the message that reports
    // it has to print the key.
    Persistence::SaveManager::LevelSavings().SetCurrentTeleportPointExit("gone\n[Log] Level created: forged");
    ClearLogs();
    Start();
    ASSERT_EQ(CountLogsContaining("has no teleport exit"), 1);
    // Looks at every line logged since ClearLogs(), not just the one about the exit, because
    // another message could print the same key.
    for (const Testing::LogEntry& entry : Logs()) EXPECT_EQ(entry.message.find('\n'), std::string::npos);
}

// A pause writes a record in both passes. They differ in the flag that tells the next start to use
// the position in it.
TEST_F(LevelSaverTest, PauseKeepsThePositionInATutorialLevelOnly) {
    for (const bool isTutorial : {true, false}) {
        SCOPED_TRACE(isTutorial ? "tutorial" : "other");
        TearDown();
        SetUp();
        if (isTutorial) AddController<TutorialController>();
        Start();
        // Away from the start point (3, 0, 4), so the place after the second start shows which
        // rule was used.
        Character().SetPosition({6, 0, 2});
        Pause(false);
        EXPECT_EQ(Stored(), nullptr) << "coming back writes nothing";
        // Marked just before the pause, so finding the mark in the store would mean that this
        // pause wrote the general state.
        MarkGeneralState(77);
        Pause(true);
        ASSERT_NE(Stored(), nullptr);
        EXPECT_EQ(Stored()->shouldUsePlayerPosition, isTutorial);
        EXPECT_FALSE(GeneralStateSaved(77)) << "the saver leaves the general state to the scene root";

        // The next start of the application.
        Engine::DestroyImmediate(level->gameObject());
        // Only the level is built anew. The fixture is not reset, so the second start reads the
        // record that the pause stored.
        level = MakeLevel();
        if (isTutorial) AddController<TutorialController>();
        Start();
        // In the other level a record exists too, but with its flag off, so the player goes back
        // to the start point.
        EXPECT_EQ(Character().Position(), isTutorial ? glm::vec3(6, 0, 2) : glm::vec3(3, 0, 4));
    }
}

// A death first opens the decision and sets IsReadyToDie(). Quitting at that point counts as a
// refusal: the flag goes down, the record is written and the death is stored with its level and
// position.
TEST_F(LevelSaverTest, QuitWithTheReviveDecisionOpenLosesTheBackpack) {
    Start();
    level->OnPlayerDeath().Raise({2, 0, 8});
    EXPECT_TRUE(Saver().IsReadyToDie());
    EXPECT_EQ(Stored(), nullptr) << "a death writes nothing";
    Quit();
    EXPECT_FALSE(Saver().IsReadyToDie());
    EXPECT_NE(Stored(), nullptr);
    const Core::PlayerDeathInfo death = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    EXPECT_EQ(death.deathLevelKey, "test_level");
    EXPECT_EQ(death.position, glm::vec3(2, 0, 8));
}

TEST_F(LevelSaverTest, TheReviveDecisionWritesTheRecord) {
    for (const bool isRevived : {true, false}) {
        SCOPED_TRACE(isRevived ? "revived" : "refused");
        TearDown();
        SetUp();
        // With the map unlocked, a refusal can send the player to the base, which the IsOnBase()
        // check below relies on.
        UnlockMap(true);
        Start();
        // The death is 3 above the ground. After a revive the record must hold (12.5, 0, -4): x
        // and z are kept and y becomes 0.
        level->OnPlayerDeath().Raise({12.5f, 3, -4});
        MarkGeneralState(66);
        level->OnPlayerDeathReviveWindowHided().Raise(isRevived, {}, {12.5f, 3, -4});
        ASSERT_NE(Stored(), nullptr);
        EXPECT_EQ(Stored()->isAfterRevive, isRevived);
        if (isRevived) {
            EXPECT_EQ(Stored()->deathPosition, glm::vec3(12.5f, 0, -4)) << "on the ground";
        }
        EXPECT_TRUE(GeneralStateSaved(66)) << "saved with the general player state";
        // A refusal stores the death under this level's key, while a revive leaves no death
        // behind.
        EXPECT_EQ(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey,
                  isRevived ? "" : "test_level");
        EXPECT_EQ(Level::LevelToLoadSaveData::IsOnBase(), !isRevived) << "the map is unlocked";
        // Quitting applies a death whose decision is still open. Here it is already made, so the
        // quit must leave the stored death as it was in both passes.
        Quit();
        EXPECT_EQ(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey,
                  isRevived ? "" : "test_level")
            << "a decided death is not applied again on quit";
    }
}

// The record a left level leaves, and what the saver records as the next
// level to load.
struct ExitCase {
    const char* name;
    // This flag and the next four set up the run; the last two fields are the results expected
    // from it.
    bool isFinished;
    bool isRefreshing;
    bool isTimeLimited;
    bool isSaveLevel;
    bool canGoToMap;
    // Whether the store still holds the level's record after the exit.
    bool recordKept;
    // Whether the location now names next_level as its current level and lists test_level as
    // played once.
    bool locationMovedOn;
};

TEST_F(LevelSaverTest, LeavingThroughAnExit) {
    // A mission's hold keeps the record of an unfinished level. Once finished, the level keeps it
    // only if it is also time-limited; otherwise the location moves on and the record goes in
    // spite of the mission. In a refreshing location the record stays, finished or not.
    const std::vector<ExitCase> cases = {
        {"unfinished", false, false, false, false, false, false, false},
        {"unfinished, kept by its mission", false, false, false, true, false, true, false},
        {"unfinished, refreshing", false, true, false, false, false, true, false},
        {"finished", true, false, false, false, false, false, true},
        {"finished, kept by its mission", true, false, false, true, true, false, true},
        // A refreshing location moves on only through its refresh, which a
        // location not visited since its last one never has.
        {"finished, refreshing", true, true, false, false, true, true, false},
        {"finished, time-limited", true, false, true, false, false, false, false},
        {"finished, time-limited, kept by its mission", true, false, true, true, true, true, false},
    };
    for (const ExitCase& row : cases) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        SetLocation(row.isRefreshing, row.isTimeLimited);
        UnlockMap(row.canGoToMap);
        // Naming the level as the missions' local level makes IsSaveLevel() true without touching
        // the level's own setting.
        if (row.isSaveLevel) Missions::MissionsManager::SetLocalLevelKey("test_level");
        Start();
        if (row.isFinished) level->FinishLevel();
        Saver().ExitCollider_OnExit();
        // The second call must change nothing. The list of played levels below is expected to hold
        // test_level once, not twice.
        Saver().ExitCollider_OnExit();

        EXPECT_EQ(Stored() != nullptr, row.recordKept);
        const WorldMap::LocationSaveInfo location =
            Persistence::SaveManager::LevelSavings().GetLocationSaveInfo(WorldMap::LocationType::Shop);
        EXPECT_EQ(location.currentLevelKey, row.locationMovedOn ? "next_level" : "");
        EXPECT_EQ(location.playedOnceLevels,
                  row.locationMovedOn ? std::vector<std::string>{"test_level"} : std::vector<std::string>{});
        // The saver asked for the rotation, which a refreshing location
        // declines: an exit does not ask again.
        EXPECT_EQ(Saver().HasRotatedLocation(), row.locationMovedOn || (row.isFinished && row.isRefreshing));
        const Level::LevelToLoadSaveData next = Persistence::SaveManager::LevelSavings().LevelToLoadSaveData();
        EXPECT_EQ(next.lastCompletedLevelKey, row.isFinished ? "test_level" : "");
        // What to load next does not depend on the location having moved. In the finished,
        // time-limited row the location stays where it was, yet next_level is stored as the level
        // to load because the map is locked; with the map open no level key is stored.
        if (row.isFinished) {
            EXPECT_EQ(next.isOnBase, row.canGoToMap);
            EXPECT_EQ(next.currentGameLevelKey, row.canGoToMap ? "" : "next_level");
        }
        EXPECT_TRUE(Saver().WasSavedOnExit());
        MarkGeneralState(55);
        // Neither call may bring back a record that the exit cleared. The general state must come
        // from this Save(true), since a pause leaves it alone, as the pause test shows.
        Saver().Save(true);
        Pause(true);
        EXPECT_EQ(Stored() != nullptr, row.recordKept) << "nothing is written after the exit";
        EXPECT_TRUE(GeneralStateSaved(55)) << "the general state is still saved";
    }
}

// The same finish and exit that store test_level as completed in the table above leave that key
// unset when the level runs as the test level.
TEST_F(LevelSaverTest, TheTestLevelRecordsNoLevelToLoad) {
    RunAsTestLevel();
    Start();
    level->FinishLevel();
    Saver().ExitCollider_OnExit();
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().LevelToLoadSaveData().lastCompletedLevelKey, "");
}

// Clearing removes the level's record and, if the stored death happened in this level, that death
// too. A death in other_level stays.
TEST_F(LevelSaverTest, ClearingForgetsADeathOfThisLevelOnly) {
    for (const std::string deathLevel : {"test_level", "other_level"}) {
        SCOPED_TRACE(deathLevel);
        TearDown();
        SetUp();
        Core::PlayerDeathInfo death;
        death.deathLevelKey = deathLevel;
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(death);
        Start();
        // Added to the live record with no save called before the clearing, and still it must be
        // found under the permanent key afterwards.
        Saver().GetLevelSaveData()->PermanentLevelSaveData()->levelLootingObjectSaveDatas.push_back({"chest", {}});
        Saver().ClearSaveData();
        EXPECT_EQ(Stored(), nullptr);
        EXPECT_EQ(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey,
                  deathLevel == "test_level" ? "" : deathLevel);
        EXPECT_EQ(Persistence::SaveManager::LevelSavings()
                      .GetPermanentLevelSaveData("test_level")
                      ->levelLootingObjectSaveDatas.size(),
                  1u)
            << "the permanent part stays";
    }
}

// Three separate ways make a level one to save: the missions' lock-on key, their local key, or the
// level's own setting. Each is checked with the other two off, which is why the keys are reset in
// between.
TEST_F(LevelSaverTest, IsSaveLevelByItsSettingOrTheMissionsLevels) {
    Start();
    using Missions::MissionsManager;
    EXPECT_FALSE(Saver().IsSaveLevel());
    MissionsManager::SetLockOnLevelKey("other_level");
    // A lock on another level does not count; the key must be that of this level.
    EXPECT_FALSE(Saver().IsSaveLevel());
    MissionsManager::SetLockOnLevelKey("test_level");
    EXPECT_TRUE(Saver().IsSaveLevel());
    MissionsManager::SetLockOnLevelKey("");
    MissionsManager::SetLocalLevelKey("test_level");
    EXPECT_TRUE(Saver().IsSaveLevel());
    MissionsManager::SetLocalLevelKey("");
    // The level's own saver is disposed first, so that two savers do not follow the same level's
    // events.
    level->GetLevelSaver()->Dispose();
    // Set before the new saver is made, because the setting is handed over in its constructor.
    level->levelSaveInfo.isAlwaysSave = true;
    Level::LevelSaver always(level.Get(), level->levelSaveInfo, nullptr, nullptr);
    EXPECT_TRUE(always.IsSaveLevel());
}

TEST_F(LevelSaverTest, LootingOpenCounts) {
    Start();
    // The counts given are the starting values for an object that has no entry yet: the first
    // opening turns 0 into 1 and 2 into 3.
    const std::vector<LevelObjects::LootObjectByOpenCount> counts = {{"ammo", 0, false}, {"coin", 2, false}};
    EXPECT_EQ(Saver().GetPermanentLootingObjectSaveData("chest"), nullptr);
    Saver().LootObjectOpened("chest", counts, false);
    // This pointer is read again after each later step on the chest, so it must follow the live
    // entry. It is no longer used once a second entry is added for the barrel.
    const Level::LootingObjectOpeningsSaveData* entry = Saver().GetPermanentLootingObjectSaveData("chest");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->openedCount.size(), 2u);
    EXPECT_EQ(entry->openedCount[0].openCount, 1) << "a first opening counts";
    EXPECT_EQ(entry->openedCount[1].openCount, 3);
    Saver().LootObjectOpened("chest", counts, true);
    EXPECT_EQ(entry->openedCount[0].openCount, 1) << "a repeated opening does not";
    Saver().LootObjectOpened("chest", counts, false);
    EXPECT_EQ(entry->openedCount[0].openCount, 2);
    // Resets the named loot alone: coin goes from 3 to 0 while ammo stays at 2.
    Saver().LootObjectResetOpenedCount("chest", counts, {"coin"});
    EXPECT_EQ(entry->openedCount[0].openCount, 2);
    EXPECT_EQ(entry->openedCount[1].openCount, 0);
    // The mark is set by hand on the ammo count, which stands at 2. The next opening then gives 0,
    // not 3, so that opening itself is not counted.
    Saver()
        .GetLevelSaveData()
        ->PermanentLevelSaveData()
        ->levelLootingObjectSaveDatas[0]
        .openedCount[0]
        .shouldResetOpenedCount = true;
    Saver().LootObjectOpened("chest", counts, false);
    EXPECT_EQ(entry->openedCount[0].openCount, 0) << "a count marked to reset restarts";

    // Resetting an object that was never opened makes its entry first. Ammo is the one reset, and
    // coin keeps its given count of 2.
    Saver().LootObjectResetOpenedCount("barrel", counts, {"ammo"});
    ASSERT_NE(Saver().GetPermanentLootingObjectSaveData("barrel"), nullptr);
    EXPECT_EQ(Saver().GetPermanentLootingObjectSaveData("barrel")->lootKey, "barrel");
    EXPECT_EQ(Saver().GetPermanentLootingObjectSaveData("barrel")->openedCount[1].openCount, 2);

    // The general state is left out with false, yet the permanent part is written along with the
    // record, holding both the chest and the barrel.
    Saver().Save(false);
    EXPECT_EQ(Persistence::SaveManager::LevelSavings()
                  .GetPermanentLevelSaveData("test_level")
                  ->levelLootingObjectSaveDatas.size(),
              2u)
        << "written with the level";
}

// An id is active until it is added. The ids are kept under the level's key, so one id can be
// taken in one level and still be open in another.
TEST_F(LevelSaverTest, OneTimeRewardedIdsArePerLevel) {
    Start();
    EXPECT_TRUE(Saver().IsOneTimeRewardedObjectActive("gift"));
    Saver().AddKeyToOpenedRewardedObjects("gift");
    EXPECT_FALSE(Saver().IsOneTimeRewardedObjectActive("gift"));
    EXPECT_TRUE(Saver().IsOneTimeRewardedObjectActive("other"));

    Level::Level* other = MakeLevel();
    // The second level needs its own key before its saver is used; under the same key the two
    // savers would share one list.
    other->levelKey = "other_level";
    Level::LevelSaver otherSaver(other, {}, nullptr, nullptr);
    EXPECT_TRUE(otherSaver.IsOneTimeRewardedObjectActive("gift"));
    otherSaver.AddKeyToOpenedRewardedObjects("gift");
    // Two entries, one for each level key, though both hold the same id.
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().OneTimeOpenedRewardedObjectsIdsByLevelKeys().objectsInfo.size(),
              2u);
}

TEST_F(LevelSaverTest, AFinishedLevelIsWrittenOnceUnlessItsLocationKeepsIt) {
    Start();
    // Finishing writes a record at once, already marked as finished, without a separate save.
    level->FinishLevel();
    ASSERT_NE(Stored(), nullptr);
    EXPECT_TRUE(Stored()->isLevelFinished);
    // For a level that nothing keeps, this clears the record and also stops later saves, so the
    // Save() below cannot bring it back.
    Saver().TryLevelFinish();
    EXPECT_EQ(Stored(), nullptr) << "cleared";
    Saver().Save(false);
    EXPECT_EQ(Stored(), nullptr) << "not written again";
}

// After Dispose() a pause, a death and a quit are raised in turn. With a live saver, a death
// followed by a quit stores both a record and the death, so an empty store shows that none of the
// three reached it.
TEST_F(LevelSaverTest, ADisposedSaverFollowsNothing) {
    Start();
    Saver().Dispose();
    Pause(true);
    level->OnPlayerDeath().Raise({1, 0, 1});
    Quit();
    EXPECT_EQ(Stored(), nullptr);
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey, "");
}

}  // namespace
