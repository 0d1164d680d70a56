// The animation layers on the scripted unit controller, through the real
// frame (the layer updates in a behaviour's Update, tweens and the animator
// step after it): one table of requests against states, the exits with exit
// clip, and the layer weight.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object_api.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "units/animation/unit_animation_fixture.hpp"
#include "units/legs_animation_layer.hpp"
#include "units/total_animation_layer.hpp"

namespace {

using namespace Units;

// Runs a function in the Update phase of a real frame, so that the layers are updated at the point
// where the game's behaviours run. The function can be replaced in the middle of a test.
class LayerDriver : public Engine::Behaviour {
public:
    std::function<void(float)> onUpdate;
    void Update() override {
        // Calling an empty std::function throws, so a driver with nothing assigned does nothing.
        if (onUpdate) onUpdate(Engine::Time::deltaTime());
    }
};

// Holds two layers on one animator, with a log of what the total layer does. The members are
// public because the functions in the case table work on the fixture from outside the class.
class AnimationLayersTest : public Testing::UnitAnimationTest {
public:
    void SetUp() override {
        UnitAnimationTest::SetUp();
        // The state settings are filled in before the layers are made from Data, so that the
        // layers start out with them.
        info.stunFlyingStateInfo = {kImmediate, kImmediate};
        info.dashStateInfo = {kImmediate, kImmediate, kImmediate, kImmediate};
        info.changeWeaponStateInfo = {kImmediate};
        info.idleStateInfo.idlesCountForExtended = 100;  // no extended idle within these runs
        // The argument is the animator layer: the total layer plays on layer 0, the legs on layer
        // 1. The weight tests read layer 1 for that reason.
        total = std::make_shared<TotalAnimationLayer>(Data(0));
        legs = std::make_shared<LegsAnimationLayer>(Data(1));
        // Subscribes to the total layer alone. State changes of the legs do not show up in the
        // log.
        total->OnStateChanged.Add(this, &AnimationLayersTest::OnStateChanged);
        auto* driver = animator->gameObject()->AddComponent<LayerDriver>();
        // Both layers are updated in each frame, the total layer first. The function uses the
        // shared pointers of the fixture, so a test that releases a layer has to replace it
        // beforehand.
        driver->onUpdate = [this](float dt) {
            total->UpdateLayer(dt);
            legs->UpdateLayer(dt);
        };
        // Starts the tests with an empty log, whatever entries the set-up may have caused.
        log.clear();
    }
    void TearDown() override {
        // The layer holds a plain pointer to this fixture through the handler, so the handler is
        // removed while both still exist.
        total->OnStateChanged.Remove(this, &AnimationLayersTest::OnStateChanged);
        UnitAnimationTest::TearDown();
    }

    void OnStateChanged(std::shared_ptr<AnimationState> state) {
        // Logs the type, not the animator state. Idle and Walking both belong to Default and give
        // the same entry.
        log.push_back("entered " + std::string(Engine::EnumName(state->AnimationType())));
    }
    std::function<void()> Answer(const std::string& what) {
        // The text is captured by value, because the layer may run the answer many frames after
        // the caller's string is gone.
        return [this, what] { log.push_back("answered " + what); };
    }
    // An "answered" entry means that the layer is done with the request, which covers a refusal as
    // well as a finished state. The flag lets the request replace a state that may not be
    // interrupted.
    void Request(AnimationType type, bool ignore = false) {
        total->SetSimpleAnimationState(type, Answer(std::string(Engine::EnumName(type))), ignore);
    }
    void Attack(AnimationAttackType type) {
        std::string name(Engine::EnumName(type));
        // Of the callbacks, just the one for the end of the attack is used. The test sees it both
        // when the attack runs out and when it is stopped by force.
        total->PlayAttackAnimation(
            type, nullptr, [this, name] { log.push_back("attack ended " + name); }, nullptr);
    }
    // Logs the result of an exit: true when the exit was carried through, false when the type was
    // not current or its exit clip was cut off. The optional record names the state to enter
    // afterwards.
    void Exit(AnimationType type, const ExitAnimationInfo* exit = nullptr) {
        total->ExitStateWithExitClip(
            type, [this](bool done) { log.push_back(std::string("exit ") + (done ? "true" : "false")); }, exit);
    }
    // Each count is in frames of one fixed step, so the same count gives the same animation time
    // in each run.
    void Frames(int count) { StepFrames(count, Testing::kStep); }
    // Gives the layer's own view of its state. The animator's view comes from PlayingName, and the
    // tests compare both, since several animator states share one type.
    std::string Type() const { return std::string(Engine::EnumName(total->CurrentAnimationState()->AnimationType())); }

