// NavMesh::Build and Rebuild: the scene's walkable colliders as triangles,
// voxelized by Recast into one tile, then made a Detour mesh.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/navigation/detail/nav_mesh_state.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/navigation/nav_mesh_build_settings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/scene.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/world_limits.hpp"

namespace Engine {

namespace {

// The triangles of all colliders in world space, in the flat arrays Recast reads. AddCollider's
// helpers append to it, so each one notes the vertex count first and offsets its own indices by
// it.
struct Geometry {
    std::vector<float> vertices;  // x, y, z per vertex
    // Three vertex numbers per triangle, counted in vertices and not in floats.
    std::vector<int> triangles;

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    void AddVertex(const glm::vec3& v) {
        vertices.push_back(v.x);
        vertices.push_back(v.y);
        vertices.push_back(v.z);
    }
    // A triangle faces where (b - a) x (c - a) points; Recast walks on the
    // faces that point up.
    void AddTriangle(int a, int b, int c) {
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    }
};

glm::vec3 ToWorld(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

void AddBox(Geometry& g, const glm::mat4& m, const glm::vec3& center, const glm::vec3& size) {
    const int base = g.VertexCount();
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on each axis: bit 0 is +x, bit 1 is +y, bit 2 is +z.
        // Corner 5 is therefore (+x, -y, +z), and the face table below relies on this numbering.
        const glm::vec3 corner((i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f);
        g.AddVertex(ToWorld(m, center + corner * size));
    }
    // Two triangles for each of the six faces, wound to face outward. The top is 2, 6, 7 and 2, 7,
    // 3: from corner 2 the edges run along +z and then toward +x +z, and their cross product
    // points to +y. Reversing the order would make the top of a floor unwalkable.
    static constexpr std::array<int, 36> kFaces = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                                                   1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    for (std::size_t i = 0; i < kFaces.size(); i += 3)
        g.AddTriangle(base + kFaces[i], base + kFaces[i + 1], base + kFaces[i + 2]);
}

// An eight-sided prism about the local axis `axis` that holds the round
// shape: radius `radius` across, `length` long.
void AddPrism(Geometry& g, const glm::mat4& m, const glm::vec3& center, int axis, float radius, float length) {
    constexpr int kSides = 8;
    const int base = g.VertexCount();
    // The corners are pushed out until the flat sides touch the circle: a radius of 0.5 gives
    // about 0.541. With corners on the circle itself, the sides would cut into the round shape.
    const float outer = radius / std::cos(3.14159265f / kSides);
    // Taking the next two axes in cyclic order keeps u, w and the axis right-handed, so the same
    // windings face outward for all three directions. For axis 1 (y), u is z and w is x.
    const int u = (axis + 1) % 3;
    const int w = (axis + 2) % 3;
    for (int end = 0; end < 2; ++end) {
        for (int i = 0; i < kSides; ++i) {
            const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kSides;
            glm::vec3 p = center;
            p[axis] += (end == 0 ? -0.5f : 0.5f) * length;
            p[u] += outer * std::cos(angle);
            p[w] += outer * std::sin(angle);
            g.AddVertex(ToWorld(m, p));
        }
    }
    // Each side is a quad of two triangles between the ring at the low end and the ring kSides
    // vertices later at the high end.
    for (int i = 0; i < kSides; ++i) {
        const int next = (i + 1) % kSides;
        g.AddTriangle(base + i, base + next, base + kSides + next);
        g.AddTriangle(base + i, base + kSides + next, base + kSides + i);
    }
    // Each end is a fan of six triangles from its ring's first vertex. The low end is wound the
    // other way round, so that the two ends face away from each other.
    for (int i = 1; i + 1 < kSides; ++i) {
        g.AddTriangle(base, base + i + 1, base + i);
        g.AddTriangle(base + kSides, base + kSides + i, base + kSides + i + 1);
    }
}

void AddMesh(Geometry& g, const glm::mat4& m, const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    const int base = g.VertexCount();
    // Vertices that no triangle uses are added as well, so they too count in the world check and
    // in the bounds of the build.
    for (const glm::vec3& v : vertices) g.AddVertex(ToWorld(m, v));
    const int count = static_cast<int>(vertices.size());
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        // A triangle with an index outside the mesh is dropped by itself. Once base is added, such
        // an index could point at another collider's vertices or past the end of the array.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        g.AddTriangle(base + a, base + b, base + c);
    }
}

// The collider takes part in the build: in the world, solid, and not moved
// by a dynamic rigidbody (the nearest enabled one on its object or above).
bool IsStaticSolid(const Collider& collider) {
    if (!collider.isActiveAndEnabled() || collider.isTrigger) return false;
    for (const GameObject* go = collider.gameObject(); go != nullptr;) {
        // The first enabled body on the way up decides, and the search stops there: a collider on
        // a kinematic body counts as static even under a dynamic parent. A disabled body is passed
        // over.
        if (const Rigidbody* body = go->GetComponent<Rigidbody>(); body != nullptr && body->enabled())
            return body->isKinematic;
        const Transform* parent = go->transform()->parent();
        go = parent != nullptr ? parent->gameObject() : nullptr;
    }
    return true;
}

void AddCollider(Geometry& g, const Collider& collider) {
    const glm::mat4& m = collider.transform()->localToWorldMatrix();
    switch (collider.shape()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            AddBox(g, m, box.center, box.size);
            break;
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(collider);
            // A sphere becomes an upright prism as tall as its diameter, with a flat top: a radius
            // of 0.5 gives one 1 unit high, before the object's scale.
            AddPrism(g, m, sphere.center, 1, sphere.radius, 2.0f * sphere.radius);
            break;
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            // A direction other than 0, 1 or 2 is taken as 1, the local y axis.
            const int axis = capsule.direction >= 0 && capsule.direction < 3 ? capsule.direction : 1;
            // A capsule is at least as long as its diameter: radius 0.5 with height 0.6 gives a
            // length of 1. The rounded ends become flat.
            AddPrism(g, m, capsule.center, axis, capsule.radius, std::max(capsule.height, 2.0f * capsule.radius));
            break;
        }
        case ColliderShape::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(collider);
            // A set sharedMesh takes precedence over the collider's own lists. If it is set but
            // resolves to null, the collider adds nothing and the own lists are not used instead.
            if (mesh.sharedMesh.IsSet()) {
                if (const Mesh* shared = mesh.sharedMesh.Get()) AddMesh(g, m, shared->vertices, shared->triangles());
            } else {
                AddMesh(g, m, mesh.vertices, mesh.triangles);
            }
            break;
        }
    }
}

