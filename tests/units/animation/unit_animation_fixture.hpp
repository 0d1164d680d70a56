#pragma once
// UnitAnimationTest: an animator on the scripted unit controller
// (tests/fixtures/content_unit_animation/animation/UnitScripted.json),
// whose clips have known lengths: Loop1 (1 s, looping), Once1 (1 s), Half
// (0.5 s), Loop2 (2 s, looping) and Zero (0 s). Layer 0 "Base Layer" has
// the unit states the tests play (not GetOutOfCloset); TakeDamage and
// ThirdAttack leave for Idle by a transition of their own at normalized
// time 0.5 (0.25 s). Layer 1 "Legs" has Idle and Walking only.
//
// Frame() runs one frame as the game does: the states' updates, then the
// animator's step.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "fixtures/platform_test.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"
#include "units/animation_state.hpp"
#include "units/model/animator_state_names.hpp"

namespace Testing {

inline constexpr float kStep = 0.125f;  // exact in binary: times compare exactly

inline std::string StateName(int hash) {
    for (std::string_view name : Units::AnimatorStateNames::AllStates)
        if (Units::AnimatorStateNames::Hash(name) == hash) return std::string(name);
    if (hash == Engine::Animator::StringToHash("Long")) return "Long";
    return hash == 0 ? "-" : "?";
}

inline std::string FormatTime(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(t));
    return text;
}

// "Name@t", or "Name@t > Name@t" while the layer is in transition.
inline std::string DescribeLayer(const Engine::Animator& animator, int layer) {
    Engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(layer);
    std::string text = StateName(current.shortNameHash) + "@" + FormatTime(current.normalizedTime);
    if (animator.IsInTransition(layer)) {
        Engine::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(layer);
        text += " > " + StateName(next.shortNameHash) + "@" + FormatTime(next.normalizedTime);
    }
    return text;
}

class UnitAnimationTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(FixturesDir() / "content_unit_animation");
        auto* controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("UnitScripted");
        ASSERT_NE(controller, nullptr);
        animator = Engine::GameObject::Create("Unit")->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }

    Units::AnimationStateData Data(int layer = 0) const { return {animator, layer, info}; }

    void Frame(Units::AnimationState& state, float delta = kStep) {
        state.UpdateState(delta);
        animator->Step(delta);
    }
    void Frames(int count, Units::AnimationState& state, float delta = kStep) {
        for (int i = 0; i < count; ++i) Frame(state, delta);
    }
    std::string Playing(int layer = 0) const { return DescribeLayer(*animator, layer); }
    // The short name of the state that counts (the next one in a transition).
    std::string PlayingName(int layer = 0) const {
        return StateName(animator->IsInTransition(layer) ? animator->GetNextAnimatorStateInfo(layer).shortNameHash
                                                         : animator->GetCurrentAnimatorStateInfo(layer).shortNameHash);
    }

    static constexpr Units::TransitionInfo kImmediate{true, false, 0.0f};

    Units::AnimationsStatesInfo info;
    Engine::Animator* animator = nullptr;
};

}  // namespace Testing
