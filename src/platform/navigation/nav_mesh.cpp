/*
 * Answers path and nearest-point queries against one current NavMeshState, which the builder
 * installs and Clear drops. A path query turns the area mask into a Detour filter, snaps both ends
 * to polygons, finds a corridor of polygons between them and pulls it straight into corners. The
 * corridor and the corners are written into the caller's NavMeshPath. With no current state,
 * queries return false and the accessors return null or zero.
 */
#include "platform/navigation/nav_mesh.hpp"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <type_traits>

#include "platform/navigation/detail/nav_mesh_state.hpp"
#include "platform/util/static_reset.hpp"

// CalculatePath hands the path's polygon buffer to Detour as an array of dtPolyRef, so a Detour
// configured for 64-bit references must stop the compile here.
static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "NavMeshPath keeps 32-bit polygon references");

namespace Engine {

namespace detail {

NavMeshState::NavMeshState() = default;

// The query goes first because it points at the mesh. Both calls accept null, which is what a
// state holds when its build stopped early or found no polygon.
NavMeshState::~NavMeshState() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

namespace {

std::unique_ptr<NavMeshState>& Current() {
    static std::unique_ptr<NavMeshState> state;
    // The static flag makes the registration happen once, on the first use of the state.
    static const bool registered = StaticReset::Register([] { state.reset(); });
    (void)registered;
    return state;
}

}  // namespace

NavMeshState* CurrentNavMesh() { return Current().get(); }
// The assignment destroys the previous state, so pointers got earlier from DetourMesh or
// DetourQuery dangle after a Clear or a new Build.
void SetCurrentNavMesh(std::unique_ptr<NavMeshState> state) { Current() = std::move(state); }

}  // namespace detail

namespace {

// Only the low 16 bits of the mask count, as Detour's flags are 16 bits wide. AllAreas (-1)
// becomes 0xffff; a mask of 1 matches area 0, while a mask of 2 matches no polygon of the
// builder's meshes.
dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    // Every polygon carries the flag of its area (area 0: flag 1).
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// The polygon nearest to `position` within the query box, and its nearest point.
dtPolyRef Snap(const detail::NavMeshState& state, const dtQueryFilter& filter, const glm::vec3& position,
               glm::vec3& snapped) {
    // Detour reports success with reference 0 when the box holds no matching polygon, so 0 stands
    // for a miss as well as a failure.
    dtPolyRef ref = 0;
    const float extents[3] = {state.extents.x, state.extents.y, state.extents.z};
    if (dtStatusFailed(state.query->findNearestPoly(&position.x, extents, &filter, &ref, &snapped.x))) return 0;
    return ref;
}

}  // namespace

void NavMesh::Clear() { detail::SetCurrentNavMesh(nullptr); }
bool NavMesh::HasMesh() { return detail::CurrentNavMesh() != nullptr; }
int NavMesh::PolygonCount() {
    const detail::NavMeshState* state = detail::CurrentNavMesh();
    return state != nullptr ? state->polygonCount : 0;
}
bool NavMesh::Bounds(glm::vec3& min, glm::vec3& max) {
    const detail::NavMeshState* state = detail::CurrentNavMesh();
    if (state == nullptr) return false;
    min = state->boundsMin;
    max = state->boundsMax;
    return true;
}
const dtNavMesh* NavMesh::DetourMesh() {
    const detail::NavMeshState* state = detail::CurrentNavMesh();
    return state != nullptr ? state->mesh : nullptr;
}
dtNavMeshQuery* NavMesh::DetourQuery() {
    detail::NavMeshState* state = detail::CurrentNavMesh();
    return state != nullptr ? state->query : nullptr;
}
glm::vec3 NavMesh::QueryExtents() {
    const detail::NavMeshState* state = detail::CurrentNavMesh();
    return state != nullptr ? state->extents : glm::vec3(0.0f);
}

bool NavMesh::CalculatePath(const glm::vec3& sourcePosition, const glm::vec3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    // Cleared before the first early return, so a failed query does not leave the corners of an
    // earlier path.
    path.ClearCorners();
    detail::NavMeshState* state = detail::CurrentNavMesh();
    if (state == nullptr) return false;
    const dtQueryFilter filter = MakeFilter(areaMask);
    glm::vec3 start(0.0f);
    glm::vec3 end(0.0f);
    const dtPolyRef startRef = Snap(*state, filter, sourcePosition, start);
    const dtPolyRef endRef = Snap(*state, filter, targetPosition, end);
    if (startRef == 0 || endRef == 0) return false;

    auto& polygons = path.PolygonBuffer();
    int polygonCount = 0;
    const dtStatus found = state->query->findPath(startRef, endRef, &start.x, &end.x, &filter, polygons.data(),
                                                  &polygonCount, NavMeshPath::kMaxPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) return false;
    // The last polygon is compared too, because a corridor cut off by a full buffer can end before
    // endRef: one ending at C for a target on D is partial.
    const bool complete = !dtStatusDetail(found, DT_PARTIAL_RESULT) && polygons[polygonCount - 1] == endRef;
    glm::vec3 pathEnd = end;
    if (!complete) {
        // The reachable point nearest to the target, on the corridor's last polygon.
        if (dtStatusFailed(state->query->closestPointOnPoly(polygons[polygonCount - 1], &end.x, &pathEnd.x, nullptr)))
            return false;
    }
    auto& corners = path.CornerBuffer();
    int cornerCount = 0;
    // The corners are written through a float pointer to the first one, which relies on glm::vec3
    // being three packed floats.
    const dtStatus straight =
        state->query->findStraightPath(&start.x, &pathEnd.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                                       nullptr, &cornerCount, NavMeshPath::kMaxCorners);
    if (dtStatusFailed(straight) || cornerCount == 0) return false;
    path.SetResult(complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial, cornerCount);
    return true;
}

bool NavMesh::SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    detail::NavMeshState* state = detail::CurrentNavMesh();
    // NaN needs its own test, since NaN < 0 is false.
    if (state == nullptr || std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    const dtQueryFilter filter = MakeFilter(areaMask);
    float extents[3];
    if (std::isinf(maxDistance)) {
        // A box around the point that holds the whole mesh.
        for (int axis = 0; axis < 3; ++axis) {
            // The farther of the two bounds on each axis, plus a margin of 1. For x = 3 and bounds
            // from -10 to 10 the reach is 13 and the half size 14, so the box spans -11 to 17.
            const float reach = std::max(std::fabs(sourcePosition[axis] - state->boundsMin[axis]),
                                         std::fabs(sourcePosition[axis] - state->boundsMax[axis]));
            extents[axis] = reach + 1.0f;
        }
    } else {
        extents[0] = extents[1] = extents[2] = maxDistance;
    }
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    if (dtStatusFailed(state->query->findNearestPoly(&sourcePosition.x, extents, &filter, &ref, &nearest.x)) ||
        ref == 0)
        return false;
    const float distance = glm::length(nearest - sourcePosition);
    // The search box has corners farther away than maxDistance: with a distance of 1, a point
    // offset by 0.9 in x and in z is inside the box but about 1.27 away, and is a miss.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

}  // namespace Engine
