/*
 * Turns foot heights into step events by comparing each foot with its state from the frame before.
 */
#include "core/sound/foot_steps_tracker.hpp"

#include "platform/util/destruction_watch.hpp"

namespace Core::Sounds {

void FootStepsTracker::Awake() {
    footPositions.clear();
    for (const Engine::Ref<Engine::Transform>& foot : footTransforms)
        if (foot) footPositions[foot.Get()] = false;
}

void FootStepsTracker::Update() {
    if (!checkOriginTransform) return;
    const float threshold = checkOriginTransform->position().y + yAdditionalCheckOffset;
    for (std::size_t i = 0; i < footTransforms.size(); ++i) {
        const Engine::Transform* foot = footTransforms[i].Get();
        if (foot == nullptr) continue;
        const bool raised = threshold < foot->position().y;
        bool& wasRaised = footPositions[foot];
        const bool stepped = wasRaised && !raised;
        // Stored before the event, so each crossing counts once. With a threshold of 0.1, heights
        // 0.3 then 0.05 give one step, and staying at 0.05 gives none.
        wasRaised = raised;
        if (!stepped) continue;
        Engine::DestructionWatch::Scope scope(watch);
        OnFootStep.Raise();
        // A handler may destroy this tracker, after which footTransforms must not be read.
        if (scope.Destroyed()) return;
    }
}

}  // namespace Core::Sounds
