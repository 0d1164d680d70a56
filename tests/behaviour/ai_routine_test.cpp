// The routine of AiBehaviourStatesUnitComponent: flattening with repeat
// counts, advancing and wrapping, lists appended at run time, resets, the
// wait for the first target, respawns, kills and destruction, overriding
// records, and routines that never run or whose states all end at once.
#include <gtest/gtest.h>

#include "behaviour/ai_support.hpp"
#include "platform/object/object_api.hpp"

namespace Testing {
namespace {

using Behaviour::AiBehaviourOverridingData;
using Behaviour::BaseState;
using Behaviour::StatesList;

// Drives the AI routine through RecordingState objects that write "A.Enter" or "A.Stop" into one
// shared log, so that most tests are a comparison of that log with an expected order. A test
// builds a zombie, fills the default lists before the spawn, since the spawn flattens them and may
// enter the first state, and then ends states by hand. Ending a state writes nothing itself; only
// the entry of its successor shows up. The log belongs to the fixture and outlives the units, so
// tests that spawn several zombies clear it or expect it to stay empty.
class AiRoutineTest : public AiFixture {
public:
    std::shared_ptr<RecordingState> State(const std::string& name) {
        auto state = std::make_shared<RecordingState>(name, &log);
        made.push_back(state);
        return state;
    }
    // Follows the index of the routine, so it changes after each exit and still returns a state
    // that was stopped. The cast gives null for any other kind of state or when there is none, and
    // callers use the result unchecked.
    RecordingState* Current() const { return dynamic_cast<RecordingState*>(ai->CurrentState()); }
    // Ends the running state `count` times.
    void Finish(int count) {
        // The current state is looked up again in each pass because ending it moves the routine on
        // to the next one.
        for (int i = 0; i < count; ++i) Current()->Finish();
    }

    std::vector<std::string> log;
    std::vector<std::shared_ptr<RecordingState>> made;
};

TEST_F(AiRoutineTest, RepeatCountsFlattenTheListsAndTheLastStateIsFollowedByTheFirst) {
    struct Case {
        int repeatCount;
        std::vector<std::string> entered;  // over six exits
    };
    // With a count of 2 the flat list is A B A B C. The spawn enters A and six exits enter B A B C
    // A B, seven entries in all. A count of 0 drops the whole list, so C follows itself.
    const Case cases[] = {
        {2, {"A.Enter", "B.Enter", "A.Enter", "B.Enter", "C.Enter", "A.Enter", "B.Enter"}},
        {1, {"A.Enter", "B.Enter", "C.Enter", "A.Enter", "B.Enter", "C.Enter", "A.Enter"}},
        {0, {"C.Enter", "C.Enter", "C.Enter", "C.Enter", "C.Enter", "C.Enter", "C.Enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeatCount);
        // Destroying the zombie of the previous case logged one more stop, which must not count
        // here.
        log.clear();
        auto builder = Zombie("Zombie");
        auto a = State("A"), b = State("B");
        ai->defaultStates = {StatesList{c.repeatCount, {a, b}}, StatesList{1, {State("C")}}};
        Units::Enemy* zombie = builder.Spawn();
        EXPECT_EQ(ai->States().size(), static_cast<std::size_t>(2 * std::max(c.repeatCount, 0) + 1));
        if (c.repeatCount > 0) {
            // The same objects each time, initialised with the unit.
            EXPECT_EQ(ai->States()[0], a);
            if (c.repeatCount == 2) {
                EXPECT_EQ(ai->States()[2], a);
            }
            EXPECT_EQ(a->InitializedUnit(), zombie);
        }
        Finish(6);
        EXPECT_EQ(log, c.entered);
        Engine::DestroyImmediate(zombie->gameObject());
    }
}

TEST_F(AiRoutineTest, AppendedListsRunAfterTheDefaultsAndAResetStartsAgainAtTheFirstDefault) {
    auto builder = Zombie("Zombie");
    ai->defaultStates = {StatesList{1, {State("A"), State("B")}}};
    builder.Spawn();
    // The list is added while A runs, so the flat list grows to A B X without disturbing the
    // running state. Three exits then enter B, X and A.
    ai->AddStateList({StatesList{1, {State("X")}}});
    Finish(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "B.Enter", "X.Enter", "A.Enter"}));

    log.clear();
    Finish(1);  // B runs
    ai->ResetBehaviour();
    EXPECT_EQ(log, (std::vector<std::string>{"B.Enter", "B.Stop", "A.Enter"}));
    EXPECT_EQ(ai->States().size(), 3u) << "a reset keeps the flat list";
}

TEST_F(AiRoutineTest, TheFirstTargetStartsTheRoutineAndLaterTargetsDoNot) {
    auto builder = Zombie("Zombie");
    ai->shouldStartStatesOnUnitNear = true;
    ai->defaultStates = {StatesList{1, {State("A"), State("B")}}};
    Units::Enemy* zombie = builder.Spawn();
    Units::Enemy* target = Target(glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ai->IsWaitingForTarget());
    // The first argument tells whether there is a unit; with false the routine must stay in its
    // wait.
    zombie->OnNewTargetEnemy.Raise(false, false);
    EXPECT_TRUE(log.empty()) << "no unit: still waiting";
    zombie->SetNearestUnit(target, false);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter"}));
    Finish(1);
    // Losing the target, finding it again and being given it once more must neither restart the
    // routine nor advance it.
    zombie->SetNearestUnit(nullptr, false);
    zombie->SetNearestUnit(target, false);
    zombie->SetNearestUnit(target, true);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "B.Enter"}));

    // A reset waits for a target again.
    ai->ResetBehaviour();
    EXPECT_TRUE(ai->IsWaitingForTarget());
    zombie->OnNewTargetEnemy.Raise(true, false);
    EXPECT_EQ(log.back(), "A.Enter");
}

