#pragma once
// NavMesh: the navigation mesh of the active scene, built with Recast from
// the scene's colliders (NavMeshBuildSettings) and queried with Detour.
//
// Rules of the queries:
// - Both ends of a path snap to the nearest polygon within the query box
//   around the point: twice the agent radius across (the radius each way)
//   and the agent height up and down. An end outside it gives an Invalid path
//   without corners.
// - Complete: the search reached the target's polygon. Partial: it could
//   not (another region, or a corridor longer than the path's buffer), and
//   the path ends at the reachable point nearest to the target. Invalid: no
//   mesh, an end off the mesh, or no polygon of the area mask.
// - Areas: the build gives every polygon area 0; a mask holds the areas a
//   query may cross, AllAreas every one.
// - Queries allocate nothing: one query object with a node pool made at the
//   build serves them all (main thread only), and the path keeps its own
//   buffers.
// Without a mesh (none built, or a build that found no walkable collider)
// every path is Invalid and every sample misses.
#include <glm/vec3.hpp>
#include <limits>
#include <string>

#include "platform/navigation/nav_mesh_path.hpp"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class NavMeshBuildSettings;
class Scene;

struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = std::numeric_limits<float>::infinity();
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kQueryNodes = 2048;
    // The build's limits (nav_mesh_build_settings.hpp): cell sizes of at
    // least 1 cm, agents of at most 100 m, and a heightfield of at most
    // 2048 x 2048 cells (4,194,304: a floor 409.6 m across at 0.2 m cells),
    // at most 65,535 along either side.
    static constexpr float kMinCellSize = 0.01f;
    static constexpr float kMaxAgentSize = 100.0f;
    static constexpr double kMaxHeightfieldCells = 2048.0 * 2048.0;
    static constexpr double kMaxHeightfieldSide = 65535.0;

    // Builds again from the active scene now, with the first
    // NavMeshBuildSettings found in it (depth first over its roots). A scene
    // without settings, or whose settings cannot build, leaves no mesh.
    // Returns whether a mesh with polygons was built.
    static bool Rebuild();
    // Builds from the given settings over the colliders of the settings'
    // scene (a level made in a scene that is still loading builds over its
    // own scene).
    static bool Build(const NavMeshBuildSettings& settings);
    static void Clear();
    static bool HasMesh();
    static int PolygonCount();
    // The box of the geometry the mesh was built over; false without a mesh.
    static bool Bounds(glm::vec3& min, glm::vec3& max);

    // The path from `sourcePosition` to `targetPosition` over the areas of
    // `areaMask` into `path` (see the rules above); true when the path is
    // not Invalid.
    static bool CalculatePath(const glm::vec3& sourcePosition, const glm::vec3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // The mesh point nearest to `sourcePosition` within `maxDistance`; an
    // infinite distance searches the whole mesh. A miss leaves `hit` with
    // hit false and the distance infinite.
    static bool SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);

    // Engine and benchmark use: the Detour mesh and query, or null.
    static const dtNavMesh* DetourMesh();
    static dtNavMeshQuery* DetourQuery();
    // The half sizes of the query box.
    static glm::vec3 QueryExtents();
};

}  // namespace Engine