// The object's path from its root ("Level/Geometry/Floor"), for errors.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// Adds the collider's geometry unless a corner is not finite or lies
// outside the world: then nothing of it, with one error.
void AddColliderInWorld(Geometry& g, const Collider& collider, const std::string& owner) {
    // The sizes before the collider are kept so that its whole contribution can be taken back.
    const std::size_t vertices = g.vertices.size();
    const std::size_t triangles = g.triangles.size();
    AddCollider(g, collider);
    for (std::size_t i = vertices; i + 2 < g.vertices.size(); i += 3) {
        if (WorldLimits::IsInWorld({g.vertices[i], g.vertices[i + 1], g.vertices[i + 2]})) continue;
        // Both lists shrink together; triangles left behind would refer to vertices that are gone
        // or to those of the next collider.
        g.vertices.resize(vertices);
        g.triangles.resize(triangles);
        Log::Error("NavMesh: the collider " + Log::Printable(PathOf(*collider.gameObject())) + " of " + owner +
                   " has geometry that is not finite or lies more than " +
                   std::to_string(static_cast<int>(WorldLimits::kMaxCoordinate)) +
                   " m from the origin; the navigation mesh is built without it");
        return;
    }
}

// Depth first, without recursion: a level nests as deep as its content.
void Collect(Geometry& g, const GameObject& root, const LayerMask& layers, const std::string& owner) {
    std::vector<const GameObject*> open{&root};
    while (!open.empty()) {
        const GameObject& object = *open.back();
        open.pop_back();
        // An inactive object ends its branch, as its children are not pushed.
        if (!object.activeInHierarchy()) continue;
        // The layer decides only about the object's own colliders; its children are visited
        // whatever its layer is.
        if (layers.Contains(object.layer())) {
            for (const auto& component : object.Components()) {
                const auto* collider = dynamic_cast<const Collider*>(component.get());
                if (collider != nullptr && IsStaticSolid(*collider)) AddColliderInWorld(g, *collider, owner);
            }
        }
        const Transform* transform = object.transform();
        // Children are pushed last to first, so the stack hands them out in their own order.
        for (int i = transform->childCount() - 1; i >= 0; --i) open.push_back(transform->GetChild(i)->gameObject());
    }
}

