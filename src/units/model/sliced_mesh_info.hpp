#pragma once
// The cache of cut meshes: the raw data of the pieces of every cut made,
// per source mesh and per cut (SlicePlaneKey), so that the next body of a
// kind is cut by the same preset without cutting (slicable_manager.hpp).
//
// Entries are added, never replaced or removed, and their arrays are never
// modified after creation: every use shares them (SlicedMeshInfos is a
// shared pointer to const data).
//
// A cut depends on more than the source mesh and the preset's key: a
// unit's available preset adds its own offset, rotation and x borders to
// the preset's. The cache key holds the effective values, so two kinds
// that share a mesh but move the plane differently never get each other's
// cut.
//
// A source mesh is known by its identity while it lives: an entry whose
// mesh was destroyed is dropped when it is looked up (a new mesh at the
// same address is another mesh).
#include <compare>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_cut.hpp"

namespace Units {

// The raw data of one cut piece.
struct SlicedMeshInfo {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    int subMeshCount = 0;
    std::vector<Engine::BoneWeight> boneWeights;
    // Shared by the pieces of one cut.
    std::shared_ptr<const std::vector<glm::mat4>> bindposes;
    std::vector<std::vector<int>> subMeshIndices;

    // The triangles of a sub-mesh; an empty list outside the sub-meshes.
    const std::vector<int>& GetIndices(int subMeshIndex) const;
    // A new mesh made from the arrays, set in this order: vertices,
    // triangles, normals, UVs, sub-mesh count, bone weights, bind poses,
    // then every sub-mesh's triangle list. The caller owns it.
    std::unique_ptr<Engine::Mesh> CreateMesh(const std::string& name) const;
};

using SlicedMeshInfos = std::shared_ptr<const std::vector<SlicedMeshInfo>>;

// What one cut of a mesh depends on besides the mesh: the preset's key and
// the effective plane and border values (the preset's plus the unit's).
struct SlicePlaneKey {
    std::string presetKey;
    glm::vec3 offset{0.0f};
    glm::vec3 rotateOffset{0.0f};
    // -1 without a border; else the limited side (0 or 1).
    int borderSide = -1;
    std::optional<std::pair<float, float>> borderRange;

    bool operator<(const SlicePlaneKey& other) const;
    bool operator==(const SlicePlaneKey& other) const { return !(*this < other) && !(other < *this); }
};

// The cache of one source mesh.
class SliceableMeshPoolInfo {
public:
    explicit SliceableMeshPoolInfo(std::vector<glm::vec3> meshVertices) : meshVertices_(std::move(meshVertices)) {}

    // The source mesh's vertices, captured when the entry was made.
    const std::vector<glm::vec3>& MeshVertices() const { return meshVertices_; }
    // The pieces cut with the key, or none.
    SlicedMeshInfos TryGetSlicedMeshInfo(const SlicePlaneKey& key) const;
    bool IsSlicedMeshInPreset(const SlicePlaneKey& key) const { return TryGetSlicedMeshInfo(key) != nullptr; }
    // One info per piece, in order, all sharing the bind poses; cached
    // under the key unless it has pieces already. Returns the new array
    // either way.
    SlicedMeshInfos AddSlicedMeshInfo(const SlicePlaneKey& key, const std::vector<Engine::MeshCutPiece>& pieces,
                                      const std::vector<glm::mat4>& bindposes);
    int Count() const { return static_cast<int>(slicedMeshesByInfoKey_.size()); }

    static SlicedMeshInfos MakeInfos(const std::vector<Engine::MeshCutPiece>& pieces,
                                     const std::vector<glm::mat4>& bindposes);

private:
    std::vector<glm::vec3> meshVertices_;
    std::map<SlicePlaneKey, SlicedMeshInfos> slicedMeshesByInfoKey_;
};

// The caches of every source mesh.
class SliceableMeshesPool {
public:
    SliceableMeshPoolInfo* TryGetSlicedMeshInfo(const Engine::Mesh& mesh);
    // Makes the entry (capturing the mesh's vertices) unless one exists;
    // returns the mesh's entry.
    SliceableMeshPoolInfo& AddSlicedMeshInfo(const Engine::Mesh& mesh);
    int Count() const { return static_cast<int>(sliceableMeshesPool_.size()); }

private:
    struct Entry {
        Engine::Ref<Engine::Mesh> mesh;
        std::unique_ptr<SliceableMeshPoolInfo> info;
    };
    std::map<const Engine::Mesh*, Entry> sliceableMeshesPool_;
};

}  // namespace Units
