/*
 * Passes copies of the authored settings to RoutineUtils and keeps the returned task, replacing
 * the one from an earlier call.
 */
#include "core/visual/bounce_routine_info.hpp"

#include "core/visual/routine_utils.hpp"

namespace Core {

void BounceRoutineInfo::PlayBounceAnimation(Engine::Behaviour& host) {
    bounceRoutine = RoutineUtils::Run(
        host, RoutineUtils::BounceRoutine(bounceTransforms, bounceCurve, bounceDuration, bounceDelay));
}

}  // namespace Core
