/*
 * Applies one factor to a set of renderers through a list of material animators, either at once or
 * step by step from a tween. Both ways go through SetFactor, which initialises on demand, rebuilds
 * the plan if PlanHolds rejects it and hands each animator its own slice of plannedTargets_.
 * Changes to the renderers or the animators only clear hasPlan_, so the rebuild waits for the next
 * SetFactor. The plan holds raw pointers, which are read only after the destruction count has
 * shown that no object died since it was made.
 */
#include "behaviour/unit_ui/material_animation_sequence.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "core/logging/custom_debug.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/value_tween.hpp"

namespace Behaviour {

MaterialAnimationSequence::MaterialAnimationSequence(std::vector<RendererAnimateInfo> rendererInfos,
                                                     std::vector<std::shared_ptr<MaterialAnimator>> animators,
                                                     UI::TweenAnimationInfo tweenAnimationInfo)
    : defaultMaterialAnimators(std::move(animators)),
      rendererAnimateInfos(std::move(rendererInfos)),
      animateAnimationInfo(std::move(tweenAnimationInfo)) {}

// A copy is a new, uninitialised sequence of the same settings: the
// working state belongs to the sequence that made it.
MaterialAnimationSequence::MaterialAnimationSequence(const MaterialAnimationSequence& other)
    : defaultMaterialAnimators(other.defaultMaterialAnimators),
      rendererAnimateInfos(other.rendererAnimateInfos),
      animateAnimationInfo(other.animateAnimationInfo) {}

MaterialAnimationSequence& MaterialAnimationSequence::operator=(const MaterialAnimationSequence& other) {
    if (this == &other) return *this;
    // Must run before the lists are replaced: it de-initialises the old animators through
    // defaultMaterialAnimators and empties materialAnimators, whose raw pointers the old list
    // keeps alive.
    DeInitialize();
    defaultMaterialAnimators = other.defaultMaterialAnimators;
    rendererAnimateInfos = other.rendererAnimateInfos;
    animateAnimationInfo = other.animateAnimationInfo;
    return *this;
}

// The tween's setter and completion call capture this, so the tween must not outlive the sequence.
MaterialAnimationSequence::~MaterialAnimationSequence() { KillTween(); }

void MaterialAnimationSequence::KillTween() {
    if (animateTween) animateTween->Kill(false);
    animateTween.reset();
}

bool MaterialAnimationSequence::IsPlaying() const { return animateTween && animateTween->IsActive(); }

// Builds the working lists from the settings. Renderers set or added earlier stay in front, and
// the template's are appended behind them.
void MaterialAnimationSequence::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    for (const std::shared_ptr<MaterialAnimator>& animator : defaultMaterialAnimators)
        if (animator) materialAnimators.push_back(animator.get());
    // Runs backwards so that an erase does not shift the entries still to be visited. The
    // template's renderers therefore join in reverse: entries A, B, C give C, B, A, and the
    // animators, whose start value comes from the last renderer that offers one, look to A first.
    for (std::size_t i = rendererAnimateInfos.size(); i-- > 0;) {
        Engine::Renderer* renderer = rendererAnimateInfos[i].renderer.Get();
        if (renderer == nullptr) {
            rendererAnimateInfos.erase(rendererAnimateInfos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A renderer that is listed twice, or was already given by SetRenderers, joins once, so
        // its materials are not collected twice.
        if (std::none_of(renderers.begin(), renderers.end(),
                         [&](const Engine::Ref<Engine::Renderer>& r) { return r.Get() == renderer; }))
            renderers.emplace_back(renderer);
    }
    // Runs only when the set is complete, because the animators read their start values from it
    // here.
    for (MaterialAnimator* animator : materialAnimators) animator->Initialize(renderers);
    hasPlan_ = false;
}

// Does nothing before an Initialize, so renderers given by SetRenderers survive a call made too
// early. Afterwards the set is empty, and the next Initialize refills it from the template alone.
void MaterialAnimationSequence::DeInitialize() {
    if (!isInitialized) return;
    materialAnimators.clear();
    renderers.clear();
    for (const std::shared_ptr<MaterialAnimator>& animator : defaultMaterialAnimators)
        if (animator) animator->DeInitialize();
    isInitialized = false;
    hasPlan_ = false;
    KillTween();
}

// Keeps the given order and drops null references, renderers without material slots and
// duplicates. The order matters: the first live renderer becomes the object a tween is linked to.
void MaterialAnimationSequence::SetRenderers(const std::vector<Engine::Ref<Engine::Renderer>>& given) {
    hasPlan_ = false;
    renderers.clear();
    for (const Engine::Ref<Engine::Renderer>& ref : given) {
        Engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr || renderer->sharedMaterials.empty()) continue;
        if (std::none_of(renderers.begin(), renderers.end(),
                         [&](const Engine::Ref<Engine::Renderer>& r) { return r.Get() == renderer; }))
            renderers.emplace_back(renderer);
    }
}

// Before Initialize the list of working animators is empty, so the renderer just joins the set and
// is read with the others later. Afterwards each animator is told, but none is initialised again.
void MaterialAnimationSequence::AddRenderer(Engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    if (std::any_of(renderers.begin(), renderers.end(),
                    [&](const Engine::Ref<Engine::Renderer>& r) { return r.Get() == renderer; }))
        return;
    renderers.emplace_back(renderer);
    hasPlan_ = false;
    for (MaterialAnimator* animator : materialAnimators) animator->AddRenderer(renderer);
}

// The factor is passed on as it is; the animators clamp it when they write.
void MaterialAnimationSequence::SetFactor(float factor) {
    Initialize();
    factor_ = factor;
    if (!PlanHolds()) MakePlan();
    for (const PlannedAnimator& planned : plannedAnimators_)
        planned.animator->WriteTargets(
            std::span<Engine::Material* const>(plannedTargets_.data() + planned.firstTarget, planned.targetCount),
            factor);
}

// The order of the checks matters. The destruction count comes first because the loops below
// dereference the planned renderers, and the slot count comes before the slots because it bounds
// the index into them.
bool MaterialAnimationSequence::PlanHolds() const {
    // With no destruction since the plan, every planned renderer is alive.
    if (!hasPlan_ || plannedAtDestruction_ != Engine::Object::DestructionCount()) return false;
    for (const PlannedRenderer& planned : plannedRenderers_) {
        const std::vector<Engine::Ref<Engine::Material>>& slots = planned.renderer->sharedMaterials;
        if (slots.size() != planned.slotCount) return false;
        for (std::uint32_t i = 0; i < planned.slotCount; ++i) {
            Engine::Material* own = plannedSlots_[planned.firstSlot + i];
            // A planned copy is the renderer's own, alive while the renderer
            // is: the same address is the same material. An empty slot must
            // still read empty.
            if (own != nullptr ? slots[i].RawPointer() != own : slots[i].Get() != nullptr) return false;
        }
    }
    for (const PlannedAnimator& planned : plannedAnimators_)
        if (planned.animator->TargetsRevision() != planned.revision) return false;
    return true;
}

// Renderers and slots are stored as offsets, not pointers, because the vectors may reallocate
// while they grow. Two renderers with 2 and 3 slots get firstSlot 0 and 2 in a plannedSlots_ of 5
// entries.
void MaterialAnimationSequence::MakePlan() {
    plannedRenderers_.clear();
    plannedSlots_.clear();
    plannedAnimators_.clear();
    plannedTargets_.clear();
    for (const Engine::Ref<Engine::Renderer>& ref : renderers) {
        Engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        renderer->materials(instances_);
        plannedRenderers_.push_back(PlannedRenderer{renderer, static_cast<std::uint32_t>(plannedSlots_.size()),
                                                    static_cast<std::uint32_t>(instances_.size())});
        // Empty slots are kept as null, so that an index within a renderer's range is still its
        // slot number. The colour animators match recorded materials by that number.
        plannedSlots_.insert(plannedSlots_.end(), instances_.begin(), instances_.end());
    }
    // Starts only after all slots are in place: the spans passed below point into plannedSlots_,
    // which must not grow any more. If the first animator collects 5 targets and the second 2,
    // their ranges are [0, 5) and [5, 7).
    for (MaterialAnimator* animator : materialAnimators) {
        const auto first = static_cast<std::uint32_t>(plannedTargets_.size());
        for (const PlannedRenderer& planned : plannedRenderers_)
            animator->CollectTargets(
                planned.renderer,
                std::span<Engine::Material* const>(plannedSlots_.data() + planned.firstSlot, planned.slotCount),
                plannedTargets_);
        plannedAnimators_.push_back(
            PlannedAnimator{animator, 0, first, static_cast<std::uint32_t>(plannedTargets_.size()) - first});
    }
    // Read after every collection: a collection may move an animator's
    // revision on (its first look at a renderer).
    for (PlannedAnimator& planned : plannedAnimators_) planned.revision = planned.animator->TargetsRevision();
    plannedAtDestruction_ = Engine::Object::DestructionCount();
    hasPlan_ = true;
}

// Shared end of immediate and tweened runs. An inverse run leaves the marked renderers switched
// on.
void MaterialAnimationSequence::Finish(bool isInverse, const Callback& callback) {
    // The callback may start another run of this sequence; the marked
    // renderers are switched off after it, as the run asked.
    std::vector<Engine::Ref<Engine::Renderer>> toDisable;
    if (!isInverse)
        for (const RendererAnimateInfo& info : rendererAnimateInfos)
            if (info.isDisableRenderer && info.renderer) toDisable.push_back(info.renderer);
    if (callback) callback();
    // Each reference is resolved again here, since the callback may have destroyed a renderer. The
    // list is local, so a callback that changes rendererAnimateInfos does not affect it.
    for (const Engine::Ref<Engine::Renderer>& renderer : toDisable)
        if (Engine::Renderer* r = renderer.Get()) r->SetEnabled(false);
}

// Initialize comes first because it drops template entries without a renderer and fills the set
// from which the link is chosen.
void MaterialAnimationSequence::StartAnimation(bool isInverse, bool isImmediate, Callback callback) {
    Initialize();
    KillTween();
    // An earlier forward run may have switched marked renderers off; they have to be visible again
    // for this one.
    for (const RendererAnimateInfo& info : rendererAnimateInfos)
        if (Engine::Renderer* renderer = info.renderer.Get()) renderer->SetEnabled(true);
    Engine::GameObject* link = nullptr;
    for (const Engine::Ref<Engine::Renderer>& ref : renderers)
        if (Engine::Renderer* renderer = ref.Get()) {
            link = renderer->gameObject();
            break;
        }
    if (!isImmediate && link == nullptr) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogWarning(
            "MaterialAnimationSequence: no renderer to run the animation on; it ends at once");
        isImmediate = true;
    }
    if (isImmediate) {
        // Writes the value a tweened run would end on: 0 for an inverse run, 1 for a forward one.
        SetFactor(isInverse ? 0.0f : 1.0f);
        Finish(isInverse, callback);
        return;
    }
    // Called in place by the tween's steps, not through a std::function.
    auto set = [this](const float& value) { SetFactor(value); };
    // There is no getter to read a start from; ChangeValues below gives both ends of the range.
    // The range stays 0 to 1 in either direction, and SetInverted alone turns it round.
    auto tween = std::make_shared<Engine::ValueTween<float>>(nullptr, set, 1.0f, animateAnimationInfo.Duration(),
                                                             std::in_place_type<decltype(set)>);
    tween->ChangeValues(0.0f, 1.0f);
    tween->SetInverted(isInverse);
    Engine::Tweens::Add(tween);
    animateAnimationInfo.Setup(tween, link);
    tween->OnComplete([this, isInverse, callback = std::move(callback)] {
        // Cleared before Finish, so that the callback sees IsPlaying as false and may start a new
        // run. Clearing it afterwards would drop the tween of that new run.
        animateTween.reset();
        Finish(isInverse, callback);
    });
    animateTween = tween;
}

}  // namespace Behaviour
