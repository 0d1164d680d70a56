#pragma once
// AnimationClipUpdater: a per-frame watcher of one animator state of a
// layer, run by its animation state (animation_state.hpp). It reports the
// state's normalized time while the state plays, and completes once when
// that time first reaches endNormalizedTime (never for a value of 0 or
// below).
//
// A completion updater (completesWhenLeft) also completes when its state
// played and then neither the layer's current nor its next state is that
// state any more: the animator left it by a transition of its own before
// the end time, and waiting for the end time would keep the unit's state
// forever.
#include <functional>

namespace Units {

struct AnimationClipUpdater {
    static constexpr float NORMALIZED_TIME_FOR_COMPLETE_ANIMATION = 0.9f;

    int animationHash = 0;
    float endNormalizedTime = 0;
    std::function<void()> onAnimationCompleted;
    std::function<void(float)> onAnimationUpdated;
    bool IsAnimationEnded = false;
    bool completesWhenLeft = false;
    bool wasPlayed = false;  // seen as the layer's current or next state
};

}  // namespace Units
