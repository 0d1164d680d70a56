/*
 * Moves the mission cursor by hand, raises the mission-started event and checks which conditions
 * pass and how often they raise. The cursor and the event are static and shared by all the tests
 * here, so a condition that stayed subscribed would show as an event that is not empty. Mission
 * numbers count from 1 while the cursor counts from 0.
 */
#include "missions/mission_conditions.hpp"

#include <memory>

#include "core/conditions/conditions_handler.hpp"
#include "fixtures/platform_test.hpp"
#include "missions/missions_manager.hpp"

namespace {

using Missions::MissionNumber;
using Missions::MissionsManager;
using Missions::Conditions::MissionCondition;
using Missions::Conditions::MissionNumberCondition;
using Missions::Conditions::MissionNumberConditionCreator;

class MissionConditionsTest : public Testing::PlatformTest {
protected:
    // The cursor is set before the event is raised, because the conditions read it when they are
    // told of the start.
    static void StartMission(int chapterIndex, int missionIndex, int globalIndex) {
        MissionsManager::SetCursor(chapterIndex, missionIndex, globalIndex);
        MissionsManager::OnMissionStarted().Raise(nullptr, nullptr);
    }
};

TEST_F(MissionConditionsTest, MissionNumberAgainstTheCursor) {
    MissionsManager::SetCursor(1, 2, 7);  // chapter 2, mission 3
    struct Case {
        MissionNumber number;
        bool lessOrEqual;
    };
    // The chapter decides first: 1.9 is behind 2.3 although 9 is more than 3. The current mission
    // itself counts as reached.
    const Case cases[] = {{{1, 9}, true}, {{2, 1}, true}, {{2, 3}, true}, {{2, 4}, false}, {{3, 1}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.number.IsLessOrEqualToCurrent(), c.lessOrEqual)
            << c.number.chapterNumber << "." << c.number.missionNumber;
        EXPECT_EQ(c.number.IsGreaterThanCurrent(), !c.lessOrEqual);
    }
    EXPECT_TRUE((MissionNumber{2, 1} > MissionNumber{1, 9}));
    EXPECT_TRUE((MissionNumber{2, 3} > MissionNumber{2, 2}));
    EXPECT_FALSE((MissionNumber{2, 2} > MissionNumber{2, 2}));
}

TEST_F(MissionConditionsTest, MissionNumberConditionAlreadyReachedFollowsNothing) {
    // The cursor stands at mission 1.5, past 1.3, so the condition passes when built and has no
    // reason to subscribe.
    MissionsManager::SetCursor(0, 4, 4);
    MissionNumberCondition condition({1, 3});
    EXPECT_TRUE(condition.IsPassed());
    EXPECT_TRUE(MissionsManager::OnMissionStarted().Empty());
    EXPECT_EQ(condition.MissionNumber().missionNumber, 3);
}

TEST_F(MissionConditionsTest, MissionNumberConditionRaisesAtMostOnce) {
    MissionNumberCondition condition({1, 3});
    int raised = 0;
    auto token = condition.OnPassed().Subscribe([&](FYRNCommon::Conditions::ICondition* c) {
        EXPECT_EQ(c, &condition);
        ++raised;
    });
    StartMission(0, 1, 1);
    EXPECT_EQ(raised, 0);
    // Index 2 is the third mission, so 1.3 is reached here. The condition then drops its
    // subscription, and the next start raises nothing.
    StartMission(0, 2, 2);
    EXPECT_EQ(raised, 1);
    StartMission(0, 3, 3);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(MissionsManager::OnMissionStarted().Empty());
}

TEST_F(MissionConditionsTest, MissionConditionRaisesOnEveryStartOnceReached) {
    // The 2 is compared with the global index: the start at chapter index 1, mission index 0 still
    // raises, as its global index is 3.
    MissionCondition condition(2);
    int raised = 0;
    auto token = condition.OnPassed().Subscribe([&](FYRNCommon::Conditions::ICondition*) { ++raised; });
    StartMission(0, 1, 1);
    EXPECT_FALSE(condition.IsPassed());
    EXPECT_EQ(raised, 0);
    StartMission(0, 2, 2);
    StartMission(1, 0, 3);
    EXPECT_TRUE(condition.IsPassed());
    EXPECT_EQ(raised, 2);
    condition.Dispose();
    StartMission(1, 1, 4);
    EXPECT_EQ(raised, 2);
}

class ShopOpening : public FYRNCommon::Conditions::ConditionsHandler {
public:
    using ConditionsHandler::ConditionsHandler;
    int opened = 0;

protected:
    void Passed() override { ++opened; }
};

TEST_F(MissionConditionsTest, ACreatedConditionOwnedByAClearingHandler) {
    MissionNumberConditionCreator creator;
    creator.missionNumber = {1, 2};
    // The first argument makes the handler clear its conditions once they have passed, so a later
    // start cannot open the shop again.
    ShopOpening handler(true, {creator.Create()});
    handler.Start();
    EXPECT_EQ(handler.opened, 0);
    StartMission(0, 1, 1);  // the handler disposes and drops the condition during its event
    EXPECT_EQ(handler.opened, 1);
    EXPECT_TRUE(MissionsManager::OnMissionStarted().Empty());
    StartMission(0, 2, 2);
    EXPECT_EQ(handler.opened, 1);
}

// Earlier tests move the cursor, so these zeros hold only if the static state is reset between
// tests.
TEST_F(MissionConditionsTest, ResetBetweenTestsClearsTheCursorAndEvent) {
    EXPECT_EQ(MissionsManager::GlobalMissionIndex(), 0);
    EXPECT_EQ(MissionsManager::CurrentChapterIndex(), 0);
    EXPECT_TRUE(MissionsManager::OnMissionStarted().Empty());
}

}  // namespace
