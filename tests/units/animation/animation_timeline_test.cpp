// The animation states driven on the sample humanoid controller through the
// real frame (the states update in a behaviour's Update, the animator steps
// after it), printed frame by frame and compared with a golden file. Each
// line shows what the states read at the start of their update: layer 0,
// then the legs layer (a "> " shows the next state of a transition), and
// below it the events of that frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fixtures/golden.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/time.hpp"
#include "units/animation/unit_animation_fixture.hpp"
#include "units/attack_animation_state.hpp"
#include "units/change_weapon_state.hpp"
#include "units/dash_animation_state.hpp"
#include "units/idle_animation_state.hpp"
#include "units/simple_animation_states_helper.hpp"
#include "units/walking_animation_state.hpp"

namespace {

using namespace Units;

// Gives the test a hook into the engine's own Update. The component is added in SetUp and gets its
// function later in the test body, so an empty onUpdate has to be skipped.
class FrameScript : public Engine::Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// The least of a layer: one current state, changed by exiting the old one.
struct TestLayer {
    std::shared_ptr<AnimationState> current;
    std::shared_ptr<IdleAnimationState> idle;
    std::shared_ptr<WalkingAnimationState> walking;

    // Asking for the state that is already current, or for null, changes nothing. That is why a
    // second attack on the shared attack object does not leave and re-enter it. A state that has
    // already left by itself is not exited twice, thanks to the IsEntered check. The new state
    // becomes current before it is entered, so a callback fired while entering already finds it
    // there.
    void Change(std::shared_ptr<AnimationState> state) {
        if (state == current || !state) return;
        if (current && current->IsEntered) current->ExitState();
        current = std::move(state);
        current->EnterState();
    }
    void Update(float deltaTime) {
        // The local copy keeps the state alive through its own update. A completion callback may
        // call Change and overwrite current, which can be the last other reference to a state made
        // in Simple.
        if (auto keep = current) keep->UpdateState(deltaTime);
    }
};

class AnimationTimelineTest : public Testing::PlatformTest {
protected:
    static constexpr TransitionInfo Fade(float seconds) { return {false, false, seconds}; }

    // Order matters here: Data() hands the animator and info to the states, so both are filled in
    // before the first state is made.
    void SetUp() override {
        PlatformTest::SetUp();
        auto* controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("Humanoid");
        ASSERT_NE(controller, nullptr);
        Engine::GameObject* unit = Engine::GameObject::Create("Unit");
        animator = unit->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        script = unit->AddComponent<FrameScript>();

        info.idleStateInfo = {1, Fade(0.25f)};
        info.walkingStateInfo = {true, Fade(0.25f)};
        info.attackStateInfo = {{false, true, 0.25f}};
        info.dashStateInfo = {Fade(0.125f), Fade(0.125f), Fade(0.125f), Fade(0.125f)};
        info.stunFlyingStateInfo = {Fade(0.125f), Fade(0.25f)};
        info.changeWeaponStateInfo = {Fade(0.125f)};
        // A state is tied to its layer number through Data, so the two layers cannot share idle
        // and walking objects.
        for (int layer = 0; layer < 2; ++layer) {
            layers[layer].idle = std::make_shared<IdleAnimationState>(Data(layer));
            layers[layer].walking = std::make_shared<WalkingAnimationState>(Data(layer));
        }
        // One attack state serves the whole run, unlike the states from Simple, which are new for
        // each request. This lets frames 84 and 103 request an attack on the same object as the
        // attack before them.
        attack = std::make_shared<AttackAnimationState>(Data(0));
    }

    AnimationStateData Data(int layer) const { return {animator, layer, info}; }
    // The frame's header line is written before the script and the state updates run, so events
    // from both land below it.
    void Event(const std::string& text) { timeline += "      " + text + "\n"; }

