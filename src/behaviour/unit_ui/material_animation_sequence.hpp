#pragma once
// MaterialAnimationSequence: a set of renderers, a list of material
// animators and one tween that drives a factor from 0 to 1 (or back)
// through every animator on every renderer. Its owner holds it (in a
// template, or built in code) and initialises it when it is made.
//
// Initialize (once until DeInitialize): the working animators are the
// defaults; the template's renderers join the set (entries without a
// renderer are dropped), then every animator learns the set.
// DeInitialize empties both, de-initialises the animators and kills a
// running tween without its callback. SetRenderers replaces the set by the
// given renderers that have materials (before an Initialize; the animators
// are not told). AddRenderer adds a new renderer and tells every animator.
// SetFactor sets the factor on every renderer through every animator.
//
// StartAnimation(isInverse, isImmediate, callback): kills a running run
// (its callback never runs), switches the template's renderers on, and
// then either sets the factor at once (0 inverse, 1 forwards) or tweens it
// over the whole range and the full duration of animateAnimationInfo,
// inverted when asked, linked to the first renderer's object. Its end runs
// the callback, then, after a forward run, switches off the template's
// renderers marked isDisableRenderer. A tweened run without any renderer
// has nothing to link to: it ends at once, as an immediate run, with one
// warning.
//
// A step finds its writes in a plan, the targets every animator collected
// from every renderer's own copies (MaterialAnimator::CollectTargets), made
// again before a step when the plan no longer holds: the sequence's
// renderers or animators changed, some object was destroyed since
// (Engine::Object::DestructionCount), a renderer's material slots no longer
// hold the copies planned, or an animator's targets revision moved on. So
// every step writes what a fresh look at each renderer would write, and a
// steady step checks a few pointers and runs each animator's writes.
//
// A running tween's steps allocate nothing.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "behaviour/model/material_animator_infos.hpp"
#include "behaviour/unit_ui/material_animators.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Engine {
class Renderer;
}

namespace Behaviour {

class MaterialAnimationSequence {
public:
    using Callback = std::function<void()>;
    using Renderers = MaterialAnimator::Renderers;

    std::vector<std::shared_ptr<MaterialAnimator>> defaultMaterialAnimators;
    std::vector<RendererAnimateInfo> rendererAnimateInfos;
    UI::TweenAnimationInfo animateAnimationInfo;

    MaterialAnimationSequence() = default;
    MaterialAnimationSequence(std::vector<RendererAnimateInfo> rendererInfos,
                              std::vector<std::shared_ptr<MaterialAnimator>> animators,
                              UI::TweenAnimationInfo tweenAnimationInfo);
    MaterialAnimationSequence(const MaterialAnimationSequence& other);
    MaterialAnimationSequence& operator=(const MaterialAnimationSequence& other);
    ~MaterialAnimationSequence();

    void Initialize();
    void DeInitialize();
    void SetRenderers(const std::vector<Engine::Ref<Engine::Renderer>>& renderers);
    void AddRenderer(Engine::Renderer* renderer);
    void SetFactor(float factor);
    void StartAnimation(bool isInverse, bool isImmediate, Callback callback);

    bool IsInitialized() const { return isInitialized; }
    bool IsPlaying() const;
    const Renderers& CurrentRenderers() const { return renderers; }

    BOOST_DESCRIBE_CLASS(MaterialAnimationSequence, (),
                         (defaultMaterialAnimators, rendererAnimateInfos, animateAnimationInfo), (), ())

private:
    void Finish(bool isInverse, const Callback& callback);
    void KillTween();
    // Whether the plan still gives what a fresh look would.
    bool PlanHolds() const;
    void MakePlan();

    // A renderer of the plan: its slots' materials as planned lie at
    // [firstSlot, firstSlot + slotCount) of plannedSlots_.
    struct PlannedRenderer {
        Engine::Renderer* renderer;
        std::uint32_t firstSlot;
        std::uint32_t slotCount;
    };
    // An animator of the plan, its targets revision when it collected them
    // and its targets, [firstTarget, firstTarget + targetCount) of
    // plannedTargets_.
    struct PlannedAnimator {
        MaterialAnimator* animator;
        std::uint64_t revision;
        std::uint32_t firstTarget;
        std::uint32_t targetCount;
    };

    std::vector<MaterialAnimator*> materialAnimators;
    Renderers renderers;
    // One renderer's copies at a time, kept so that a plan allocates
    // nothing once the lists have grown.
    std::vector<Engine::Material*> instances_;
    std::vector<PlannedRenderer> plannedRenderers_;
    // Each planned renderer's copies, one per slot (null for an empty one).
    std::vector<Engine::Material*> plannedSlots_;
    std::vector<PlannedAnimator> plannedAnimators_;
    std::vector<Engine::Material*> plannedTargets_;
    std::uint64_t plannedAtDestruction_ = 0;
    bool hasPlan_ = false;
    bool isInitialized = false;
    Engine::TweenPtr animateTween;
    float factor_ = 0.0f;
};

}  // namespace Behaviour
