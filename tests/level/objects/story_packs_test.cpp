// The story packs of a running level: the active test of an entry, the
// packs switched at the start and by mission starts, the one-time wipe of
// the level's record with the death record kept, the looting overrides,
// links to other levels, and remote settings that are empty or unreadable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/level_runtime_fixture.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "level_objects/model/story_packs_savings.hpp"
#include "level_objects/story_packs/level_story_pack.hpp"
#include "level_objects/story_packs/level_story_packs_helper.hpp"
#include "missions/mission_conditions.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace Testing {
namespace {

using LevelObjects::LevelStoryPack;
using LevelObjects::LevelStoryPacksHelper;
using LevelObjects::StoryPackRemoteInfo;

// A condition that has always passed, and is no mission number.
class PassedCondition : public FYRNCommon::Conditions::ICondition {
public:
    // The event is there to satisfy the interface and is never raised: the condition counts as
    // passed from the beginning, so there is no moment of passing.
    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override { return true; }
    void Dispose() override {}

private:
    Engine::Event<ICondition*> onPassed;
};
// Used on both sides of a range in the table below: as a start it is enough, since any passed
// condition will do, but as an end it is not, since the end must be a mission number.
class PassedConditionCreator : public FYRNCommon::Conditions::Creators::IConditionCreator {
public:
    std::unique_ptr<FYRNCommon::Conditions::ICondition> Create() const override {
        return std::make_unique<PassedCondition>();
    }
};

std::shared_ptr<Missions::Conditions::MissionNumberConditionCreator> Number(int chapter, int mission) {
    auto creator = std::make_shared<Missions::Conditions::MissionNumberConditionCreator>();
    creator->missionNumber = {chapter, mission};
    return creator;
}

// The story stands at the mission (both counted from 1).
void StoryAt(int chapter, int mission) { Missions::MissionsManager::SetCursor(chapter - 1, mission - 1, mission - 1); }
// The mission starts while the level runs.
void StartMission(int chapter, int mission) {
    // The cursor moves before the event is raised, so handlers that look up the current mission
    // find the new one. The event itself carries only nulls, which leaves the cursor as their
    // source.
    StoryAt(chapter, mission);
    Missions::MissionsManager::OnMissionStarted().Raise(nullptr, nullptr);
}

// The JSON form of what Number() builds in code, with the creator's type name beside its data.
// NumberJson(1, 3) carries chapterNumber 1 and missionNumber 3.
std::string NumberJson(int chapter, int mission) {
    return R"({"type":"Missions.Conditions.MissionNumberConditionCreator","data":{"missionNumber":{"chapterNumber":)" +
           std::to_string(chapter) + R"(,"missionNumber":)" + std::to_string(mission) + "}}}";
}
// One entry of the remote record: its packs (of shop_01 unless named
// "level:key"), its range (chapter 1) and its looting JSON list.
std::string EntryJson(const std::string& key, const std::vector<std::string>& packs, int start, int end,
                      const std::string& level = "shop_01", const std::string& looting = "[]") {
    std::string links;
    for (const std::string& pack : packs) {
        // "hospital_01:pack_a" splits at the colon into the level hospital_01 and the key pack_a,
        // while a plain "pack_b" belongs to shop_01.
        const auto colon = pack.find(':');
        const std::string packLevel = colon == std::string::npos ? "shop_01" : pack.substr(0, colon);
        const std::string packKey = colon == std::string::npos ? pack : pack.substr(colon + 1);
        links += std::string(links.empty() ? "" : ",") + R"({"levelLink":{"levelKey":")" + packLevel +
                 R"("},"objectKey":")" + packKey + R"("})";
    }
    // The strings are pasted in without escaping, so keys must hold no quotes or backslashes, and
    // the looting argument must be a complete JSON array.
    return R"({"key":")" + key + R"(","levelLink":{"levelKey":")" + level + R"("},"storyPackLinks":[)" + links +
           R"(],"lootingObjectsRemoteInfos":)" + looting + R"(,"startMissionNumber":)" + NumberJson(1, start) +
           R"(,"endMissionNumber":)" + NumberJson(1, end) + "}";
}
// An empty list still gives a well-formed record with an empty array, which is a different case
// from a text that cannot be parsed. Tests call this before Start(), as the packs are first
// switched there.
void SetStoryPacks(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    const std::string text = R"({"storyPackRemoteInfos":[)" + list + "]}";
    ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.remote_story_packs_settings = text; });
}

Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
// The returned list holds the keys of the entries whose wipe has been done, such as "shop_story",
// and not the keys of levels.
std::vector<std::string> Cleared() {
    return Persistence::SaveManager::StoryPacksSavings().ClearedStoryPacksLevelsSavings();
}

