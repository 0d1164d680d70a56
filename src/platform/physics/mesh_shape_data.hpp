#pragma once
// Engine-internal: what the physics world builds from a mesh collider's
// geometry, once per geometry. This header pulls in Bullet: include it from
// the physics sources only.
//
// A geometry is a shared Mesh (every sub-mesh's triangles) or a collider's
// own lists. Its data is built in two parts, each on first need:
//   - the convex hull (a convex collider, one on a rigidbody, ClosestPoint):
//     the hull's corner points (glm for ClosestPoint, Bullet vectors for the
//     world's point-cloud shape) and its faces as triangles;
//   - the triangles (a concave static collider): the vertex and index arrays
//     and Bullet's triangle tree over them, unscaled.
// Every collider of the geometry holds the data through a shared pointer
// and makes its own small Bullet shape over it (its scale and its user
// pointer are its own), so nothing of the geometry is copied per collider.
//
// The cache of shared meshes is keyed by the mesh object: a mesh's data is
// built the first time a collider uses it and kept for every later
// collider. Meshes are not versioned, so edits in place that keep the
// vertex and index counts are not seen: build a mesh before it is given to
// colliders (cut pieces, authored parts), or give them a new one. Entries
// of destroyed meshes are dropped on the way; the cache empties at the
// platform's static reset.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Engine::detail {

class MeshShapeData {
public:
    MeshShapeData(std::size_t vertexCount, std::size_t indexCount)
        : vertexCount_(vertexCount), indexCount_(indexCount) {}
    MeshShapeData(const MeshShapeData&) = delete;
    MeshShapeData& operator=(const MeshShapeData&) = delete;

    // Whether the data was made from a source of these sizes.
    bool Matches(std::size_t vertexCount, std::size_t indexCount) const {
        return vertexCount == vertexCount_ && indexCount == indexCount_;
    }

    // The hull part, built from `vertices` when first asked. Without faces
    // (fewer than four points not in one plane) the points are the
    // vertices' own and the face list is empty.
    void BuildHull(const std::vector<glm::vec3>& vertices);
    const std::vector<glm::vec3>& HullPoints() const { return hullPoints_; }
    const std::vector<int>& HullTriangles() const { return hullTriangles_; }
    // For btConvexPointCloudShape, which refers to the points, not copying them.
    btVector3* BulletHullPoints() { return bulletHull_.data(); }
    int BulletHullPointCount() const { return static_cast<int>(bulletHull_.size()); }

    // The triangle part, built when first asked. Triangles with an index
    // outside the vertex list are left out with one error line naming
    // `owner`. The tree is null when no triangle is left.
    void BuildTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                        const std::string& owner);
    bool TrianglesBuilt() const { return trianglesBuilt_; }
    btBvhTriangleMeshShape* Tree() const { return tree_.get(); }

    // Engine use and tests: how many hull and triangle parts were built
    // since the last static reset (per geometry, not per collider).
    static std::uint64_t BuildCount();

private:
    std::size_t vertexCount_;
    std::size_t indexCount_;
    bool hullBuilt_ = false;
    std::vector<glm::vec3> hullPoints_;
    std::vector<int> hullTriangles_;
    std::vector<btVector3> bulletHull_;
    bool trianglesBuilt_ = false;
    std::vector<btScalar> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> interface_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

// The data of a shared mesh: the cached one while the mesh lives and its
// vertex and index counts are unchanged, else a new one (then cached).
std::shared_ptr<MeshShapeData> SharedMeshShapeData(const Mesh& mesh);

// A mesh's vertex index count over all its sub-meshes.
std::size_t MeshIndexCount(const Mesh& mesh);

}  // namespace Engine::detail
