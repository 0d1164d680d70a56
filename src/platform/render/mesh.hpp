#pragma once
// Mesh: the geometry a mesh or skinned mesh renderer shows, as plain data.
// Meshes are authored assets (settings/<path>.json of type Engine.Mesh) or
// made at run time (std::make_unique<Mesh>() or Copy(), owned by whoever
// made them; Refs to a mesh read as empty once it is destroyed). A mesh's
// identity is its object: two meshes with the same data are different
// meshes.
//
// Data, all in the mesh's local space; every per-vertex list is either
// empty or exactly as long as `vertices`:
//   vertices                    positions
//   normals                     per vertex (may be empty)
//   uv, uv2 ... uv8             the eight texture coordinate sets, numbered
//                               0 to 7 by GetUVs/SetUVs (uv is set 0); each
//                               may be empty
//   subMeshes                   the triangles of each sub-mesh, three vertex
//                               indices per triangle; sub-mesh i is drawn
//                               with the renderer's material i
//   boneWeights                 per vertex, up to four bones (empty for a
//                               mesh without a skeleton)
//   bindposes                   per bone, the inverse of the bone's
//                               local-to-mesh matrix at bind time
//   bounds                      the box around the vertices (RecalculateBounds)
// Nothing checks the lists against each other while they are edited; a
// front end that draws a mesh skips one whose lists disagree. Nothing is
// drawn headless; no skinning is computed.
#include <boost/describe/class.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/render/bounds.hpp"
#include "platform/resources/settings_asset.hpp"

namespace Engine {

// The bones of one vertex and their weights (which add up to 1 for a
// skinned vertex); unused slots have weight 0.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0;
    float weight1 = 0;
    float weight2 = 0;
    float weight3 = 0;

    BOOST_DESCRIBE_CLASS(BoneWeight, (),
                         (boneIndex0, boneIndex1, boneIndex2, boneIndex3, weight0, weight1, weight2, weight3), (), ())
};

// One sub-mesh: its triangles as vertex indices, three per triangle.
struct SubMesh {
    std::vector<int> triangles;

    BOOST_DESCRIBE_CLASS(SubMesh, (), (triangles), (), ())
};

class Mesh : public SettingsAsset {
public:
    static constexpr int kUvSetCount = 8;

    Mesh() = default;

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec2> uv2;
    std::vector<glm::vec2> uv3;
    std::vector<glm::vec2> uv4;
    std::vector<glm::vec2> uv5;
    std::vector<glm::vec2> uv6;
    std::vector<glm::vec2> uv7;
    std::vector<glm::vec2> uv8;
    std::vector<SubMesh> subMeshes;
    std::vector<BoneWeight> boneWeights;
    std::vector<glm::mat4> bindposes;
    Bounds bounds;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // The triangles of a sub-mesh; an empty list for an index outside the
    // sub-meshes.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Replaces (or adds, growing the list) the triangles of a sub-mesh.
    void SetTriangles(std::vector<int> triangles, int subMesh);
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
    // Texture coordinate set `channel` (0 to 7); an empty list for a channel
    // out of range.
    const std::vector<glm::vec2>& GetUVs(int channel) const;
    // Replaces set `channel`; a channel out of range changes nothing.
    void SetUVs(int channel, std::vector<glm::vec2> values);
    // The bounds become the box around the vertices (zero without vertices).
    void RecalculateBounds();
    // Empties every list and the bounds.
    void Clear();
    // A new mesh with the same data, named "<name> Instance"; the caller
    // owns it.
    std::unique_ptr<Mesh> Copy() const;

    BOOST_DESCRIBE_CLASS(Mesh, (),
                         (vertices, normals, uv, uv2, uv3, uv4, uv5, uv6, uv7, uv8, subMeshes, boneWeights, bindposes,
                          bounds),
                         (), ())

private:
    std::vector<glm::vec2>* UvSet(int channel);
};

}  // namespace Engine