// A test sets the remote entries and the story's mission, adds its packs to the level that SetUp()
// has entered, and only then calls Start(), which applies the entries. After that StartMission()
// moves the story on and the packs are expected to follow without another frame. Entering a second
// time stands for a new visit: the level and its packs are new while the savings remain.
class StoryPacksTest : public LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        SetLocation(false, false, {"shop_01"});
        SetStoryPacks({});
        StoryAt(1, 1);
        Enter();
    }
    // The remote settings and the mission cursor are not part of the level, so destroying it would
    // not undo them. They are put back so that the next test starts from no entries and the first
    // mission.
    void TearDown() override {
        SetStoryPacks({});
        StoryAt(1, 1);
        LevelRuntimeTest::TearDown();
    }
    // An older level is destroyed first, so two levels never run side by side. Its packs go with
    // it, and a test that enters again has to add them again before Start().
    void Enter() {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        level = MakeLevel();
        level->levelKey = "shop_01";
        objects = Place("Objects")->AddComponent<Level::LevelObjectsController>();
        level->levelControllers.emplace_back(objects);
    }
    // Parented to the level, so destroying the level's object takes everything placed here along.
    Engine::GameObject* Place(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(level->transform());
        return object;
    }
    // A pack that shows its "on" object and hides its "off" object.
    struct Pack {
        LevelStoryPack* pack;
        Engine::GameObject* on;
        Engine::GameObject* off;
        // "on/-" means that the pack is applied: its own object is shown and the other hidden.
        // "-/off" is the reverse.
        std::string State() const {
            return std::string(on->activeSelf() ? "on" : "-") + "/" + (off->activeSelf() ? "off" : "-");
        }
    };
    // The authored state is "-/off", with the "on" object hidden here and the other left active.
    // That is also the state of a disabled pack, so State() alone cannot tell an untouched pack
    // from one that was switched off.
    Pack AddPack(const std::string& key) {
        auto* pack = Place(key)->AddComponent<LevelStoryPack>();
        pack->saveKey = key;
        Engine::GameObject* on = Place(key + "_on");
        Engine::GameObject* off = Place(key + "_off");
        on->SetActive(false);
        pack->enableObjects.emplace_back(on->transform());
        pack->disableObjects.emplace_back(off->transform());
        objects->levelStoryPacks.emplace_back(pack);
        return {pack, on, off};
    }
    LevelStoryPacksHelper& Helper() { return *objects->GetLevelStoryPacksHelper(); }

    Level::LevelObjectsController* objects = nullptr;
};

// ---- the active test