    std::shared_ptr<TotalAnimationLayer> total;
    std::shared_ptr<LegsAnimationLayer> legs;
    std::vector<std::string> log;
};

// One row of the table: what is done to a fresh fixture, and what must be seen one frame later.
// The log is compared whole and in order, so an entry too many fails a case as surely as a missing
// one.
struct LayerCase {
    const char* name;
    std::function<void(AnimationLayersTest&)> act;
    std::vector<std::string> log;
    const char* type;   // the type of the layer's current state
    const char* state;  // the animator state that then plays on layer 0
};
// GoogleTest finds this by the argument's type and prints the name of the case, instead of the
// bytes of the struct, when it reports a parameter.
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class LayerRequestsTest : public AnimationLayersTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerRequestsTest, ARequestGivesItsAnswersAndState) {
    const LayerCase& c = GetParam();
    c.act(*this);
    // One frame passes after the action, so that the layer's update and the animator's step have
    // both run before the playing state is read.
    Frames(1);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Type(), c.type);
    EXPECT_EQ(PlayingName(0), c.state);
}

using T = AnimationLayersTest;

INSTANTIATE_TEST_SUITE_P(Table, LayerRequestsTest,
                         ::testing::Values(LayerCase{"CreationEntersIdle", [](T&) {}, {}, "Default", "Idle"},
                                           LayerCase{"AOneClipRequestPlaysItsState",
                                                     [](T& t) { t.Request(AnimationType::Speaking); },
                                                     {"entered Speaking"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"TheSameTypeTwiceReplaysIt",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Speaking);
                                                         t.Frames(3);
                                                         // The second request comes in the middle of the clip
                                                         // and enters the state anew. The first request gets
                                                         // no answer, as its state was replaced and did not
                                                         // finish.
                                                         t.Request(AnimationType::Speaking);
                                                     },
                                                     {"entered Speaking", "entered Speaking"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"ANonInterruptibleStateRefusesAndTheRequestIsAnsweredAtOnce",
                                                     [](T& t) {
                                                         t.Request(AnimationType::StunFlyingEnterExit);
                                                         // The stun stays, and the refused request is
                                                         // answered straight away. Code that waits for an
                                                         // answer therefore cannot conclude from it that its
                                                         // animation played.
                                                         t.Request(AnimationType::Speaking);
                                                     },
                                                     {"entered StunFlyingEnterExit", "answered Speaking"},
                                                     "StunFlyingEnterExit",
                                                     "StunFlying"},
                                           LayerCase{"IgnoringInterruptionReplacesIt",
                                                     [](T& t) {
                                                         t.Request(AnimationType::StunFlyingEnterExit);
                                                         // The same pair of requests as in the case above,
                                                         // but with the flag set. The stun gives way without
                                                         // its own answer.
                                                         t.Request(AnimationType::Speaking, true);
                                                     },
                                                     {"entered StunFlyingEnterExit", "entered Speaking"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"ATypeWithoutAStateIsAnsweredAtOnce",
                                                     [](T& t) { t.Request(AnimationType::GetOutOfCloset); },
                                                     {"answered GetOutOfCloset"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"DefaultIsAnsweredBeforeTheDefaultAnimation",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Speaking);
                                                         // For Default the answer comes before the entry, so
                                                         // a callback that asks for another state would run
                                                         // before the default is entered.
                                                         t.Request(AnimationType::Default);
                                                     },
                                                     {"entered Speaking", "answered Default", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"BlockedDefaultsAreRefusedOtherTypesStillPlay",
                                                     [](T& t) {
                                                         t.total->SetDefaultStatesBlocked(true);
                                                         t.Request(AnimationType::Speaking);
                                                         t.Request(AnimationType::Default);
                                                         // Movement would normally end Speaking and start the
                                                         // walk. With the defaults blocked it is refused as
                                                         // well, and leaves no entry because it has no
                                                         // callback to answer.
                                                         t.total->HandleMove(true, 0.1f);
                                                     },
                                                     {"entered Speaking", "answered Default"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"LiftingTheBlockPlaysTheRefusedDefault",
                                                     [](T& t) {
                                                         t.total->SetDefaultStatesBlocked(true);
                                                         t.Request(AnimationType::Speaking);
                                                         // The request is answered at once but not forgotten:
                                                         // the layer notes that a default was tried.
                                                         t.Request(AnimationType::Default);
                                                         // The noted try is made good here, which is where
                                                         // the last entry comes from. The callback does not
                                                         // run a second time.
                                                         t.total->SetDefaultStatesBlocked(false);
                                                     },
                                                     {"entered Speaking", "answered Default", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"LiftingTheBlockWithoutATryChangesNothing",
                                                     [](T& t) {
                                                         t.total->SetDefaultStatesBlocked(true);
                                                         t.Request(AnimationType::Speaking);
                                                         // Nothing asked for a default while the block was
                                                         // on, so there is nothing to make up for and
                                                         // Speaking goes on.
                                                         t.total->SetDefaultStatesBlocked(false);
                                                     },
                                                     {"entered Speaking"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"ResetLiftsTheBlockAndPlaysTheTriedDefault",
                                                     [](T& t) {
                                                         t.total->SetDefaultStatesBlocked(true);
                                                         t.Request(AnimationType::Speaking);
                                                         // Tries the default without a callback, so the log
                                                         // has no "answered" entry for it.
                                                         t.total->PlayCurrentDefaultAnimation(true);
                                                         t.total->SetPrepareFightIdleAnimationState(true);
                                                         // The reset lifts the block and plays the default
                                                         // that was tried. It also clears the prepare-fight
                                                         // switch set just before: the animator ends in Idle
                                                         // and not in PrepareFightIdle.
                                                         t.total->ResetState();
                                                     },
                                                     {"entered Speaking", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"MovingLeavesIdleForWalking",
                                                     [](T& t) { t.total->HandleMove(true, 0.1f); },
                                                     {"entered Default"},
                                                     "Default",
                                                     "Walking"},
                                           LayerCase{"StoppingLeavesWalkingForIdle",
                                                     [](T& t) {
                                                         t.total->HandleMove(true, 0.1f);
                                                         t.Frames(2);
                                                         // The second "entered Default" is the return to
                                                         // idle. Without the check of the animator state,
                                                         // this log could just as well belong to a second
                                                         // walk.
                                                         t.total->HandleMove(false, 0.0f);
                                                     },
                                                     {"entered Default", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"MovingEndsAStateThatMovementMayEnd",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Speaking);
                                                         // Speaking gives way to movement, without an answer
                                                         // to its request. Healing in the next case does not,
                                                         // though the call is the same.
                                                         t.total->HandleMove(true, 0.1f);
                                                     },
                                                     {"entered Speaking", "entered Default"},
                                                     "Default",
                                                     "Walking"},
                                           LayerCase{"MovingKeepsAStateThatMovementMayNotEnd",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Healing);
                                                         // The move is refused for now, but the layer
                                                         // remembers it, as the next case shows.
                                                         t.total->HandleMove(true, 0.1f);
                                                     },
                                                     {"entered Healing"},
                                                     "Healing",
                                                     "Healing"},
                                           LayerCase{"ACompletedStateIsAnsweredAndReturnsToTheWalkWhileMoving",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Healing);
                                                         // The move comes while Healing holds the layer, so
                                                         // it cannot start the walk yet.
                                                         t.total->HandleMove(true, 0.1f);
                                                         // Healing is done after 0.25 + 0.9 = 1.15 s, which
                                                         // the twelve frames cover. Its answer comes before
                                                         // the next state is entered, and that state is
                                                         // Walking because the layer still knows that the
                                                         // unit moves.
                                                         t.Frames(
                                                             12);  // Healing: 1 s after its 0.25 s fade-in reaches 0.9
                                                     },
                                                     {"entered Healing", "answered Healing", "entered Default"},
                                                     "Default",
                                                     "Walking"},
                                           LayerCase{"AReplacedStateIsNeverAnswered",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Healing);
                                                         t.Frames(2);
                                                         t.Request(AnimationType::Speaking);
                                                         // Long enough for Healing to have finished if it had
                                                         // been left alone, so a late answer from the
                                                         // replaced state would appear in the log.
                                                         t.Frames(12);
                                                     },
                                                     {"entered Healing", "entered Speaking"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"TheDefaultTypeReplacesIdleAfterAOneClipState",
                                                     [](T& t) {
                                                         // Setting the type does not enter a state by itself:
                                                         // the first entry is the Healing request. The new
                                                         // default shows when Healing ends and the layer
                                                         // looks for what to play next.
                                                         t.total->SetDefaultAnimationType(AnimationType::Speaking);
                                                         t.Request(AnimationType::Healing);
                                                         t.Frames(12);
                                                     },
                                                     {"entered Healing", "answered Healing", "entered Speaking"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"AnAttackCutsThroughADash",
                                                     [](T& t) {
                                                         t.Request(AnimationType::DashEnterExit);
                                                         t.Frames(2);
                                                         // An attack takes over from the dash without any
                                                         // flag. The request for the dash is dropped without
                                                         // an answer.
                                                         t.Attack(AnimationAttackType::FirstHit);
                                                     },
                                                     {"entered DashEnterExit", "entered Attacking"},
                                                     "Attacking",
                                                     "FirstAttack"},
                                           LayerCase{"AnAttackPlaysWhileTheDefaultsAreBlocked",
                                                     [](T& t) {
                                                         t.total->SetDefaultStatesBlocked(true);
                                                         // The block covers the default states alone, so the
                                                         // attack starts as usual.
                                                         t.Attack(AnimationAttackType::FirstHit);
                                                     },
                                                     {"entered Attacking"},
                                                     "Attacking",
                                                     "FirstAttack"},
                                           LayerCase{"AnAttackRunToItsEndReturnsToTheDefault",
                                                     [](T& t) {
                                                         t.Attack(AnimationAttackType::FirstHit);
                                                         // The attack ends within these ten frames. Its end
                                                         // callback runs before the default is entered, so a
                                                         // callback that starts the next attack would do so
                                                         // from the old state.
                                                         t.Frames(10);
                                                     },
                                                     {"entered Attacking", "attack ended FirstHit", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"AForcedStopCutsTheAttackAndPlaysTheDefault",
                                                     [](T& t) {
                                                         t.Attack(AnimationAttackType::FirstHit);
                                                         t.Frames(2);
                                                         // The stop reports through the same end callback as
                                                         // an attack that ran out, and in the same order. A
                                                         // listener cannot tell the two apart from the call
                                                         // alone.
                                                         t.total->ForceStopAttackAnimation();
                                                     },
                                                     {"entered Attacking", "attack ended FirstHit", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"AForcedStopWithoutAnAttackChangesNothing",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Speaking);
                                                         // With no attack to stop, the state in play is left
                                                         // alone; the call does not fall back to the default.
                                                         t.total->ForceStopAttackAnimation();
                                                     },
                                                     {"entered Speaking"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"AWeaponChangeWithoutItsAnimationPlaysTheDefault",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Speaking);
                                                         // With false the ChangingWeapon state is skipped and
                                                         // the layer goes straight to the default, even
                                                         // though Speaking was still playing.
                                                         t.total->WeaponChanged(false);
                                                     },
                                                     {"entered Speaking", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"AWeaponChangePlaysItsStateThenTheDefault",
                                                     [](T& t) {
                                                         t.total->WeaponChanged(true);
                                                         // The state is done at 0.9 of 0.5 s, so after 0.45
                                                         // s, which falls within the six frames.
                                                         t.Frames(6);  // ChangeWeapon: 0.5 s, done at 0.9
                                                     },
                                                     {"entered ChangingWeapon", "entered Default"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"TheExitOfATypeThatIsNotCurrentAnswersFalseAtOnce",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Speaking);
                                                         // An exit for a type that is not current changes no
                                                         // state. It still answers, so the caller is not left
                                                         // waiting.
                                                         t.Exit(AnimationType::StunFlyingEnterExit);
                                                     },
                                                     {"entered Speaking", "exit false"},
                                                     "Speaking",
                                                     "Speaking"},
                                           LayerCase{"AStunReplacedByAnAttackStillHearsItsExit",
                                                     [](T& t) {
                                                         t.Request(AnimationType::StunFlyingEnterExit);
                                                         // The attack replaces the stun although Speaking
                                                         // without the flag could not: attacks do not go
                                                         // through the same refusal.
                                                         t.Attack(AnimationAttackType::FirstHit);
                                                         // Whoever started the stun asks for its exit without
                                                         // knowing that an attack has taken over. The answer
                                                         // is false and the attack is not disturbed.
                                                         t.Exit(AnimationType::StunFlyingEnterExit);
                                                     },
                                                     {"entered StunFlyingEnterExit", "entered Attacking", "exit false"},
                                                     "Attacking",
                                                     "FirstAttack"},
                                           LayerCase{"AnExitWithoutExitClipIsDoneAtOnceAndPlaysTheStateAfterIt",
                                                     [](T& t) {
                                                         t.Request(AnimationType::Speaking);
                                                         // Names the state to enter once Speaking has been
                                                         // left, in place of the default.
                                                         ExitAnimationInfo after(AnimationType::Healing, 0.9f);
                                                         // Speaking has no exit clip, so the exit completes
                                                         // inside the call. Healing is entered first and the
                                                         // answer true comes after it, so a callback already
                                                         // finds the next state in place.
                                                         t.Exit(AnimationType::Speaking, &after);
                                                     },
                                                     {"entered Speaking", "entered Healing", "exit true"},
                                                     "Healing",
                                                     "Healing"},
                                           LayerCase{"AStunLeavesThroughItsExitClip",
                                                     [](T& t) {
                                                         t.Request(AnimationType::StunFlyingEnterExit);
                                                         t.Frames(2);
                                                         // Starts the exit clip. This logs nothing yet: the
                                                         // stun keeps its type until the clip is done.
                                                         t.Exit(AnimationType::StunFlyingEnterExit);
                                                         // Done after 0.9 s, within the nine frames. As in
                                                         // the case above, the next state is entered before
                                                         // the exit is answered.
                                                         t.Frames(9);  // StunFlyingExit: 1 s, done at 0.9
                                                     },
                                                     {"entered StunFlyingEnterExit", "entered Default", "exit true"},
                                                     "Default",
                                                     "Idle"},
                                           LayerCase{"AnExitClipCutOffByAnotherStateAnswersFalse",
                                                     [](T& t) {
                                                         t.Request(AnimationType::StunFlyingEnterExit);
                                                         t.Exit(AnimationType::StunFlyingEnterExit);
                                                         t.Frames(2);
                                                         // The exit clip is still playing after two frames,
                                                         // and the attack cuts it off. The waiting exit is
                                                         // answered with false before the attack is entered,
                                                         // the reverse of the order for an exit that
                                                         // completes.
                                                         t.Attack(AnimationAttackType::FirstHit);
                                                     },
                                                     {"entered StunFlyingEnterExit", "exit false", "entered Attacking"},
                                                     "Attacking",
                                                     "FirstAttack"}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

TEST_F(AnimationLayersTest, StepCallbacksReachTheNextStatesOfTheirType) {
    int steps = 0;
    // Registered before the request, because a state picks up the callbacks for its type when it
    // is made. The mark 0.5 is a share of the clip, not a time in seconds.
    total->AddAnimationStepCallbacks(AnimationType::Speaking, {{0.5f, [&steps] { ++steps; }}});
    Request(AnimationType::Speaking);
    // Counting the fade-in, the middle of the clip is passed at 0.25 + 0.5 = 0.75 s and again at
    // 1.75 s. The third pass, at 2.75 s, lies beyond these frames, hence the count of 2.
    Frames(20);  // Speaking loops every second after a 0.25 s fade-in
    EXPECT_EQ(steps, 2);
    total->RemoveAnimationStepCallbacks(AnimationType::Speaking);
    // Asks for the type again so that a new state is made after the removal.
    Request(AnimationType::Speaking);
    Frames(20);
    EXPECT_EQ(steps, 2) << "the new state has no step callbacks";
}

TEST_F(AnimationLayersTest, ADashFollowsTheMovesOfItsLayer) {
    Request(AnimationType::DashEnterExit);
    // Lets the dash start before the first move, so that the change to DashMove is made by a dash
    // already in play.
    Frames(1);
    total->HandleMove(true, 0.2f);
    Frames(1);
    EXPECT_EQ(PlayingName(0), "DashMove");
    // Stopping is passed on to the dash too, which switches between its own two clips while the
    // layer's type stays the same.
    total->HandleMove(false, 0.0f);
    Frames(1);
    EXPECT_EQ(PlayingName(0), "DashIdle");
    EXPECT_EQ(Type(), "DashEnterExit") << "a dash is not left by movement";
}

TEST_F(AnimationLayersTest, PrepareFightSwitchesTheMovementStatesOnce) {
    // Swaps the idle clip for the prepare-fight one while the unit stands.
    total->SetPrepareFightIdleAnimationState(true);
    Frames(1);
    EXPECT_EQ(PlayingName(0), "PrepareFightIdle");
    total->HandleMove(true, 0.1f);
    Frames(1);
    EXPECT_EQ(PlayingName(0), "PrepareFightWalking");
    // Turned off while the unit is walking, and no new HandleMove follows: the layer goes back to
    // Walking from the movement that it remembers.
    total->SetPrepareFightIdleAnimationState(false);
    Frames(1);
    EXPECT_EQ(PlayingName(0), "Walking");
}

TEST_F(AnimationLayersTest, TheLegsReEnterTheirStateWithoutAnEvent) {
    int changes = 0;
    // The legs are not logged by the fixture, so their changes are counted here. The subscription
    // is kept in a variable so that it lasts for the whole test.
    auto subscription = legs->OnStateChanged.Subscribe([&changes](std::shared_ptr<AnimationState>) { ++changes; });
    legs->HandleMove(true, 0.1f);
    Frames(4);
    // The one change is the step from idle to walking.
    EXPECT_EQ(changes, 1);
    // Read before the re-entry, so the check at the end shows that the walk had really been
    // running when it was re-entered.
    float before = animator->GetCurrentAnimatorStateInfo(1).normalizedTime;
    legs->ReEnterState();
    Frames(1);
    // The count has not moved: the layer starts the same state anew without telling its listeners,
    // who would otherwise take it for a change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayingName(1), "Walking");
    EXPECT_GT(before, 0.0f);
}

// ---------------------------------------------------------------- weight

TEST_F(AnimationLayersTest, AWeightOfDurationZeroIsSetAtOnceAndTheSameRequestDoesNothing) {
    legs->EnableLayer(true, 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(legs->IsEnabled());
    // Puts in a weight that the layer would not choose, as a marker. If the repeated request wrote
    // its target again, the value would jump back to 1.
    animator->SetLayerWeight(1, 0.5f);
    legs->EnableLayer(true, 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f) << "already enabled: nothing";
    // A duration of zero writes the weight directly and makes no tween.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(AnimationLayersTest, AWeightFadesFromThePresentWeightAndTheLatestRequestWins) {
    legs->EnableLayer(true, 1.0f);
    // Four frames leave the one-second fade unfinished, as the two checks below confirm, so the
    // next request meets it half way.
    Frames(4);
    float reached = animator->GetLayerWeight(1);
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    legs->EnableLayer(false, 0.25f);
    Frames(1);
    float down = animator->GetLayerWeight(1);
    EXPECT_LT(down, reached) << "the new fade starts from the weight reached";
    // Longer than the first fade's full second. Had that fade kept running beside the new one, it
    // would have pulled the weight back up to 1 by now.
    Frames(20);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f) << "the first fade, stopped, never takes over again";
    // The layer keeps its last fade, complete, and plays it again for the
    // next request of its duration.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1);
    // Has the same duration as the fade that was kept, which can therefore be played again towards
    // the new target. The count of 1 at the end shows that no second tween was added.
    legs->EnableLayer(true, 0.25f);
    Frames(20);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 1);
}

