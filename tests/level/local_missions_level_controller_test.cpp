// The local missions controller: each slot of the level's chain is cloned,
// filled by the first connector of its key, keyed by its index, started
// from its start record with the missions savings as its progress store,
// and made the slot's live copy; destruction clears the copies from the
// slots and disposes them in order.
#include "level/controllers/local_missions_level_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/recording_mission.hpp"
#include "level/level.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/mission_saved_info.hpp"
#include "missions/model/missions_savings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/serialization/type_registry.hpp"

namespace {

using Testing::MissionLog;
using Testing::RecordingConnector;
using Testing::RecordingMission;

// Tests share one level, "shop_01", with the controller on a child object. AddSlot puts slots in
// the static missions chain and AddEntry adds connectors to the controller. Both come before
// Initialize, which walks the chain and makes the copies. Results are read from two sides: the
// shared log, which originals and copies write to in call order, and the slots, whose
// RewriteMission gives the live copy.
class LocalMissionsLevelControllerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        level = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
        level->levelKey = "shop_01";
        Engine::GameObject* go = Engine::GameObject::Create("LocalMissions");
        go->transform()->SetParent(level->transform());
        controller = go->AddComponent<Level::LocalMissionsLevelController>();
    }
    // The level goes while the log still exists: disposing the copies writes to it, and fixture
    // members die after TearDown. The null check covers a level that is already destroyed.
    void TearDown() override {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        PlatformTest::TearDown();
    }
    // A local slot of the level in the chain, with its start record.
    std::shared_ptr<Missions::MissionChapterInfo> AddSlot(const std::string& levelKey, const std::string& connectorKey,
                                                          const std::string& missionName, bool isCompleted = false,
                                                          const std::string& tutorial = {}) {
        auto slot = std::make_shared<Missions::MissionChapterInfo>();
        slot->missionConnectorLink.levelLink.levelKey = levelKey;
        slot->missionConnectorLink.connectorKey = connectorKey;
        // Takes the address of the fixture's log, and the copies report there too, so one list
        // shows the order across missions.
        slot->mission = std::make_shared<RecordingMission>(missionName, &log);
        // The chain gets the same shared slot that the test keeps, so a copy set by the controller
        // is visible through the returned pointer.
        Missions::MissionsManager::AddLocalMissionStartInfo(levelKey, {slot, isCompleted, tutorial});
        return slot;
    }
    // Call order matters when a key repeats, because the controller takes the first entry that
    // matches.
    void AddEntry(const std::string& connectorKey, const std::string& label) {
        Level::LocalMissionInfo info;
        info.connectorKey = connectorKey;
        info.missionLevelConnector = std::make_shared<RecordingConnector>(label);
        controller->localMissionInfos.push_back(info);
    }
    // Gives null both for a slot without a copy and for a copy of another mission kind. The
    // pointer does not own the copy, so don't use it after the controller is destroyed.
    static RecordingMission* Live(const std::shared_ptr<Missions::MissionChapterInfo>& slot) {
        return dynamic_cast<RecordingMission*>(slot->RewriteMission().get());
    }

    MissionLog log;
    Engine::Ref<Level::Level> level;
    // Owned by its game object, so it dangles once that object is destroyed.
    Level::LocalMissionsLevelController* controller = nullptr;
};