TEST_F(AiRoutineTest, ARespawnRebuildsTheListFromTheDefaultsAndAKillStopsTheState) {
    auto builder = Zombie("Zombie");
    ai->defaultStates = {StatesList{1, {State("A"), State("B")}}};
    Units::Enemy* zombie = builder.Spawn();
    // The appended X counts twice, which makes A B X X, four states. The respawn below must bring
    // this back to two.
    ai->AddStateList({StatesList{2, {State("X")}}});
    ASSERT_EQ(ai->States().size(), 4u);
    Finish(1);
    zombie->Kill("test", nullptr, Units::DamageableInfo());
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "B.Enter", "B.Stop"}));
    EXPECT_EQ(ai->CurrentStateIndex(), 1) << "the index stays until the next start";
    // The index still points at B, so this ends a state that has already been stopped. A routine
    // still listening to it would enter X and log a fourth entry.
    Current()->Finish();
    EXPECT_EQ(log.size(), 3u) << "a stopped state no longer advances the routine";

    log.clear();
    zombie->Respawn();
    zombie->UnitSpawned(true);
    EXPECT_EQ(ai->States().size(), 2u);
    EXPECT_EQ(log.back(), "A.Enter");
}

TEST_F(AiRoutineTest, DestroyingTheUnitStopsTheRunningState) {
    auto builder = Zombie("Zombie");
    // This reference keeps the state alive after the unit and its routine are gone, so that it can
    // be ended once more below.
    auto a = State("A");
    ai->defaultStates = {StatesList{1, {a}}};
    Units::Enemy* zombie = builder.Spawn();
    Engine::DestroyImmediate(zombie->gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Stop"}));
    a->Finish();  // nobody listens any more (the sanitizers watch)
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AiRoutineTest, AnOverridingRecordReplacesTheRoutineAtTheNextSpawn) {
    auto builder = Zombie("Zombie");
    ai->defaultStates = {StatesList{1, {State("A")}}};
    Units::Enemy* zombie = builder.Spawn();
    EXPECT_EQ(ai->OverridingDataType(), std::type_index(typeid(AiBehaviourOverridingData)));

    auto current = std::dynamic_pointer_cast<AiBehaviourOverridingData>(ai->GetCurrentOverridingData(zombie->unitType));
    ASSERT_TRUE(current);
    EXPECT_EQ(current->states[0].states[0], made[0]) << "the current record holds the same states";
    auto clone = std::dynamic_pointer_cast<AiBehaviourOverridingData>(current->Clone());
    ASSERT_TRUE(clone);
    ASSERT_EQ(clone->states[0].states.size(), 1u);
    EXPECT_NE(clone->states[0].states[0], made[0]) << "a clone holds new states";

    AiBehaviourOverridingData record;
    record.states = {StatesList{1, {State("Z")}}};
    ai->TryApplyOverridingData(&record);
    // A null record after a real one must not cancel it: Z still replaces A at the next spawn.
    ai->TryApplyOverridingData(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter"})) << "it takes effect at the next spawn";
    // The running A is stopped before Z is entered, so the old routine does not go on beside the
    // new one.
    zombie->Respawn();
    zombie->UnitSpawned(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Stop", "Z.Enter"}));
}

TEST_F(AiRoutineTest, ARoutineWithoutStatesNeverRunsOneAndWarnsOncePerEmptyList) {
    struct Case {
        const char* name;
        std::vector<StatesList> lists;
    };
    const Case cases[] = {
        {"no states", {StatesList{1, {}}}},
        {"a count of 0", {StatesList{0, {std::make_shared<RecordingState>("A", &log)}}}},
        {"a count below 0", {StatesList{-2, {std::make_shared<RecordingState>("A", &log)}}}},
        {"a dropped state", {StatesList{2, {nullptr}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        auto builder = Zombie("Zombie");
        ai->defaultStates = c.lists;
        Units::Enemy* zombie = builder.Spawn();
        EXPECT_EQ(ai->CurrentState(), nullptr);
        // The logs are cleared for each case, so this is one warning per spawn. The dropped state
        // has a count of 2 and still warns once.
        EXPECT_EQ(CountLogsContaining("adds no state"), 1);
        ai->ResetBehaviour();
        Step(2);
        EXPECT_TRUE(log.empty());
        Engine::DestroyImmediate(zombie->gameObject());
    }
}

TEST_F(AiRoutineTest, StatesThatAllEndAtOnceGoRoundOncePerFrameInsteadOfRecursing) {
    auto builder = Zombie("Zombie");
    auto a = State("A"), b = State("B");
    // Both states now end inside their own entry. Without a limit the routine would go from B back
    // to A for ever within the spawn call.
    a->endsAtOnce = b->endsAtOnce = true;
    ai->defaultStates = {StatesList{1, {a, b}}};
    builder.Spawn();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "B.Enter"}));
    EXPECT_EQ(CountLogsContaining("ended at once"), 1);
    Step(1);
    EXPECT_EQ(log.size(), 4u) << "the next frame goes round once more";
    // A state that waits ends the loop.
    b->endsAtOnce = false;
    Step(3);
    EXPECT_EQ(log.back(), "B.Enter");
    // B no longer ends by itself, so the number of entries must stand still from here on, however
    // many frames pass.
    const std::size_t entered = log.size();
    Step(3);
    EXPECT_EQ(log.size(), entered);
}

}  // namespace
}  // namespace Testing
