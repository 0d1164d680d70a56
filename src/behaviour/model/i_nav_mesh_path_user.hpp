#pragma once
// INavMeshPathUser: anything that the navigation path calculator steers:
// it says where it is and where it wants to go, and receives the point to
// head for (nav_mesh_path_calculator.hpp).
#include <glm/vec3.hpp>

namespace Behaviour {

class INavMeshPathUser {
public:
    virtual ~INavMeshPathUser() = default;
    // The point to head for now.
    virtual void SetNextSamplePosition(const glm::vec3& position) = 0;
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 NavMeshTarget() const = 0;
    // Whether UpdateTime replaces the calculator's recalculation period.
    virtual bool IsRewriteUpdateTime() const = 0;
    virtual float UpdateTime() const = 0;
    // Snap Position onto the mesh before calculating.
    virtual bool ShouldSampleSourcePositionOnNavMesh() const = 0;
};

}  // namespace Behaviour