const NavMeshBuildSettings* FindSettings(const GameObject& object) {
    if (const auto* settings = object.GetComponentInChildren<NavMeshBuildSettings>()) return settings;
    return nullptr;
}

// Owns Recast's intermediate results for one run, so that each early return of RunRecast frees
// what was allocated so far. The pointers start as null, which the free functions accept.
struct RecastBuffers {
    ~RecastBuffers() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polyMesh);
        rcFreePolyMeshDetail(detail);
    }
    rcHeightfield* heightfield = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polyMesh = nullptr;
    rcPolyMeshDetail* detail = nullptr;
};

// Recast's steps over the triangles; a mesh state on success, else null
// with `failure` naming the step.
std::unique_ptr<detail::NavMeshState> RunRecast(const NavMeshBuildSettings& s, Geometry& g, std::string& failure) {
    // False turns off the context's logging and timers, so a failed step is told only through the
    // failure text.
    rcContext context(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants these sizes in whole voxels, rounded so that the agent is not underestimated:
    // height and radius up, climb down. With height 2, climb 0.4, radius 0.5 and cells of 0.3 both
    // ways, they become 7, 1 and 2. A negative climb counts as 0.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(std::max(0.0f, s.agentClimb) / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // At most 12 world units per border edge, expressed in cells: 120 at a cell size of 0.1.
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells, so their real size follows cellSize. At 0.1 m, the
    // minimum of 64 cells is 0.64 square metres and the merge limit of 400 cells is 4.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Six is the most vertices per polygon that Detour accepts; dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    // Unlike the voxel counts above, the two detail values are in world units: 0.6 and 0.1 with
    // the default cell sizes.
    cfg.detailSampleDist = 6.0f * s.cellSize;
    cfg.detailSampleMaxError = 1.0f * s.cellHeight;
    rcCalcBounds(g.vertices.data(), g.VertexCount(), cfg.bmin, cfg.bmax);
    // The heightfield's cells, counted before Recast sizes anything.
    const double width = std::floor((static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs + 0.5);
    // Rounded as rcCalcGridSize does, but kept in double so that a huge extent cannot overflow an
    // int before the check. A floor of 300 m by 300 m at 0.1 m cells needs 3000 x 3000, or
    // 9,000,000 cells, and is refused.
    const double height = std::floor((static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs + 0.5);
    // The sides have a limit of their own because a narrow strip can pass the cell count: 70,000 x
    // 10 is only 700,000 cells, yet Recast's polygon mesh stores cell coordinates in 16 bits.
    if (width * height > NavMesh::kMaxHeightfieldCells || width > NavMesh::kMaxHeightfieldSide ||
        height > NavMesh::kMaxHeightfieldSide) {
        char cells[64];
        std::snprintf(cells, sizeof cells, "%.0f x %.0f", width, height);
        failure = std::string("the heightfield: its geometry needs ") + cells + " cells, more than the " +
                  std::to_string(static_cast<long long>(NavMesh::kMaxHeightfieldCells)) + " (and " +
                  std::to_string(static_cast<long long>(NavMesh::kMaxHeightfieldSide)) + " along a side) a build takes";
        return nullptr;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastBuffers b;
    b.heightfield = rcAllocHeightfield();
    if (b.heightfield == nullptr ||
        !rcCreateHeightfield(&context, *b.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        failure = "the heightfield";
        return nullptr;
    }
    // Zero is Recast's unwalkable area. The marking step below only writes the triangles that are
    // flat enough, so the others must already hold 0.
    std::vector<unsigned char> areas(static_cast<std::size_t>(g.TriangleCount()), 0);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, g.vertices.data(), g.VertexCount(), g.triangles.data(),
                            g.TriangleCount(), areas.data());
    if (!rcRasterizeTriangles(&context, g.vertices.data(), g.VertexCount(), g.triangles.data(), areas.data(),
                              g.TriangleCount(), *b.heightfield, cfg.walkableClimb)) {
        failure = "rasterizing";
        return nullptr;
    }
    // The filters must run before the compact heightfield is built, since that keeps only spans
    // still marked walkable. The first accepts low obstacles within the climb, such as kerbs; the
    // other two remove ledges and places without enough headroom.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *b.heightfield);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *b.heightfield);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *b.heightfield);
    b.compact = rcAllocCompactHeightfield();
    // The chain stops at the first step that fails, and each step works on the result of the one
    // before. Erosion comes before the regions so that they already keep the agent's radius from
    // walls and edges, and the regions are grown from the distance field. The border size is 0
    // because the mesh is a single tile.
    if (b.compact == nullptr ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *b.heightfield, *b.compact) ||
        !rcErodeWalkableArea(&context, cfg.walkableRadius, *b.compact) || !rcBuildDistanceField(&context, *b.compact) ||
        !rcBuildRegions(&context, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        failure = "the regions";
        return nullptr;
    }
    b.contours = rcAllocContourSet();
    if (b.contours == nullptr ||
        !rcBuildContours(&context, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours)) {
        failure = "the contours";
        return nullptr;
    }
    b.polyMesh = rcAllocPolyMesh();
    if (b.polyMesh == nullptr || !rcBuildPolyMesh(&context, *b.contours, cfg.maxVertsPerPoly, *b.polyMesh)) {
        failure = "the polygons";
        return nullptr;
    }
    // The detail mesh takes its surface heights from the compact heightfield, which therefore has
    // to live until this step.
    b.detail = rcAllocPolyMeshDetail();
    if (b.detail == nullptr || !rcBuildPolyMeshDetail(&context, *b.polyMesh, *b.compact, cfg.detailSampleDist,
                                                      cfg.detailSampleMaxError, *b.detail)) {
        failure = "the detail mesh";
        return nullptr;
    }

    auto state = std::make_unique<detail::NavMeshState>();
    // Half sizes of the box in which CalculatePath snaps its ends: the default agent gives 0.5, 2,
    // 0.5, a box 1 m across and 4 m tall.
    state->extents = glm::vec3(s.agentRadius, s.agentHeight, s.agentRadius);
    state->boundsMin = glm::vec3(cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]);
    state->boundsMax = glm::vec3(cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]);
    state->polygonCount = b.polyMesh->npolys;
    // Not a failure: the state goes back without a mesh or a query, and Build tells this case by
    // the polygon count and warns. Detour would refuse to make data from zero polygons.
    if (b.polyMesh->npolys == 0) return state;

    // Every walkable polygon is area 0, flag 1 (what a query's mask holds).
    for (int i = 0; i < b.polyMesh->npolys; ++i) {
        if (b.polyMesh->areas[i] == RC_WALKABLE_AREA) b.polyMesh->areas[i] = 0;
        // A polygon whose flags are 0 would match no include mask, and no query would find it.
        b.polyMesh->flags[i] = 1;
    }
    dtNavMeshCreateParams params{};
    // The parameters only point into the Recast buffers. dtCreateNavMeshData copies what it needs
    // into one new block, so the buffers can be freed on return.
    params.verts = b.polyMesh->verts;
    params.vertCount = b.polyMesh->nverts;
    params.polys = b.polyMesh->polys;
    params.polyAreas = b.polyMesh->areas;
    params.polyFlags = b.polyMesh->flags;
    params.polyCount = b.polyMesh->npolys;
    params.nvp = b.polyMesh->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // Detour takes the agent's sizes in world units, not in the voxel counts used for Recast.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, b.polyMesh->bmin);
    rcVcopy(params.bmax, b.polyMesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree speeds up the box searches that findNearestPoly makes when it snaps a point.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        failure = "the Detour data";
        return nullptr;
    }
    state->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a successful init hands the block to the mesh, which frees it when
    // the state is destroyed.
    if (state->mesh == nullptr || dtStatusFailed(state->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a mesh that failed to take the tile does not own it
        failure = "the Detour mesh";
        return nullptr;
    }
    state->query = dtAllocNavMeshQuery();
    // The node count bounds a path search: one that runs out of nodes may stop short of its
    // target, and CalculatePath then reports a partial path.
    if (state->query == nullptr || dtStatusFailed(state->query->init(state->mesh, NavMesh::kQueryNodes))) {
        failure = "the Detour query";
        return nullptr;
    }
    return state;
}

}  // namespace

bool NavMesh::Build(const NavMeshBuildSettings& settings) {
    // The old mesh goes first, so each failing return below leaves no mesh rather than one of an
    // earlier scene.
    Clear();
    // Set before the checks, so that a refused build also counts and Start does not repeat it with
    // its error. The member is mutable because the settings come in as const.
    settings.hasBuilt_ = true;
    const std::string sceneName = Log::Printable(settings.gameObject()->scene().name());
    std::string owner = "'";
    owner += Log::Printable(settings.gameObject()->name());
    owner += "' in scene '" + sceneName + "'";
    const auto isSize = [](float value, float least, float most) {
        return std::isfinite(value) && value >= least && value <= most;
    };
    // Mathf::Epsilon as the lower limit rules out 0 and negative sizes. The climb has no lower
    // limit, since RunRecast counts a negative one as 0 voxels, and the slope only has to be
    // finite.
    const bool buildable = isSize(settings.agentRadius, Mathf::Epsilon, kMaxAgentSize) &&
                           isSize(settings.agentHeight, Mathf::Epsilon, kMaxAgentSize) &&
                           std::isfinite(settings.agentClimb) && settings.agentClimb <= kMaxAgentSize &&
                           std::isfinite(settings.agentSlope) &&
                           isSize(settings.cellSize, kMinCellSize, WorldLimits::kMaxLength) &&
                           isSize(settings.cellHeight, kMinCellSize, WorldLimits::kMaxLength);
    if (!buildable) {
        Log::Error("Content error: the navigation build settings of " + owner +
                   " cannot build (agent radius and height greater than 0 and at most 100 m, climb at most 100 m, "
                   "cell sizes at least 0.01 m, every number finite)");
        return false;
    }
    Geometry geometry;
    for (const GameObject* root : settings.gameObject()->scene().GetRootGameObjects())
        Collect(geometry, *root, settings.walkableLayers, owner);
    // RunRecast must not be given an empty geometry, because rcCalcBounds reads the first vertex
    // without a check.
    if (geometry.TriangleCount() == 0) {
        Log::Warning("NavMesh: scene '" + sceneName + "' has no walkable collider; its navigation mesh is empty");
        return false;
    }
    std::string failure;
    std::unique_ptr<detail::NavMeshState> state = RunRecast(settings, geometry, failure);
    if (state == nullptr) {
        Log::Error("NavMesh: the navigation mesh of " + owner + " failed at " + failure);
        return false;
    }
    if (state->polygonCount == 0) {
        Log::Warning("NavMesh: scene '" + sceneName + "' has no walkable place; its navigation mesh is empty");
        return false;
    }
    // Installed only when complete, so queries do not meet a state without a mesh or a query
    // object.
    detail::SetCurrentNavMesh(std::move(state));
    return true;
}

bool NavMesh::Rebuild() {
    for (const GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        // The first settings found decide the result: if their build fails, no other settings in
        // the scene are tried.
        if (const NavMeshBuildSettings* settings = FindSettings(*root)) return Build(*settings);
    }
    // Without settings the mesh of an earlier build must go as well; Build, which clears it
    // otherwise, was not called.
    Clear();
    return false;
}

}  // namespace Engine
