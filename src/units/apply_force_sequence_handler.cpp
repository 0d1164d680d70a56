/*
 * Plays a list of force steps on one rigidbody, one step at a time. StartNextForce turns the step
 * at currentForceIndex_ into handlers, FixedUpdate runs them down and calls StartNextForce again
 * once the list is empty, and isCompleted_ then stops all further work.
 */
#include "units/apply_force_sequence_handler.hpp"

#include <algorithm>

namespace Units {

ApplyForceSequenceHandler::ApplyForceSequenceHandler(std::vector<ForceInfoList> forceSteps,
                                                     Engine::Rigidbody* rigidbody, SideType sideType,
                                                     float forceMultiplier, float massMultiplier,
                                                     const glm::vec3& direction,
                                                     const glm::vec3& additionalForwardForce)
    : rigidbody_(rigidbody),
      forceHandlers_(std::move(forceSteps)),
      direction_(direction),
      forceMultiplier_(forceMultiplier),
      massMultiplier_(massMultiplier),
      additionalForwardForce_(additionalForwardForce),
      sideType_(sideType) {
    // Steps with 2, 5 and 3 forces reserve room for 5, so push_back never has to grow the list.
    std::size_t widest = 0;
    for (const ForceInfoList& step : forceHandlers_) widest = std::max(widest, step.forceInfos.size());
    currentForceHandlers_.reserve(widest);
    // The index starts at -1, so this call opens step 0; with no steps at all the sequence is
    // completed at once.
    StartNextForce();
}

void ApplyForceSequenceHandler::StartNextForce() {
    ++currentForceIndex_;
    if (currentForceIndex_ >= static_cast<int>(forceHandlers_.size())) {
        isCompleted_ = true;
        return;
    }
    currentForceHandlers_.clear();
    const ForceInfoList& step = forceHandlers_[static_cast<std::size_t>(currentForceIndex_)];
    for (const ForceInfo& info : step.forceInfos) {
        std::optional<AnyForceHandler> handler =
            info.GetForceHandler(rigidbody_.Get(), sideType_, step.delayToApply, direction_, forceMultiplier_,
                                 massMultiplier_, additionalForwardForce_);
        // A force that yields no handler is left out. A step left with none takes one FixedUpdate
        // to pass.
        if (handler) currentForceHandlers_.push_back(std::move(*handler));
    }
}

void ApplyForceSequenceHandler::FixedUpdate(float deltaTime) {
    if (isCompleted_) return;
    // Counting down lets erase shift only handlers that were already updated, so none is skipped
    // or updated twice.
    for (std::size_t i = currentForceHandlers_.size(); i-- > 0;) {
        ForceHandler& handler = AsHandler(currentForceHandlers_[i]);
        handler.Update(deltaTime);
        if (handler.IsCompleted())
            currentForceHandlers_.erase(currentForceHandlers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (currentForceHandlers_.empty()) StartNextForce();
}

}  // namespace Units
