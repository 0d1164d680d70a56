// The shipped AI content: the boss zombie's routine, the patrol zombie's
// circuit and the shared arrow and damage zone templates.
#include <gtest/gtest.h>

#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "behaviour/ai/ai_states.hpp"
#include "behaviour/ai/patrol_movement_unit_component.hpp"
#include "behaviour/ai/run_direction.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"
#include "units/enemy.hpp"

namespace Testing {
namespace {

using namespace Behaviour;

// Fixture for tests that load the game's real content. The base set-up runs first and the content
// root is set after it, so ContentDir() is the root in force when a test body starts loading
// templates.
class AiContentTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(ContentDir());
    }
};

// The states are checked by position, so the order of the boss's list is part of what is pinned: a
// state inserted at the front shifts all five casts and fails the test.
TEST_F(AiContentTest, TheBossShowsWaitsChargesAttacksTwiceAndWaitsForTheEndOfItsAttack) {
    Engine::GameObject* boss = Engine::Resources::LoadTemplate("units/ZombieBoss");
    ASSERT_NE(boss, nullptr);
    auto* routine = boss->GetComponent<AiBehaviourStatesUnitComponent>();
    ASSERT_NE(routine, nullptr);
    EXPECT_TRUE(routine->shouldStartStatesOnUnitNear);
    ASSERT_EQ(routine->defaultStates.size(), 1u);
    const auto& states = routine->defaultStates[0].states;
    ASSERT_EQ(states.size(), 5u);
    EXPECT_NE(dynamic_cast<ShowDirectionToHit*>(states[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<DelayState*>(states[1].get()), nullptr);
    auto* charge = dynamic_cast<RunTowardsNearUnitState*>(states[2].get());
    ASSERT_NE(charge, nullptr);
    // Strictly greater: a longest run equal to STOP_MAGNITUDE fails too.
    EXPECT_GT(charge->info.minMaxDistanceToRun.maxValue, RunTowardsNearUnitState::STOP_MAGNITUDE);
    auto* attack = dynamic_cast<AttackState*>(states[3].get());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->info.attackCount, 2);
    auto* wait = dynamic_cast<WaitUntilAttackState*>(states[4].get());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->info.waitType, WaitType::EndAttack);
    auto* unit = boss->GetComponent<Units::Enemy>();
    ASSERT_NE(unit, nullptr);
    // Finding the routine on the game object does not show that the unit knows it; this asks the
    // unit itself, by type.
    EXPECT_NE(unit->GetUnitComponentNonCached(typeid(AiBehaviourStatesUnitComponent)), nullptr)
        << "listed among the unit's components";
}

TEST_F(AiContentTest, ThePatrolZombieWalksThreePointsOfItsRoute) {
    Engine::GameObject* route = Engine::Resources::LoadTemplate("units/PatrolZombie");
    ASSERT_NE(route, nullptr);
    auto* patrol = route->GetComponentInChildren<PatrolMovementUnitComponent>(true);
    ASSERT_NE(patrol, nullptr);
    ASSERT_EQ(patrol->PatrolPointsCount(), 3);
    for (const auto& point : patrol->patrolPoints) {
        // Stops at an unset point before the next line dereferences it.
        ASSERT_TRUE(point);
        // The points hang from the template's root. As children of a walking unit they would move
        // along with it and never be reached.
        EXPECT_EQ(point->parent(), route->transform()) << "the points stay where the unit walks off";
    }
}

TEST_F(AiContentTest, TheSharedArrowAndDamageZoneAreSet) {
    const Core::AiBehaviourCommonData& common = Core::CommonObjectsData::AiBehaviourCommonData();
    // Fatal, because the next line reads through this reference.
    ASSERT_TRUE(common.runDirectionTemplate);
    EXPECT_TRUE(common.runDirectionTemplate->DistanceChangeObject());
    EXPECT_TRUE(common.damageOverTimeZoneTemplate);
}

}  // namespace
}  // namespace Testing
