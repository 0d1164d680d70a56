#pragma once
// AnimatorMixer: the override controller of one unit's animator, and the
// overrides applied to it. Made over the animator's controller at that
// moment; every change assigns it to the animator again.
//
// Overrides accumulate: applying an override controller sets each of its
// pairs whose override is present and not empty, skipping the base clips
// held as constant clips, so a pair without an override keeps whatever an
// earlier override put there. Constant clips (SetConstantClips) are set at
// once and survive every later override controller until the mixer is
// disposed. After a change that replaced any clip listed by the clip-
// overridden callback, that callback runs once.
//
// SetOverride hands the applied (base, override) pairs to its callback,
// at once in the immediate form. The blended form plays the new controller
// beside the present one on the animator's graph: a controller player and
// a two-input mixer under an output named "output", whose input weights
// fade from (1, 0) to (0, 1) over `duration` seconds (a tween bound to the
// animator's object). At the end the blend is taken down, the controller
// applied and the callback called. A new SetOverride (or SetConstantClips)
// during a blend first finishes it at once, callback included. A blend
// whose tween dies before its end (the animator's object went away, or the
// tween was killed) is taken down and its controller applied, without the
// callback; IsMixing then reads false.
//
// Errors: a pair whose base clip the mixer's controller does not play (an
// override controller made over another controller) is skipped with one
// error line.
//
// Lifetime: Dispose forgets the constant clips and takes down a running
// blend without applying it or calling back (a new mixer takes over the
// animator); destroying the mixer does the same, so no tween calls into a
// destroyed mixer. The mixer owns its override controller: the animator's
// controller must be set to another one before the mixer is destroyed.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animation_graph.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_override_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "units/model/clip_overriden_callback.hpp"

namespace Units {

class AnimatorMixer {
public:
    static constexpr std::string_view PLAYABLE_OUTPUT_NAME = "output";
    static constexpr float BLEND_MIN_VALUE = 0.0f;
    static constexpr float BLEND_MAX_VALUE = 1.0f;

    using AppliedCallback = std::function<void(const std::vector<Engine::AnimationClipPair>& applied)>;

    AnimatorMixer(Engine::Animator* animator, float duration);
    ~AnimatorMixer();
    AnimatorMixer(const AnimatorMixer&) = delete;
    AnimatorMixer& operator=(const AnimatorMixer&) = delete;

    void SetOverride(Engine::AnimatorOverrideController* overrideController, bool isImmediate,
                     AppliedCallback callback);
    // (base clip, override clip) pairs; an absent override gives the base
    // clip back.
    void SetConstantClips(const std::vector<Engine::AnimationClipPair>& overridenClips);
    void SetClipOverridenCallback(ClipOverridenCallback callback) { clipOverridenCallback = std::move(callback); }
    void Dispose();

    bool IsMixing();
    Engine::AnimatorOverrideController* CurrentOverrideController() const { return currentOverrideController.get(); }
    const std::vector<Engine::AnimationClipPair>& ConstantClips() const { return constantClips; }

private:
    struct Blend {
        Engine::Ref<Engine::AnimatorOverrideController> controller;
        AppliedCallback callback;
        Engine::PlayableHandle player;
        Engine::PlayableHandle mixer;
        Engine::PlayableOutputHandle output;
        float weight = 0;
    };

    void ApplyOverride(Engine::AnimatorOverrideController* overrideController,
                       std::vector<Engine::AnimationClipPair>& applied);
    // Sets one pair on the controller; false (logged) when it does not
    // play the base clip.
    bool SetPair(const Engine::AnimationClipPair& pair, const char* what);
    void AssignAndNotify(bool anyNoted);
    void StartBlend(Engine::AnimatorOverrideController* overrideController, AppliedCallback callback);
    void SetBlendWeight(float weight);
    // Ends the running blend: takes it down, applies its controller, and
    // calls its callback when asked.
    void FinishBlend(bool withCallback);
    void TakeDownBlend(const Blend& blend);
    void StopTween();
    // A blend whose tween died without finishing ends as killed.
    void CheckBlendAlive();
    bool IsConstant(const Engine::AnimationClip* baseClip) const;

    float duration;
    Engine::Ref<Engine::Animator> animator;
    std::unique_ptr<Engine::AnimatorOverrideController> currentOverrideController;
    Engine::TweenPtr overrideTween;
    std::vector<Engine::AnimationClipPair> constantClips;
    ClipOverridenCallback clipOverridenCallback;
    bool isMixing = false;
    Blend blend_;
    // False once the mixer is destroyed: a callback may destroy its owner.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Units
