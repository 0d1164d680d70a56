/*
 * Holds a unit's override controller and changes its clips either at once or through a weighted
 * blend on the animator's graph. SetOverride goes straight to ApplyOverride or into StartBlend,
 * whose tween drives SetBlendWeight until FinishBlend takes the graph nodes down and calls
 * ApplyOverride itself. Accepted pairs pass through SetPair, and AssignAndNotify puts the
 * controller back on the animator. isMixing marks a blend that still has to be finished; the code
 * clears it before killing a tween, because the kill callback leads back into FinishBlend.
 */
#include "units/animator_mixer.hpp"

#include <string>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"

namespace Units {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// A real name comes back in quotes, so an empty name stays visible in the log and an object called
// (none) differs from a null one.
std::string NameOf(const Engine::Object* object) {
    if (object == nullptr) return "(none)";
    std::string text = "\"";
    text += Engine::Log::Printable(object->name());
    text += '"';
    return text;
}

}  // namespace

// Inside the initializer list, animator means the raw parameter, not the member. With a null
// animator the override controller is still made, over a null base, so later code need not test
// the pointer.
AnimatorMixer::AnimatorMixer(Engine::Animator* animator, float duration)
    : duration(duration),
      animator(animator),
      currentOverrideController(std::make_unique<Engine::AnimatorOverrideController>(
          animator != nullptr ? animator->runtimeAnimatorController() : nullptr)) {
    if (Engine::AnimatorController* base = currentOverrideController->runtimeAnimatorController())
        currentOverrideController->SetName(base->name());
}

// SetOverride may hold its own copy of the flag while a callback destroys the mixer, so the flag
// must turn false here. The tween's lambdas capture this, which is why the tween has to be stopped
// as well.
AnimatorMixer::~AnimatorMixer() {
    *alive_ = false;
    StopTween();
}

// Clearing the list only lifts the protection that IsConstant gives. The clips already set stay on
// the override controller until a later pair replaces them.
void AnimatorMixer::Dispose() {
    constantClips.clear();
    StopTween();
}

// Not const: asking may finish a blend whose tween died, which applies its controller and can run
// the clip-overridden callback.
bool AnimatorMixer::IsMixing() {
    CheckBlendAlive();
    return isMixing;
}

bool AnimatorMixer::IsConstant(const Engine::AnimationClip* baseClip) const {
    for (const Engine::AnimationClipPair& pair : constantClips)
        if (pair.originalClip.Get() == baseClip) return true;
    return false;
}

bool AnimatorMixer::SetPair(const Engine::AnimationClipPair& pair, const char* what) {
    const Engine::AnimationClip* base = pair.originalClip.Get();
    if (currentOverrideController->SetClip(base, pair.overrideClip.Get())) return true;
    const Engine::GameObject* owner = animator ? animator->gameObject() : nullptr;
    CustomDebug::LogError(std::string("AnimatorMixer: ") + what + ": the controller " +
                          NameOf(currentOverrideController->runtimeAnimatorController()) + " of " + NameOf(owner) +
                          " does not play the clip " + NameOf(base) + "; the pair is skipped");
    return false;
}

// The animator gets the controller even when no pair was accepted. The callback runs after that,
// so it finds the new clips in place.
void AnimatorMixer::AssignAndNotify(bool anyNoted) {
    if (animator) animator->SetRuntimeAnimatorController(currentOverrideController.get());
    if (!anyNoted || !clipOverridenCallback.callback) return;
    std::function<void()> callback = clipOverridenCallback.callback;  // it may replace itself
    callback();
}

void AnimatorMixer::ApplyOverride(Engine::AnimatorOverrideController* overrideController,
                                  std::vector<Engine::AnimationClipPair>& applied) {
    applied.clear();
    bool noted = false;
    if (overrideController != nullptr) {
        std::vector<Engine::AnimationClipPair> pairs;
        overrideController->GetOverrides(pairs);
        std::string what = "the override controller " + NameOf(overrideController);
        for (const Engine::AnimationClipPair& pair : pairs) {
            const Engine::AnimationClip* base = pair.originalClip.Get();
            const Engine::AnimationClip* clip = pair.overrideClip.Get();
            // A skipped pair leaves the earlier clip as it is; nothing is reset to the base clip
            // here.
            if (base == nullptr || IsConstant(base) || clip == nullptr || clip->empty) continue;
            if (!SetPair(pair, what.c_str())) continue;
            applied.push_back(pair);
            noted = noted || clipOverridenCallback.ContainsClip(base);
        }
    }
    AssignAndNotify(noted);
}

void AnimatorMixer::SetOverride(Engine::AnimatorOverrideController* overrideController, bool isImmediate,
                                AppliedCallback callback) {
    // FinishBlend(true) runs a caller's callback that may destroy this mixer. The local copy keeps
    // the flag readable afterwards, when alive_ itself would be gone.
    std::shared_ptr<bool> alive = alive_;
    CheckBlendAlive();
    if (isMixing) FinishBlend(true);
    if (!*alive) return;
    if (isImmediate || !animator) {
        std::vector<Engine::AnimationClipPair> applied;
        ApplyOverride(overrideController, applied);
        if (callback) callback(applied);
        return;
    }
    StartBlend(overrideController, std::move(callback));
}

