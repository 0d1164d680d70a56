// State behaviours: the animator tells the behaviours of a state when one
// of its layers starts playing it, after the frame's animators stepped.
#include "platform/animation/state_machine_behaviour.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {

// One recorded call. The object's name is copied, so an entry stays readable after the animator's
// object is destroyed.
struct EnterCall {
    std::string label;
    std::string object;
    int stateHash;
    int layer;
};

// Writes each state entry to a shared list and can then act on the animator from inside the call,
// which lets the tests check both the order of calls and what a behaviour may do while it is being
// told.
class RecordingBehaviour : public Engine::StateMachineBehaviour {
public:
    std::string label;
    bool setsFlag = false;
    bool destroysAnimator = false;

    // The list is static because the behaviours come from loaded content and the tests need one
    // place to read the calls of them all. It outlives a single test, so the fixture empties it
    // before and after each one.
    static std::vector<EnterCall>& Calls() {
        static std::vector<EnterCall> calls;
        return calls;
    }

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override {
        Calls().push_back({label, animator.gameObject()->name(), info.shortNameHash, layer});
        if (setsFlag) animator.SetBool("Flag", true);
        // This has to stay last: the lines above still use the animator, which is gone after an
        // immediate destroy.
        if (destroysAnimator) Engine::DestroyImmediate(animator.gameObject());
    }

    // Only label and setsFlag are described; destroysAnimator is left out and is set from code by
    // the test that needs it.
    BOOST_DESCRIBE_CLASS(RecordingBehaviour, (), (label, setsFlag), (), ())
};

namespace {

int H(const char* name) { return Engine::Animator::StringToHash(name); }

class StateMachineBehaviourTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The type is registered under its name before the controller is loaded, since the
        // controller's states refer to behaviours of this type.
        Engine::RegisterSettingsAsset<RecordingBehaviour>("Testing.RecordingBehaviour");
        RecordingBehaviour::Calls().clear();
        Engine::Resources::SetContentRoot(FixturesDir() / "content_animation");
        controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("WithBehaviours");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null controller.
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        RecordingBehaviour::Calls().clear();
        PlatformTest::TearDown();
    }
    // Each animator made here gets the same controller, so several animators can report to the
    // same behaviours.
    Engine::Animator* Make(const char* name) {
        auto* animator = Engine::GameObject::Create(name)->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }
    // Joins each call into label@object, so one comparison checks the order, the behaviour and the
    // animator together.
    static std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (const EnterCall& c : RecordingBehaviour::Calls()) out.push_back(c.label + "@" + c.object);
        return out;
    }

    Engine::AnimatorController* controller = nullptr;
};

TEST_F(StateMachineBehaviourTest, EveryStartOfAStateTellsItsBehavioursOnce) {
    Engine::Animator* animator = Make("Unit");
    StepFrames(1);
    ASSERT_EQ(RecordingBehaviour::Calls().size(), 1u) << "the default state at the first step";
    EXPECT_EQ(RecordingBehaviour::Calls()[0].stateHash, H("Idle"));
    EXPECT_EQ(RecordingBehaviour::Calls()[0].layer, 0);
    StepFrames(3);
    EXPECT_EQ(RecordingBehaviour::Calls().size(), 1u) << "going on is no new start";

    animator->SetTrigger("Go");
    StepFrames(1);
    // The list still holds Idle's call from the first step, so the transition itself adds two
    // entries: enter, then flag.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"enter@Unit", "enter@Unit", "flag@Unit"}))
        << "a transition's start enters its destination, behaviours in their order";
    EXPECT_TRUE(animator->GetBool("Flag")) << "a behaviour sets parameters";
    StepFrames(30);
    EXPECT_EQ(RecordingBehaviour::Calls().size(), 3u) << "ending the transition enters nothing";

    animator->Play(H("Plain"));
    StepFrames(1);
    // Plain added nothing to the 3 calls so far, and returning to Idle adds one, which makes 4.
    animator->Play(H("Idle"));
    StepFrames(1);
    EXPECT_EQ(RecordingBehaviour::Calls().size(), 4u) << "a state without behaviours calls nothing";
    // Idle is already playing here; the explicit start time of 0.5 makes this a fresh start, hence
    // the fifth call.
    animator->Play(H("Idle"), 0, 0.5f);
    StepFrames(1);
    EXPECT_EQ(RecordingBehaviour::Calls().size(), 5u) << "a play with a time starts the state anew";
}

TEST_F(StateMachineBehaviourTest, ABehaviourMayDestroyAnAnimatorOfTheSameFrame) {
    Make("First");
    Make("Second");
    // The loaded behaviour is the one the controller's state uses, so setting the flag on it here
    // affects both animators.
    auto* destroyer = Engine::Resources::LoadAnimation<RecordingBehaviour>("behaviours/RecordEnter");
    destroyer->destroysAnimator = true;
    StepFrames(1);
    // The first call destroys First; Second's call still comes, then
    // destroys Second too.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"enter@First", "enter@Second"}));
    EXPECT_EQ(Engine::FindFirstObjectByType<Engine::Animator>(), nullptr);
    StepFrames(2);
    EXPECT_EQ(RecordingBehaviour::Calls().size(), 2u);
}

TEST_F(StateMachineBehaviourTest, ADirectStepCallsTheBehavioursAtItsEnd) {
    Engine::Animator* animator = Make("Unit");
    // No frame is stepped, so the call can only have come from Step itself.
    animator->Step(0.1f);
    EXPECT_EQ(RecordingBehaviour::Calls().size(), 1u);
}

}  // namespace
}  // namespace Testing