TEST(StoryPackActiveTest, AnEntryIsActiveFromItsStartToItsEndMission) {
    struct Row {
        const char* name;
        bool isAlwaysActive;
        std::shared_ptr<FYRNCommon::Conditions::Creators::IConditionCreator> start;
        std::shared_ptr<FYRNCommon::Conditions::Creators::IConditionCreator> end;
        int chapter, mission;
        bool expected;
    };
    const auto passed = std::make_shared<PassedConditionCreator>();
    // Both ends belong to the range: with 3 to 5, missions 3 and 5 are active, 2 and 6 are not.
    // The chapter is compared before the mission, so mission 1 of chapter 2 lies between 1-3 and
    // 2-2 although its number is below 3. Without a start or an end the entry is inactive, unless
    // it is always active.
    const std::vector<Row> rows = {
        {"always active, nothing else", true, nullptr, nullptr, 1, 1, true},
        {"no start", false, nullptr, Number(1, 5), 1, 4, false},
        {"no end", false, Number(1, 3), nullptr, 1, 4, false},
        {"an end that is no mission number", false, Number(1, 3), passed, 1, 4, false},
        {"a start that is any passed condition", false, passed, Number(1, 5), 1, 4, true},
        {"before the start", false, Number(1, 3), Number(1, 5), 1, 2, false},
        {"at the start", false, Number(1, 3), Number(1, 5), 1, 3, true},
        {"at the end", false, Number(1, 3), Number(1, 5), 1, 5, true},
        {"after the end", false, Number(1, 3), Number(1, 5), 1, 6, false},
        {"a later chapter", false, Number(1, 3), Number(1, 5), 2, 1, false},
        {"across chapters", false, Number(1, 3), Number(2, 2), 2, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoryPackRemoteInfo info;
        info.isAlwaysActive = row.isAlwaysActive;
        info.startMissionNumber = row.start;
        info.endMissionNumber = row.end;
        StoryAt(row.chapter, row.mission);
        EXPECT_EQ(LevelStoryPacksHelper::IsActive(info), row.expected);
    }
    // This test has no fixture to put the shared cursor back, so it does so itself.
    StoryAt(1, 1);
}

// ---- switching

TEST_F(StoryPacksTest, WithoutEntriesThePacksKeepTheirAuthoredState) {
    Pack a = AddPack("pack_a");
    Start();
    EXPECT_EQ(a.State(), "-/off");
    EXPECT_TRUE(Helper().OverrideLootingObjects().empty());
}

TEST_F(StoryPacksTest, AnUnreadableRecordLeavesThePacksAsAuthoredWithOneError) {
    ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) { config.remote_story_packs_settings = "{not json"; });
    Pack a = AddPack("pack_a");
    // Cleared right before Start(), so the count covers only what the start logs. One error is
    // expected for the whole record, not one for each pack.
    ClearLogs();
    Start();
    EXPECT_EQ(a.State(), "-/off");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(StoryPacksTest, MissionStartsSwitchThePacksOnAndOff) {
    SetStoryPacks({EntryJson("story_3_5", {"pack_a"}, 3, 5), EntryJson("story_1_2", {"pack_b"}, 1, 2)});
    // Mission 2 is the last of story_1_2 and lies before story_3_5, so one start shows an active
    // and an inactive entry side by side.
    StoryAt(1, 2);
    Pack a = AddPack("pack_a");
    Pack b = AddPack("pack_b");
    Start();
    EXPECT_EQ(a.State(), "-/off") << "inactive: disabled at once";
    EXPECT_EQ(b.State(), "on/-");
    EXPECT_EQ(Helper().CurrentStoryPackKeys(), std::vector<std::string>{"story_1_2"});

    StartMission(1, 3);
    EXPECT_EQ(a.State(), "on/-");
    EXPECT_EQ(b.State(), "-/off");
    EXPECT_EQ(Helper().CurrentStoryPackKeys(), std::vector<std::string>{"story_3_5"});
    // Mission 5 is the end of the entry and still belongs to it; the pack goes off only when
    // mission 6 starts.
    StartMission(1, 5);
    EXPECT_EQ(a.State(), "on/-");
    StartMission(1, 6);
    EXPECT_EQ(a.State(), "-/off");
    EXPECT_TRUE(Helper().CurrentStoryPackKeys().empty());
}

TEST_F(StoryPacksTest, TwoCurrentEntriesEndingAtOneMissionAreBothDisabled) {
    SetStoryPacks({EntryJson("first", {"pack_a"}, 1, 4), EntryJson("second", {"pack_b"}, 2, 4)});
    StoryAt(1, 3);
    Pack a = AddPack("pack_a");
    Pack b = AddPack("pack_b");
    Start();
    EXPECT_EQ(Helper().CurrentStoryPackKeys(), (std::vector<std::string>{"first", "second"}));
    // Both entries leave the current list on the same mission start. A loop that removed the first
    // and then stepped past the second would leave pack_b on, so the removal must not skip a
    // neighbour. The jump from mission 3 to 5 also shows that mission 4 need not be started for
    // them to end.
    StartMission(1, 5);
    EXPECT_EQ(a.State(), "-/off");
    EXPECT_EQ(b.State(), "-/off");
    EXPECT_TRUE(Helper().CurrentStoryPackKeys().empty());
}

TEST_F(StoryPacksTest, LinksToPacksOfOtherLevelsAreSkipped) {
    // Three links cover three cases: the right key in another level, a pack that is present, and a
    // key that this level does not have. Only the second has an effect.
    SetStoryPacks({EntryJson("story", {"hospital_01:pack_a", "shop_01:pack_b", "shop_01:missing"}, 1, 3)});
    Pack a = AddPack("pack_a");
    Pack b = AddPack("pack_b");
    Start();
    EXPECT_EQ(a.State(), "-/off") << "the hospital's pack of the same key is not this one";
    EXPECT_EQ(b.State(), "on/-");
}