void AnimatorMixer::SetConstantClips(const std::vector<Engine::AnimationClipPair>& overridenClips) {
    CheckBlendAlive();
    bool noted = false;
    for (const Engine::AnimationClipPair& pair : overridenClips) {
        const Engine::AnimationClip* base = pair.originalClip.Get();
        if (base == nullptr) {
            CustomDebug::LogError("AnimatorMixer: a constant clip without its base clip is skipped");
            continue;
        }
        if (!SetPair(pair, "a constant clip")) continue;
        bool replaced = false;
        // Keeps one entry per base clip: given (A, X) and then (A, Y), the list ends with (A, Y)
        // alone.
        for (Engine::AnimationClipPair& held : constantClips) {
            if (held.originalClip.Get() != base) continue;
            held.overrideClip = pair.overrideClip;
            replaced = true;
        }
        if (!replaced) constantClips.push_back(pair);
        noted = noted || clipOverridenCallback.ContainsClip(base);
    }
    AssignAndNotify(noted);
}

void AnimatorMixer::StartBlend(Engine::AnimatorOverrideController* overrideController, AppliedCallback callback) {
    isMixing = true;
    blend_ = Blend{};
    blend_.controller = overrideController;
    blend_.callback = std::move(callback);
    Engine::AnimationGraph& graph = animator->graph();
    blend_.player = graph.CreateControllerPlayable(overrideController);
    blend_.mixer = graph.CreateMixerPlayable(2);
    blend_.output = graph.CreateOutput(PLAYABLE_OUTPUT_NAME);
    // The output's present source must be connected to input 0 before SetSourcePlayable puts the
    // mixer in its place. In the other order the mixer would become its own input.
    graph.Connect(graph.GetSourcePlayable(blend_.output), blend_.mixer, 0);
    graph.Connect(blend_.player, blend_.mixer, 1);
    graph.SetSourcePlayable(blend_.output, blend_.mixer);
    // Sets the inputs to (1, 0), so the new controller does not show before the tween's first
    // step.
    SetBlendWeight(BLEND_MIN_VALUE);

    auto tween = Engine::TweenTo<float>([this] { return blend_.weight; }, [this](const float& w) { SetBlendWeight(w); },
                                        BLEND_MAX_VALUE, duration);
    tween->ChangeStartValue(BLEND_MIN_VALUE);
    tween->SetLink(animator->gameObject());
    tween->OnComplete([this] { FinishBlend(true); });
    tween->OnKill([this] { FinishBlend(false); });
    overrideTween = tween;
}

// The weight is stored even when the animator or the mixer node is gone, because the tween's
// getter reads it back. A weight of 0.25 gives the inputs 0.75 and 0.25.
void AnimatorMixer::SetBlendWeight(float weight) {
    blend_.weight = weight;
    if (!animator) return;
    Engine::AnimationGraph& graph = animator->graph();
    if (!graph.IsValid(blend_.mixer)) return;
    graph.SetInputWeight(blend_.mixer, 0, BLEND_MAX_VALUE - weight);
    graph.SetInputWeight(blend_.mixer, 1, weight);
}

void AnimatorMixer::FinishBlend(bool withCallback) {
    // A second entry, from the kill callback or after completion, ends here, so each blend is
    // applied once.
    if (!isMixing) return;
    isMixing = false;
    // A tween finishing by itself dies after this call; one finished early
    // is killed here (its kill callback then finds no blend).
    Engine::TweenPtr tween = std::move(overrideTween);
    if (tween && tween->IsActive() && !tween->IsComplete()) tween->Kill();
    // The blend moves to a local and the member is emptied before any callback runs, so a callback
    // that starts another blend does not have its state overwritten here.
    Blend blend = std::move(blend_);
    blend_ = Blend{};
    TakeDownBlend(blend);
    std::vector<Engine::AnimationClipPair> applied;
    ApplyOverride(blend.controller.Get(), applied);
    if (withCallback && blend.callback) blend.callback(applied);
}

// Goes from the output back to the player. The playable on input 0 is left alone, since StartBlend
// only connected it and did not create it.
void AnimatorMixer::TakeDownBlend(const Blend& blend) {
    if (!animator) return;
    Engine::AnimationGraph& graph = animator->graph();
    if (graph.IsValid(blend.output)) graph.DestroyOutput(blend.output);
    if (graph.IsValid(blend.mixer)) graph.DestroyPlayable(blend.mixer);
    if (graph.IsValid(blend.player)) graph.DestroyPlayable(blend.player);
}

void AnimatorMixer::StopTween() {
    // The flag is remembered and then cleared before Kill. Otherwise the kill callback would enter
    // FinishBlend and apply the controller that is being dropped.
    bool wasMixing = isMixing;
    isMixing = false;
    Engine::TweenPtr tween = std::move(overrideTween);
    if (tween && tween->IsActive()) tween->Kill();
    if (wasMixing) TakeDownBlend(blend_);
    blend_ = Blend{};
}

void AnimatorMixer::CheckBlendAlive() {
    if (isMixing && (!overrideTween || !overrideTween->IsActive())) FinishBlend(false);
}

}  // namespace Units