TEST_F(LocalMissionsLevelControllerTest, ALevelWithoutMissionsMakesNoCopiesAndLeavesTheChainAlone) {
    // The connector key matches the entry below, so the level key alone keeps this slot out.
    auto other = AddSlot("other_level", "recording_connector_0", "reach");
    AddEntry("recording_connector_0", "door");
    controller->Initialize(level.Get(), nullptr);
    EXPECT_TRUE(controller->LocalMissions().empty());
    EXPECT_EQ(other->RewriteMission(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalMissionsLevelControllerTest, EachSlotIsClonedFilledKeyedAndStartedInChainOrder) {
    auto first = AddSlot("shop_01", "recording_connector_0", "reach", false, "tutorial_level");
    auto second = AddSlot("shop_01", "recording_connector_1", "kill", true);
    auto unmatched = AddSlot("shop_01", "missing_key", "talk");
    // Entries are added in the reverse order of the slots, which shows that the chain sets the
    // order and the key picks the connector.
    AddEntry("recording_connector_1", "zombie");
    AddEntry("recording_connector_0", "door");
    controller->Initialize(level.Get(), nullptr);

    // The mark after a name stands for the copy. The key is the slot's place in the chain: 0, 1,
    // 2. "kill" was added as completed and starts so, "talk" has no connector and skips the fill
    // step, and an empty tutorial gives no tutorial line.
    const std::vector<std::string> expected = {
        "clone reach",
        "fill reach' by door",
        "key reach' 0",
        "start reach' open local",
        "tutorial reach' tutorial_level",
        "clone kill",
        "fill kill' by zombie",
        "key kill' 1",
        "start kill' completed local",
        "clone talk",
        "key talk' 2",
        "start talk' open local",
    };
    EXPECT_EQ(log.lines, expected);
    ASSERT_EQ(controller->LocalMissions().size(), 3u);
    // The slots refer to the level's live copies; the chain's own missions stay.
    ASSERT_NE(Live(first), nullptr);
    EXPECT_EQ(Live(first)->name, "reach'");
    EXPECT_EQ(Live(second)->name, "kill'");
    EXPECT_TRUE(Live(second)->isCompleted);
    EXPECT_EQ(Live(unmatched)->name, "talk'");
    EXPECT_TRUE(Live(unmatched)->filledBy.empty());
    EXPECT_EQ(dynamic_cast<RecordingMission*>(first->mission.get())->name, "reach");
}

TEST_F(LocalMissionsLevelControllerTest, TheCopiesKeepTheirProgressInTheMissionsSavings) {
    // No connector entry is added, as keeping progress does not depend on one.
    auto slot = AddSlot("shop_01", "recording_connector_0", "reach");
    controller->Initialize(level.Get(), nullptr);
    RecordingMission* live = Live(slot);
    ASSERT_NE(live, nullptr);
    Missions::MissionSavedInfo progress("reach_0", 2.0f, 5.0f);
    // Written through the copy, then read straight from the savings under the same key, which
    // proves that the copy keeps no private store.
    live->setSavedInfo("reach_0", progress);
    const auto read =
        Persistence::SaveManager::MissionsSavings().GetCurrentMissionSavedInfo<Missions::MissionSavedInfo>("reach_0");
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->currentProgress, 2.0f);
    // The way back through the copy takes the type at run time, hence the registry lookup. It must
    // return the same record, with a maximum of 5.
    const auto again = live->getSavedInfo("reach_0", Engine::TypeRegistry::Find(typeid(Missions::MissionSavedInfo)));
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->maxProgress, 5.0f);
}

TEST_F(LocalMissionsLevelControllerTest, TheFirstEntryOfARepeatedKeyFillsAndIsTheConnector) {
    AddSlot("shop_01", "recording_connector_0", "reach");
    AddEntry("recording_connector_0", "first");
    AddEntry("recording_connector_0", "second");
    controller->Initialize(level.Get(), nullptr);
    auto* live = dynamic_cast<RecordingMission*>(controller->LocalMissions().at(0).get());
    // One label, not two: the search stops at the first match instead of filling from both
    // entries.
    EXPECT_EQ(live->filledBy, std::vector<std::string>{"first"});
    auto* connector = dynamic_cast<RecordingConnector*>(controller->GetConnector("recording_connector_0"));
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->label, "first");
    EXPECT_EQ(controller->GetConnector("nothing"), nullptr);
}

TEST_F(LocalMissionsLevelControllerTest, DestructionClearsTheSlotsAndDisposesTheCopiesInOrder) {
    auto first = AddSlot("shop_01", "a", "reach");
    auto second = AddSlot("shop_01", "b", "kill");
    controller->Initialize(level.Get(), nullptr);
    // Drops the clone, key and start lines of Initialize so that the comparison below sees
    // disposal alone.
    log.lines.clear();
    // Destroys just the controller's object. The slots live on in the chain and in the test's
    // pointers, so they can be checked for a leftover copy.
    Engine::DestroyImmediate(controller->gameObject());
    EXPECT_EQ(first->RewriteMission(), nullptr);
    EXPECT_EQ(second->RewriteMission(), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"dispose reach'", "dispose kill'"}));
}

// A mission kind that cannot be copied.
class PlainMission : public Missions::IMission {};

TEST_F(LocalMissionsLevelControllerTest, AMissionThatGivesNoCopyIsSkippedWithOneError) {
    // Built by hand because AddSlot makes a mission that can be copied. The link's level key stays
    // unset: the key given at registration is what brings the slot to this level.
    auto slot = std::make_shared<Missions::MissionChapterInfo>();
    slot->missionConnectorLink.connectorKey = "plain";
    slot->mission = std::make_shared<PlainMission>();
    Missions::MissionsManager::AddLocalMissionStartInfo("shop_01", {slot, false, {}});
    auto kept = AddSlot("shop_01", "b", "kill");
    controller->Initialize(level.Get(), nullptr);
    EXPECT_EQ(slot->RewriteMission(), nullptr);
    ASSERT_NE(Live(kept), nullptr);
    // The skipped slot still uses up index 0, so the next one gets 1. Keys follow the place in the
    // chain, not the number of copies made.
    EXPECT_EQ(Live(kept)->key, 1);
    EXPECT_EQ(CountLogsContaining("cannot be copied"), 1);
}

}  // namespace
