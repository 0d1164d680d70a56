/*
 * Converts the authored angles once, on waking, so later changes to eulerAngles do not reach the
 * rotation applied each late update.
 */
#include "core/geometry/keep_world_rotation.hpp"

#include "platform/object/transform.hpp"

namespace Core {

void KeepWorldRotation::Awake() { rotation_ = Engine::EulerToQuaternion(eulerAngles); }

void KeepWorldRotation::LateUpdate() { transform()->SetRotation(rotation_); }

}  // namespace Core
