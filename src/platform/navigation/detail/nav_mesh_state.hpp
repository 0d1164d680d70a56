#pragma once
// The built mesh and its query, shared by the builder and the queries.
#include <glm/vec3.hpp>
#include <memory>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine::detail {

struct NavMeshState {
    NavMeshState();
    ~NavMeshState();
    NavMeshState(const NavMeshState&) = delete;
    NavMeshState& operator=(const NavMeshState&) = delete;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    glm::vec3 extents{1.0f, 2.0f, 1.0f};
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    int polygonCount = 0;
};

// The current state, or null when no mesh is built.
NavMeshState* CurrentNavMesh();
void SetCurrentNavMesh(std::unique_ptr<NavMeshState> state);

}  // namespace Engine::detail
