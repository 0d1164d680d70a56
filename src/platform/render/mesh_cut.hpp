#pragma once
// MeshCut: cuts a mesh in two by a plane, as plain data (no scene objects,
// no renderer). The plane is given in world space with the mesh's
// local-to-world matrix; the cut works in the mesh's own space.
//
// The caller decides, per vertex, the piece each vertex belongs to (the
// side array, one byte per vertex):
//   0          the first piece (piece 0)
//   1          the second piece (piece 1)
//   2          the plane decides: a vertex on the side the normal points to
//              (distance above 0) goes to piece 0, every other vertex
//              (on the plane too) to piece 1
// Per triangle: when one of its vertices has side 2 the plane decides for
// all three; otherwise the vertices keep their sides. Three equal sides send
// the triangle whole to that piece; mixed sides split it along the plane.
// A split edge's new point lies where the plane crosses the edge; when the
// plane does not cross it (the caller's sides disagree with the plane), at
// the edge's middle.
//
// What a piece keeps:
// - the vertices its triangles use, in the order of first use; a new vertex
//   on a cut edge interpolates position, normal (renormalised) and UV, and
//   merges both ends' bone influences by the same factor, keeping the four
//   largest, scaled to sum to 1 (no weights when the source has none). One
//   new vertex per cut edge and piece, shared by the triangles beside it;
// - each triangle in the sub-mesh it came from; the source's sub-mesh count
//   plus one: the last sub-mesh is the cap;
// - the cap: the loops of cut edges (points at the same position are one
//   point, so a mesh whose faces have their own vertices still closes),
//   each triangulated by ear clipping in the plane's coordinates. Its
//   triangles face out of the piece (their winding and their normals:
//   minus the plane normal for piece 0, plus it for piece 1), its UVs are
//   the points' plane coordinates, its bone weights those of the loop's
//   points. Every cut edge of a closed loop is an edge of one cap triangle;
//   a loop that does not close (an open mesh) is closed by one more edge;
//   loops inside loops are not told apart (each gets its own cap).
// Both pieces share the source's bind poses.
//
// Failure (success false, error set, no pieces): a side array whose length
// differs from the vertex count, a side value above 2, a triangle index
// outside the vertices, a per-vertex list (normals, UVs, bone weights) that
// is neither empty nor as long as the vertices, or a piece without a
// triangle.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/render/mesh.hpp"

namespace Engine {

struct MeshCutPiece {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<BoneWeight> boneWeights;
    // The triangles of each sub-mesh; the last is the cap.
    std::vector<std::vector<int>> subMeshes;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
};

struct MeshCutResult {
    bool success = false;
    std::string error;
    // Piece 0 then piece 1 on success.
    std::vector<MeshCutPiece> pieces;
    std::vector<glm::mat4> bindposes;
};

namespace MeshCut {

inline constexpr std::uint8_t kFirstSide = 0;
inline constexpr std::uint8_t kSecondSide = 1;
inline constexpr std::uint8_t kPlaneDecides = 2;

MeshCutResult Cut(const Mesh& mesh, const glm::mat4& localToWorld, const glm::vec3& worldPoint,
                  const glm::vec3& worldNormal, const std::vector<std::uint8_t>& sides);

// The bone influences of a point at `t` between a (t = 0) and b (t = 1):
// both ends' influences merged by their shares, the four largest kept and
// scaled to sum to 1.
BoneWeight InterpolateBoneWeights(const BoneWeight& a, const BoneWeight& b, float t);

}  // namespace MeshCut

}  // namespace Engine