TEST_F(AnimationLayersTest, AFadeDiesWithItsLayer) {
    legs->EnableLayer(true, 1.0f);
    Frames(2);
    // The driver's function also updates the legs, and would call through an empty pointer after
    // the reset below. It is replaced by one that updates the total layer alone.
    animator->gameObject()->GetComponent<LayerDriver>()->onUpdate = [this](float dt) { total->UpdateLayer(dt); };
    const float reached = animator->GetLayerWeight(1);
    EXPECT_GT(reached, 0.0f);
    // Releases the fixture's hold on the layer while its fade is still running, with most of the
    // second left to play.
    legs.reset();
    Frames(10);  // the tween's setter would reach the destroyed layer
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    // The weight stays where the fade had brought it: the end of the layer neither completes the
    // fade nor takes it back.
    EXPECT_EQ(animator->GetLayerWeight(1), reached);
}

TEST_F(AnimationLayersTest, AFadeDiesWithTheAnimatorsObject) {
    legs->EnableLayer(true, 1.0f);
    Frames(2);
    // The other way round from the test above: here the layer lives on and the animator goes. The
    // driver sits on the same object and is destroyed with it, so the layers are not updated in
    // the frames that follow.
    Engine::DestroyImmediate(animator->gameObject());
    Frames(10);  // the tween's setter would reach a destroyed animator
    // The fade has to be tied to the animator's object as well as to the layer, since either one
    // can go first.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