TEST_F(StoryPacksTest, TheHandlerFollowsNoMissionOnceDisposed) {
    SetStoryPacks({EntryJson("story", {"pack_a"}, 2, 3)});
    AddPack("pack_a");
    Start();
    // Destroyed while the story stands at mission 1. The entry begins at mission 2, so the start
    // below is just the one that would switch the pack on if its handler still listened.
    Engine::DestroyImmediate(level->gameObject());
    StartMission(1, 2);  // no pack or handler left to hear it
    EXPECT_EQ(level.Get(), nullptr);
}

// ---- the first application

TEST_F(StoryPacksTest, TheFirstEntryOfTheLevelWipesItsRecordOnceAndKeepsTheLootingOverrides) {
    const std::string looting = R"([{"id":"crate","isActive":true,"items":[{"itemKey":"bandage","itemAmount":2}]}])";
    // The hospital entry has the same range and looting, so it is active too and differs only in
    // its level. It must add neither a cleared key nor an override, which is why one of each is
    // expected below.
    SetStoryPacks({EntryJson("shop_story", {"pack_a"}, 1, 3, "shop_01", looting),
                   EntryJson("hospital_story", {}, 1, 3, "hospital_01", looting)});
    Level::LevelSaveData earlier;
    earlier.craftedQuestItems = {"earlier_visit"};
    // A record from an earlier visit, stored before the level starts, so that the first
    // application has something to wipe.
    Savings().SetLevelSaveData("shop_01", std::make_shared<Level::LevelSaveData>(earlier));
    AddPack("pack_a");
    Start();
    EXPECT_TRUE(Saver().GetLevelSaveData()->craftedQuestItems.empty()) << "the level starts afresh";
    // The wipe reaches both places: the record the running level works with is empty, and the
    // stored one is gone.
    EXPECT_EQ(Savings().GetLevelSaveData("shop_01"), nullptr);
    EXPECT_EQ(Cleared(), std::vector<std::string>{"shop_story"}) << "another level's entry is not recorded here";
    ASSERT_EQ(objects->StoryPacksOverrideLootingObjects().size(), 1u);
    EXPECT_EQ(objects->StoryPacksOverrideLootingObjects()[0].id, "crate");
    ASSERT_EQ(objects->StoryPacksOverrideLootingObjects()[0].items.size(), 1u);
    EXPECT_EQ(objects->StoryPacksOverrideLootingObjects()[0].items[0].itemAmount, 2);

    // Written after the wipe. The entry's key is already in the cleared list on the second visit,
    // so this item must survive the next Start().
    Saver().AddCraftedQuestItem("this_visit");
    Enter();
    AddPack("pack_a");
    Start();
    EXPECT_EQ(Saver().GetLevelSaveData()->craftedQuestItems, std::vector<std::string>{"this_visit"})
        << "entering again keeps the state";
    EXPECT_EQ(Cleared(), std::vector<std::string>{"shop_story"});
    EXPECT_EQ(objects->StoryPacksOverrideLootingObjects().size(), 1u) << "the overrides apply on every start";
}

TEST_F(StoryPacksTest, TheWipeKeepsTheDeathRecordSoTheLostBackpackComesBack) {
    // The entry names no packs at all, which shows that the wipe depends on the entry's level and
    // not on there being a pack to switch.
    SetStoryPacks({EntryJson("shop_story", {}, 1, 3)});
    Core::PlayerDeathInfo death;
    death.deathLevelKey = "shop_01";
    death.position = {2, 0, 2};
    Savings().SetPlayerDeathInfo(death);
    Start();
    EXPECT_EQ(Cleared(), std::vector<std::string>{"shop_story"});
    EXPECT_EQ(Savings().PlayerDeathInfo().deathLevelKey, "shop_01");
    // The lost backpack is found among the level's own children, so it was placed during Start()
    // from the death record that the wipe left alone.
    EXPECT_NE(level->gameObject()->GetComponentInChildren<LevelObjects::LostBackPackLootingObject>(), nullptr);
}

}  // namespace
}  // namespace Testing
