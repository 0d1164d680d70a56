/*
 * Copies out a path's corners, and resets a path to invalid.
 */
#include "platform/navigation/nav_mesh_path.hpp"

#include <algorithm>

namespace Engine {

int NavMeshPath::GetCornersNonAlloc(std::span<glm::vec3> results) const {
    const int count = std::min(cornerCount_, static_cast<int>(results.size()));
    std::copy_n(corners_.begin(), count, results.begin());
    return count;
}

// The buffers keep their contents; only status and count change.
void NavMeshPath::ClearCorners() { SetResult(NavMeshPathStatus::PathInvalid, 0); }

}  // namespace Engine
