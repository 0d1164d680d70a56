/*
 * Turns mesh geometry into collision data and shares it between users of the same mesh.
 * SharedMeshShapeData only finds or creates an entry; the convex hull and the triangle tree are
 * filled in later by BuildHull and BuildTriangles, which do their work on the first call and
 * return at once afterwards. Cache and build counter are process-wide, reached through TheCache,
 * which also registers their common reset. The cache holds its meshes by Ref, so it can tell
 * destroyed ones apart and drop them when it grows.
 */
#include "platform/physics/mesh_shape_data.hpp"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "platform/log/log.hpp"
#include "platform/object/object.hpp"
#include "platform/render/mesh.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::detail {
namespace {

std::uint64_t g_builds = 0;

struct CacheEntry {
    Ref<const Mesh> mesh;  // reads as empty once the mesh is destroyed
    std::shared_ptr<MeshShapeData> data;
};

struct Cache {
    std::unordered_map<int, CacheEntry> entries;  // by the mesh's instance id
    std::size_t sweepAt = 16;
};

Cache& TheCache() {
    static Cache cache;
    // The static initialiser runs on the first call only, so the reset is registered once. The
    // reset drops the cache's own shares; data that others still hold lives on until they release
    // it.
    static const bool registered = StaticReset::Register([] {
        cache = Cache{};
        g_builds = 0;
    });
    (void)registered;
    return cache;
}

// Drops the entries of destroyed meshes once the cache has doubled since
// the last sweep, so a long run of cut pieces does not keep them all.
void SweepIfGrown(Cache& cache) {
    if (cache.entries.size() < cache.sweepAt) return;
    for (auto it = cache.entries.begin(); it != cache.entries.end();)
        it = it->second.mesh ? std::next(it) : cache.entries.erase(it);
    // With 16 entries of which 10 survive, the next sweep comes at 20; with 3 survivors the floor
    // of 16 applies. Doubling keeps the cost of sweeping small per added mesh.
    cache.sweepAt = std::max<std::size_t>(16, cache.entries.size() * 2);
}

}  // namespace

std::uint64_t MeshShapeData::BuildCount() {
    TheCache();  // registers the reset
    return g_builds;
}

void MeshShapeData::BuildHull(const std::vector<glm::vec3>& vertices) {
    // The flag is set before the work, so later calls are ignored even with other vertices, and
    // pointers from BulletHullPoints stay valid.
    if (hullBuilt_) return;
    hullBuilt_ = true;
    ++g_builds;
    if (!vertices.empty()) {
        btConvexHullComputer computer;
        computer.compute(&vertices[0].x, static_cast<int>(sizeof(glm::vec3)), static_cast<int>(vertices.size()), 0.0f,
                         0.0f);
        for (int i = 0; i < computer.vertices.size(); ++i) {
            const btVector3& v = computer.vertices[i];
            hullPoints_.emplace_back(v.x(), v.y(), v.z());
        }
        // Each face is cut into a fan around its first corner a. For a face a, b, c, d the walk
        // starts at edge b-c and gives a, b, c, then a, c, d, and stops at the edge that returns
        // to a.
        for (int i = 0; i < computer.faces.size(); ++i) {
            const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[i]];
            int a = first->getSourceVertex();
            const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
            while (edge->getTargetVertex() != a) {
                hullTriangles_.push_back(a);
                hullTriangles_.push_back(edge->getSourceVertex());
                hullTriangles_.push_back(edge->getTargetVertex());
                edge = edge->getNextEdgeOfFace();
            }
        }
    }
    // Without computed points the input stands in, so the hull is empty only for an empty vertex
    // list.
    if (hullPoints_.empty()) hullPoints_ = vertices;
    bulletHull_.reserve(hullPoints_.size());
    for (const glm::vec3& p : hullPoints_) bulletHull_.emplace_back(p.x, p.y, p.z);
}

void MeshShapeData::BuildTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                                   const std::string& owner) {
    if (trianglesBuilt_) return;
    trianglesBuilt_ = true;
    ++g_builds;
    const int vertexCount = static_cast<int>(vertices.size());
    int dropped = 0;
    // Comparing t + 2 keeps the unsigned arithmetic from wrapping on short lists and skips an
    // incomplete last triangle: 7 indices give triangles at 0 and 3, and the seventh is reported
    // below.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            ++dropped;
            continue;
        }
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (dropped > 0 || triangles.size() % 3 != 0)
        Log::Error("MeshCollider on " + Log::Printable(owner) +
                   ": triangles with indices outside the vertex list are left out");
    if (indices_.empty()) return;
    vertices_.reserve(vertices.size() * 3);
    for (const glm::vec3& v : vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    // Bullet keeps pointers into indices_ and vertices_ instead of copying them, so neither may
    // change from here on. The tree in turn refers to interface_, which is declared before it and
    // therefore destroyed after it.
    interface_ = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices_.size() / 3), indices_.data(),
                                                              static_cast<int>(3 * sizeof(int)), vertexCount,
                                                              vertices_.data(), static_cast<int>(3 * sizeof(btScalar)));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(interface_.get(), true, true);
}

std::size_t MeshIndexCount(const Mesh& mesh) {
    std::size_t count = 0;
    for (const SubMesh& sub : mesh.subMeshes) count += sub.triangles.size();
    return count;
}

std::shared_ptr<MeshShapeData> SharedMeshShapeData(const Mesh& mesh) {
    Cache& cache = TheCache();
    const std::size_t vertexCount = mesh.vertices.size();
    const std::size_t indexCount = MeshIndexCount(mesh);
    auto it = cache.entries.find(mesh.GetInstanceID());
    if (it != cache.entries.end() && it->second.mesh.Get() == &mesh &&
        it->second.data->Matches(vertexCount, indexCount))
        return it->second.data;
    // Sweeping happens only on a miss and before the new entry goes in. A replaced entry does not
    // disturb holders of the old data, since they share its ownership.
    SweepIfGrown(cache);
    auto data = std::make_shared<MeshShapeData>(vertexCount, indexCount);
    cache.entries[mesh.GetInstanceID()] = CacheEntry{Ref<const Mesh>(&mesh), data};
    return data;
}

}  // namespace Engine::detail
