/*
 * Registers the point's transform by name while it is enabled.
 */
#include "base/remote_transform_point.hpp"

#include "base/model/base_transform_points.hpp"

namespace Base {

void RemoteTransformPoint::OnEnable() {
    registeredName_ = pointName;
    registered_ = true;
    BaseTransformPoints::Register(registeredName_, transform());
}

void RemoteTransformPoint::OnDisable() {
    // Without a registration there is no name to withdraw; clearing the flag makes a repeated call
    // harmless.
    if (!registered_) return;
    registered_ = false;
    BaseTransformPoints::Unregister(registeredName_, transform());
}

}  // namespace Base