    // Touches layer 0 alone; the legs layer changes in Walk and nowhere else.
    void BackToIdle() { layers[0].Change(layers[0].idle); }
    // The completion runs frames later, so the name is captured by value. It logs first and then
    // goes to idle, which puts "completed" ahead of anything that change might log.
    void Simple(AnimationType type, std::vector<AnimationStepCallback> steps = {}) {
        std::string name(Engine::EnumName(type));
        auto state = SimpleAnimationStatesHelper::CreateAnimationState(type, Data(0), [this, name] {
            Event("completed " + name);
            BackToIdle();
        });
        if (!steps.empty()) state->SetAnimationStepsCallbacks(std::move(steps));
        layers[0].Change(state);
    }
    // The layer must enter the attack state before a clip is requested from it. If the attack is
    // already current, Change returns early and the request reaches the running state.
    void Attack(AnimationAttackType type) {
        layers[0].Change(attack);
        std::string name(Engine::EnumName(type));
        attack->PlayAttackAnimation(
            type,
            [this](AttackAnimationClipUpdateInfo main, AttackAnimationClipUpdateInfo transition) {
                // One line shows the main clip and the transition clip, each with its normalized
                // time. A trailing star means the transition is in progress.
                Event("attack " + std::string(Engine::EnumName(main.animationAttackType)) + "@" +
                      Testing::FormatTime(main.normalizedTime) + " " +
                      std::string(Engine::EnumName(transition.animationAttackType)) + "@" +
                      Testing::FormatTime(transition.normalizedTime) + (transition.isInTransition ? "*" : ""));
            },
            [this, name](bool ended) {
                Event("attack exit " + name + (ended ? " true" : " false"));
                // An attack that was cut off must not return to idle, because the change that cut
                // it off is already choosing the next state.
                if (ended) BackToIdle();
            },
            [this] { Event("attack changed"); });
    }
    // Leaves through the current state's exit clip, if it has one. An answer of false leaves layer
    // 0 as it is.
    void ExitWithClip() {
        layers[0].current->ExitStateWithExitClip(
            [this](bool completed) {
                Event(std::string("exit clip ") + (completed ? "true" : "false"));
                if (completed) BackToIdle();
            },
            0.9f);
    }
    void Walk(bool moving) {
        for (TestLayer& layer : layers) {
            if (moving)
                layer.Change(layer.walking);
            else
                layer.Change(layer.idle);
        }
    }

    // What happens at the start of each frame's update.
    void Script(int frame) {
        // The keys are frame numbers, and the golden file depends on them: moving one shifts the
        // lines after it. Some gaps are short on purpose, such as 30 to 31, where the walk returns
        // one frame into a 0.25 s fade.
        switch (frame) {
            case 1:
                Walk(false);
                break;
            case 20:
                Walk(true);
                break;
            case 30:
                Walk(false);
                break;
            case 31:
                Walk(true);
                break;  // back while the walk fades out: the step phase is kept
            case 38:
                Walk(false);
                break;
            case 40:
                Simple(AnimationType::Speaking, {{0.5f, [this] { Event("step Speaking"); }}});
                break;
            case 66:
                Simple(AnimationType::TakeDamage);
                break;
            case 80:
                Attack(AnimationAttackType::FirstHit);
                break;
            case 84:
                Attack(AnimationAttackType::FirstHit);
                break;
            case 100:
                Attack(AnimationAttackType::FirstHit);
                break;
            case 103:
                Attack(AnimationAttackType::SecondHit);
                break;
            case 115:
                Simple(AnimationType::DashEnterExit);
                break;
            case 118:
                // The cast is to a reference, so it throws if layer 0 has already left the dash,
                // and the test fails instead of steering another state.
                dynamic_cast<DashAnimationState&>(*layers[0].current).HandleMove(true, 0.2f);
                break;
            case 124:
                dynamic_cast<DashAnimationState&>(*layers[0].current).HandleMove(false, 0.0f);
                break;
            case 128:
                ExitWithClip();
                break;
            case 133:
                Attack(AnimationAttackType::FirstHit);
                break;
            case 135:
                Simple(AnimationType::TakeDamage);  // leaves the attack: it is cut off
                break;
            case 140:
                Simple(AnimationType::StunFlyingEnterExit);
                break;
            case 146:
                ExitWithClip();
                break;
            case 160:
                // This state is built directly and not by the helper, but it follows the same
                // pattern of logging and then going idle.
                layers[0].Change(std::make_shared<ChangeWeaponState>(Data(0), [this] {
                    Event("weapon changed");
                    BackToIdle();
                }));
                break;
            default:
                break;
        }
    }

    Engine::Animator* animator = nullptr;
    FrameScript* script = nullptr;
    AnimationsStatesInfo info;
    TestLayer layers[2];
    std::shared_ptr<AttackAnimationState> attack;
    std::string timeline;
};

TEST_F(AnimationTimelineTest, TheStatesOnTheSampleControllerFollowTheGoldenTimeline) {
    // The header is taken before Script and the updates, so it shows what the previous animator
    // step left behind. The states are plain objects, not components, so the layers have to be
    // updated by hand.
    script->onUpdate = [this] {
        int frame = Engine::Time::frameCount();
        char head[16];
        std::snprintf(head, sizeof head, "f%03d ", frame);
        timeline += head + Testing::DescribeLayer(*animator, 0) + " | " + Testing::DescribeLayer(*animator, 1) + "\n";
        Script(frame);
        for (TestLayer& layer : layers) layer.Update(Engine::Time::deltaTime());
    };
    // Runs ten frames past the last scripted action at 160, so the weapon change has time to play.
    StepFrames(170, Testing::kStep);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    Testing::ExpectGolden("animation/humanoid_timeline.txt", timeline);
}

}  // namespace
