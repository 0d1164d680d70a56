// The plane cutter: pieces, caps, interpolated vertex data, failures, and
// the cutter component's per-request completions.
#include "platform/render/mesh_cut.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/mesh_cutter.hpp"

namespace Testing {
namespace {

using Engine::BoneWeight;
using Engine::Mesh;
using Engine::MeshCutPiece;
using Engine::MeshCutResult;

// Builds two small closed meshes in code, cuts them with planes and checks the two pieces
// geometrically instead of against stored output. The table test runs each CutCase through one
// body: per-vertex sides are made first, the plane is carried into world space, and the result is
// measured with the helpers for edges, areas and weights. Later tests check interpolation, bone
// merging and rejected input directly on MeshCut. The last group drives the component, where a
// request only queues work and the callback arrives once StepFrames has run.
float WeightSum(const BoneWeight& w) { return w.weight0 + w.weight1 + w.weight2 + w.weight3; }

// Adds up every slot that names the bone, since one bone may fill several slots. Unused slots in
// these tests hold bone 0 with weight 0, so they add nothing.
float WeightOf(const BoneWeight& w, int bone) {
    float sum = 0;
    if (w.boneIndex0 == bone) sum += w.weight0;
    if (w.boneIndex1 == bone) sum += w.weight1;
    if (w.boneIndex2 == bone) sum += w.weight2;
    if (w.boneIndex3 == bone) sum += w.weight3;
    return sum;
}

// Appends four vertices of its own for each quad, so neighbouring faces keep separate normals. The
// weights x and 1 - x sum to 1, and they stay within 0 to 1 only while the corners' x does.
void AddQuad(Mesh& mesh, int subMesh, std::array<glm::vec3, 4> corners, const glm::vec3& normal) {
    // The corners counter-clockwise seen from outside; triangles wound the
    // same way.
    const int base = mesh.vertexCount();
    for (const glm::vec3& p : corners) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(normal);
        mesh.uv.push_back({p.x, p.y});
        BoneWeight w;
        w.boneIndex0 = 0;
        w.weight0 = p.x;
        w.boneIndex1 = 1;
        w.weight1 = 1 - p.x;
        mesh.boneWeights.push_back(w);
    }
    // The sub-mesh's list is read, extended and written back whole, so quads added earlier to the
    // same sub-mesh survive.
    std::vector<int> tris = mesh.GetTriangles(subMesh);
    for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(base + i);
    mesh.SetTriangles(tris, subMesh);
}

// The unit cube [0, 1]^3, four vertices per face (so faces do not share
// vertices), uv = (x, y), bone 0 weighted by x and bone 1 by 1 - x. The x
// and y faces are sub-mesh 0, the z faces sub-mesh 1.
std::unique_ptr<Mesh> UnitCube() {
    auto owned = std::make_unique<Mesh>();
    Mesh& mesh = *owned;
    using V = glm::vec3;
    AddQuad(mesh, 0, {V(1, 0, 0), V(1, 1, 0), V(1, 1, 1), V(1, 0, 1)}, V(1, 0, 0));
    AddQuad(mesh, 0, {V(0, 0, 0), V(0, 0, 1), V(0, 1, 1), V(0, 1, 0)}, V(-1, 0, 0));
    AddQuad(mesh, 0, {V(0, 1, 0), V(0, 1, 1), V(1, 1, 1), V(1, 1, 0)}, V(0, 1, 0));
    AddQuad(mesh, 0, {V(0, 0, 0), V(1, 0, 0), V(1, 0, 1), V(0, 0, 1)}, V(0, -1, 0));
    AddQuad(mesh, 1, {V(0, 0, 1), V(1, 0, 1), V(1, 1, 1), V(0, 1, 1)}, V(0, 0, 1));
    AddQuad(mesh, 1, {V(0, 0, 0), V(0, 1, 0), V(1, 1, 0), V(1, 0, 0)}, V(0, 0, -1));
    // The two bindposes differ, so the table test's comparison would notice a swapped or missing
    // one.
    mesh.bindposes = {glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0))};
    return owned;
}

// A skinned strip: a square tube along x from 0 to 2 ([0, 1]^2 across) with
// rings of shared vertices at x = 0, 1, 2 and closed ends. Each ring has
// four influences of its own bones.
std::unique_ptr<Mesh> SkinnedStrip() {
    // Twelve vertices and 20 triangles: 2 segments of 4 quads give 16, and the two ends give 2
    // each. The ends reuse the ring vertices.
    auto owned = std::make_unique<Mesh>();
    Mesh& mesh = *owned;
    const std::array<glm::vec2, 4> ring{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    // Rings 0 and 1 share bones 0 and 1 but differ in the rest, so a vertex cut between them has
    // six candidate bones, 0 to 5, for four slots.
    const std::array<std::array<std::pair<int, float>, 4>, 3> weights{{
        {{{0, 0.4f}, {1, 0.3f}, {2, 0.2f}, {3, 0.1f}}},
        {{{4, 0.4f}, {5, 0.3f}, {0, 0.2f}, {1, 0.1f}}},
        {{{5, 1.0f}, {0, 0.0f}, {0, 0.0f}, {0, 0.0f}}},
    }};
    for (int r = 0; r < 3; ++r)
        for (const glm::vec2& c : ring) {
            mesh.vertices.push_back({static_cast<float>(r), c.x, c.y});
            mesh.normals.push_back(glm::normalize(glm::vec3(0, c.x - 0.5f, c.y - 0.5f)));
            mesh.uv.push_back({static_cast<float>(r) / 2, c.x});
            const auto& w = weights[static_cast<std::size_t>(r)];
            mesh.boneWeights.push_back(
                {w[0].first, w[1].first, w[2].first, w[3].first, w[0].second, w[1].second, w[2].second, w[3].second});
        }
    std::vector<int> tris;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k) {
            // The modulo closes the tube: for k = 3 the next corner is 0 again. In the order a, b,
            // c, d the triangles face outward.
            const int a = r * 4 + k, b = r * 4 + (k + 1) % 4, c = (r + 1) * 4 + (k + 1) % 4, d = (r + 1) * 4 + k;
            for (int i : {a, b, c, a, c, d}) tris.push_back(i);
        }
    // The end at x = 0 is wound opposite to the one at x = 2, so both face out of the tube.
    for (int i : {0, 3, 2, 0, 2, 1, 8, 9, 10, 8, 10, 11}) tris.push_back(i);
    mesh.SetTriangles(tris, 0);
    mesh.bindposes = std::vector<glm::mat4>(6, glm::mat4(1.0f));
    return owned;
}

// Point and normal are in mesh space. Side 0 is strictly in front of the plane; a vertex exactly
// on it gets 1. Only the sign of the dot product counts, so the normal need not be of unit length.
std::vector<std::uint8_t> SidesByPlane(const Mesh& mesh, const glm::vec3& point, const glm::vec3& normal) {
    std::vector<std::uint8_t> sides;
    for (const glm::vec3& v : mesh.vertices) sides.push_back(glm::dot(v - point, normal) > 0 ? 0 : 1);
    return sides;
}

int TriangleCount(const std::vector<int>& list) { return static_cast<int>(list.size()) / 3; }

// Stops before the last sub-mesh, which holds the cap, so the count covers only triangles that
// come from the source surface.
int SideTriangles(const MeshCutPiece& piece) {
    int count = 0;
    for (int s = 0; s + 1 < piece.subMeshCount(); ++s)
        count += TriangleCount(piece.subMeshes[static_cast<std::size_t>(s)]);
    return count;
}

using PositionKey = std::tuple<float, float, float>;
// Coordinates are compared exactly, without a tolerance. Two faces meeting at a cut edge must
// therefore arrive at the very same floats for their shared cut point, or the edge looks open.
PositionKey Key(const glm::vec3& p) { return {p.x, p.y, p.z}; }

// Every edge (by its ends' positions) of every triangle of the piece, with
// the number of triangles using it.
std::map<std::pair<PositionKey, PositionKey>, int> EdgeUses(const MeshCutPiece& piece) {
    // Matching by position rather than by index is needed because vertices at one place may differ
    // in normal, as at the cube's edges and around the cap.
    std::map<std::pair<PositionKey, PositionKey>, int> uses;
    const std::vector<int> all = piece.triangles();
    for (std::size_t t = 0; t + 2 < all.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            PositionKey a = Key(piece.vertices[static_cast<std::size_t>(all[t + k])]);
            PositionKey b = Key(piece.vertices[static_cast<std::size_t>(all[t + (k + 1) % 3])]);
            // An edge whose ends coincide has no length and no neighbour to match, so it is not
            // counted.
            if (a == b) continue;
            // The smaller end goes first, so the two triangles that run along an edge in opposite
            // directions count towards the same entry.
            ++uses[a < b ? std::make_pair(a, b) : std::make_pair(b, a)];
        }
    return uses;
}

// Left unnormalized on purpose: the direction shows the winding and the length is twice the
// triangle's area. The index t must be the first of a triple in the list.
glm::vec3 FaceNormal(const MeshCutPiece& piece, const std::vector<int>& list, std::size_t t) {
    const glm::vec3& a = piece.vertices[static_cast<std::size_t>(list[t])];
    const glm::vec3& b = piece.vertices[static_cast<std::size_t>(list[t + 1])];
    const glm::vec3& c = piece.vertices[static_cast<std::size_t>(list[t + 2])];
    return glm::cross(b - a, c - a);
}

// Adds unsigned areas, so overlapping cap triangles raise the sum instead of cancelling out.
// Together with the expected cross-section this catches both holes and overlaps.
float CapArea(const MeshCutPiece& piece) {
    const std::vector<int>& cap = piece.subMeshes.back();
    float area = 0;
    for (std::size_t t = 0; t + 2 < cap.size(); t += 3) area += glm::length(FaceNormal(piece, cap, t)) / 2;
    return area;
}

// One row of the table. The plane is given in mesh space and its normal may have any non-zero
// length, as in {1, 1, 0}. For rows that are expected to fail, the counts and the area are not
// looked at.
struct CutCase {
    std::string name;
    std::function<std::unique_ptr<Mesh>()> makeMesh;
    glm::vec3 planePoint;
    glm::vec3 planeNormal;
    // Sides: by the plane (0/1), all 2, or all of one value.
    enum class Sides { ByPlane, PlaneDecides, AllFirst, AllSecond } sides;
    bool succeeds;
    // Counts leave the cap out. The first piece is the one the plane normal points into.
    int firstTriangles;
    int secondTriangles;
    float capArea;
};

class MeshCutTableTest : public PlatformTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(MeshCutTableTest, PiecesCapsAndVertexData) {
    const CutCase& c = GetParam();
    const std::unique_ptr<Mesh> owned = c.makeMesh();
    const Mesh& mesh = *owned;
    std::vector<std::uint8_t> sides;
    switch (c.sides) {
        case CutCase::Sides::ByPlane:
            sides = SidesByPlane(mesh, c.planePoint, c.planeNormal);
            break;
        case CutCase::Sides::PlaneDecides:
            // The value 2 leaves each vertex's side to the plane, so these rows also exercise the
            // cutter's own classification.
            sides.assign(mesh.vertices.size(), 2);
            break;
        case CutCase::Sides::AllFirst:
            sides.assign(mesh.vertices.size(), 0);
            break;
        case CutCase::Sides::AllSecond:
            sides.assign(mesh.vertices.size(), 1);
            break;
    }
    // The mesh sits under a moved, turned parent: the plane is in world space.
    const glm::mat4 localToWorld = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(3, -2, 5)), 0.7f,
                                               glm::normalize(glm::vec3(0.3f, 1, 0.2f)));
    // The point takes the translation (w = 1) and the normal only the rotation. Using the plain
    // 3x3 part for the normal is right because this matrix has no scale; a non-uniform scale would
    // need the inverse transpose.
    const glm::vec3 worldPoint = glm::vec3(localToWorld * glm::vec4(c.planePoint, 1));
    const glm::vec3 worldNormal = glm::mat3(localToWorld) * c.planeNormal;

    const MeshCutResult result = Engine::MeshCut::Cut(mesh, localToWorld, worldPoint, worldNormal, sides);
    // A wrong outcome stops the test here, before any piece is indexed, and prints the cutter's
    // error text.
    ASSERT_EQ(result.success, c.succeeds) << result.error;
    if (!c.succeeds) {
        EXPECT_TRUE(result.pieces.empty());
        EXPECT_FALSE(result.error.empty());
        return;
    }
    ASSERT_EQ(result.pieces.size(), 2u);
    EXPECT_EQ(result.bindposes, mesh.bindposes);
    const std::array<int, 2> expected{c.firstTriangles, c.secondTriangles};
    // Normalized so that the dot products below are real distances and the 1e-5 tolerances mean
    // the same in every row.
    const glm::vec3 n = glm::normalize(c.planeNormal);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE("piece " + std::to_string(p));
        const MeshCutPiece& piece = result.pieces[static_cast<std::size_t>(p)];
        // Each piece keeps all the source's sub-meshes in number and adds one at the end for the
        // cap.
        ASSERT_EQ(piece.subMeshCount(), mesh.subMeshCount() + 1);
        EXPECT_EQ(SideTriangles(piece), expected[static_cast<std::size_t>(p)]);
        // The attribute arrays run parallel to the vertices. These are assertions because the
        // loops below index them with vertex numbers.
        ASSERT_EQ(piece.normals.size(), piece.vertices.size());
        ASSERT_EQ(piece.uv.size(), piece.vertices.size());
        ASSERT_EQ(piece.boneWeights.size(), piece.vertices.size());

        // Every vertex on its side of the plane (cut points on it).
        const float sign = p == 0 ? 1.0f : -1.0f;
        // The piece's vertices are tested against the mesh-space plane, so this also proves that
        // the result is returned in mesh space although the plane was passed in world space.
        for (const glm::vec3& v : piece.vertices) EXPECT_GE(sign * glm::dot(v - c.planePoint, n), -1e-5f);

        // Closed: every edge is shared by exactly two triangles.
        for (const auto& [edge, uses] : EdgeUses(piece)) EXPECT_EQ(uses, 2);

        // The cap covers the cross-section and faces out of the piece.
        EXPECT_NEAR(CapArea(piece), c.capArea, 1e-4f);
        // The first piece lies on the side the normal points to, so its cap must look back along
        // -n; the second piece's cap looks along n.
        const glm::vec3 outward = p == 0 ? -n : n;
        const std::vector<int>& cap = piece.subMeshes.back();
        // An empty cap would let the loop below pass without checking anything.
        ASSERT_FALSE(cap.empty());
        for (std::size_t t = 0; t + 2 < cap.size(); t += 3) {
            // The winding and the stored normals are checked separately, since either could be
            // flipped without the other.
            EXPECT_GT(glm::dot(FaceNormal(piece, cap, t), outward), 0.0f);
            for (int k = 0; k < 3; ++k) {
                const auto vi = static_cast<std::size_t>(cap[t + static_cast<std::size_t>(k)]);
                EXPECT_NEAR(glm::dot(piece.normals[vi], outward), 1.0f, 1e-5f);
                EXPECT_NEAR(glm::dot(piece.vertices[vi] - c.planePoint, n), 0.0f, 1e-5f);
            }
        }

        for (std::size_t v = 0; v < piece.vertices.size(); ++v) {
            // Interpolating and merging must leave the weights summing to 1 and the normals at
            // unit length, for source vertices as well as cut ones.
            EXPECT_NEAR(WeightSum(piece.boneWeights[v]), 1.0f, 1e-5f);
            EXPECT_NEAR(glm::length(piece.normals[v]), 1.0f, 1e-5f);
        }
    }
}

// Why 14 each: the two x faces go whole to one piece each, giving 2 triangles. Each of the other
// four faces has two triangles that are split into one triangle and a quad of two, so either side
// gets 1 + 2 = 3 per face, and 2 + 4 * 3 = 14.
const CutCase kCubeAcross{"CubeAcrossX", UnitCube, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, CutCase::Sides::ByPlane, true, 14, 14,
                          1.0f};

// The other counts follow the same way. Near the corner, three faces have both triangles touching
// (1, 1, 1): 3 * 2 = 6 for the first piece, and 3 * 4 plus the three untouched faces' 6 = 18 for
// the second. For the strip, 8 split triangles give 12 to each side; the uncut segment and its end
// add 10 to one piece (22), the near end adds 2 to the other (14).
INSTANTIATE_TEST_SUITE_P(
    Cuts, MeshCutTableTest,
    ::testing::Values(
        kCubeAcross,
        CutCase{"CubePlaneDecides",
                UnitCube,
                {0.5f, 0.5f, 0.5f},
                {1, 0, 0},
                CutCase::Sides::PlaneDecides,
                true,
                14,
                14,
                1.0f},
        // Through two opposite edges: their vertices lie on the plane and go
        // to the second piece.
        CutCase{"CubeSlanted",
                UnitCube,
                {0.5f, 0.5f, 0.5f},
                {1, 1, 0},
                CutCase::Sides::PlaneDecides,
                true,
                10,
                18,
                std::sqrt(2.0f)},
        // x + y + z = 2.4 cuts the corner (1, 1, 1) off in an equilateral
        // triangle of side 0.6 * sqrt(2).
        CutCase{"CubeNearOneCorner",
                UnitCube,
                {0.8f, 0.8f, 0.8f},
                {1, 1, 1},
                CutCase::Sides::ByPlane,
                true,
                6,
                18,
                std::sqrt(3.0f) / 4 * 0.72f},
        CutCase{"CubeAllFirst", UnitCube, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, CutCase::Sides::AllFirst, false, 0, 0, 0},
        CutCase{"CubeAllSecond", UnitCube, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, CutCase::Sides::AllSecond, false, 0, 0, 0},
        CutCase{"CubePlaneOutside", UnitCube, {2, 0, 0}, {1, 0, 0}, CutCase::Sides::PlaneDecides, false, 0, 0, 0},
        CutCase{"StripAcross", SkinnedStrip, {0.5f, 0, 0}, {1, 0, 0}, CutCase::Sides::ByPlane, true, 22, 14, 1.0f},
        CutCase{"StripPlaneDecides",
                SkinnedStrip,
                {1.5f, 0, 0},
                {-1, 0, 0},
                CutCase::Sides::PlaneDecides,
                true,
                22,
                14,
                1.0f},
        CutCase{"StripAllFirst", SkinnedStrip, {0.5f, 0, 0}, {1, 0, 0}, CutCase::Sides::AllFirst, false, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlatformTest, ACutVertexInterpolatesItsEdgeAndTrianglesKeepTheirSubMesh) {
    const std::unique_ptr<Mesh> owned = UnitCube();
    const Mesh& mesh = *owned;
    // Off-centre on purpose: an edge from x = 0 to x = 1 is cut at a quarter, so swapping its ends
    // would give 0.75 instead of 0.25 and fail the checks.
    const glm::vec3 point(0.25f, 0, 0), normal(1, 0, 0);
    const MeshCutResult result =
        Engine::MeshCut::Cut(mesh, glm::mat4(1.0f), point, normal, SidesByPlane(mesh, point, normal));
    ASSERT_TRUE(result.success);
    for (const MeshCutPiece& piece : result.pieces) {
        // The source's uv is (x, y) and bone 0 weighs x: linear in position,
        // so every interpolated vertex must match its position.
        for (int s = 0; s + 1 < piece.subMeshCount(); ++s)
            for (int vi : piece.subMeshes[static_cast<std::size_t>(s)]) {
                const glm::vec3& v = piece.vertices[static_cast<std::size_t>(vi)];
                EXPECT_NEAR(piece.uv[static_cast<std::size_t>(vi)].x, v.x, 1e-5f);
                EXPECT_NEAR(piece.uv[static_cast<std::size_t>(vi)].y, v.y, 1e-5f);
                EXPECT_NEAR(WeightOf(piece.boneWeights[static_cast<std::size_t>(vi)], 0), v.x, 1e-5f);
                // Sub-mesh 1 holds only the z faces.
                const glm::vec3& nv = piece.normals[static_cast<std::size_t>(vi)];
                // Works in both directions: a z face must be in sub-mesh 1 and any other face must
                // not. The exact comparison needs interpolation between two equal normals to
                // return that normal unchanged.
                EXPECT_EQ(std::abs(nv.z) == 1.0f, s == 1) << "sub-mesh " << s;
            }
    }
}

TEST_F(PlatformTest, MergedBoneInfluencesKeepTheFourLargestAndSumToOne) {
    struct Row {
        BoneWeight a, b;
        float t;
        std::vector<std::pair<int, float>> expected;  // bone, weight
    };
    // Each row blends a towards b by t, so a bone weighs (1 - t) * a + t * b. In the first row
    // bone 0 gets 0.5 * 0.4 + 0.5 * 0.2 = 0.3. The four largest sum to 0.85, and dividing by that
    // brings the total back to 1.
    const std::vector<Row> rows{
        // Six influences at the middle: 0 .3, 1 .2, 4 .2, 5 .15, 2 .1, 3 .05.
        {{0, 1, 2, 3, 0.4f, 0.3f, 0.2f, 0.1f},
         {4, 5, 0, 1, 0.4f, 0.3f, 0.2f, 0.1f},
         0.5f,
         {{0, 0.3f / 0.85f}, {1, 0.2f / 0.85f}, {4, 0.2f / 0.85f}, {5, 0.15f / 0.85f}}},
        {{0, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0}, 0.25f, {{0, 0.75f}, {1, 0.25f}}},
        {{2, 0, 0, 0, 1, 0, 0, 0}, {2, 0, 0, 0, 1, 0, 0, 0}, 0.6f, {{2, 1.0f}}},
        {{3, 0, 0, 0, 1, 0, 0, 0}, {7, 0, 0, 0, 1, 0, 0, 0}, 1.0f, {{7, 1.0f}}},
        // A NaN influence is dropped like a zero one.
        {{0, 1, 0, 0, 1, std::nanf(""), 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0}, 0.25f, {{0, 0.75f}, {1, 0.25f}}},
    };
    for (const Row& row : rows) {
        const BoneWeight w = Engine::MeshCut::InterpolateBoneWeights(row.a, row.b, row.t);
        EXPECT_NEAR(WeightSum(w), 1.0f, 1e-6f);
        for (const auto& [bone, weight] : row.expected) EXPECT_NEAR(WeightOf(w, bone), weight, 1e-6f) << bone;
        // Only the first row has t = 0.5, and there bones 2 and 3 must have been dropped. In the
        // other rows the sum is compared with itself, because bone 2 may rightly carry weight, as
        // in the third row.
        EXPECT_NEAR(WeightOf(w, 2) + WeightOf(w, 3), row.t == 0.5f ? 0.0f : WeightOf(w, 2) + WeightOf(w, 3), 1e-6f)
            << "dropped influences weigh nothing";
    }
}

TEST_F(PlatformTest, BadInputFailsTheCutWithAnError) {
    struct Row {
        std::string name;
        std::function<void(Mesh&, std::vector<std::uint8_t>&)> spoil;
    };
    // Each entry damages one thing in a cube of 24 vertices. A null function stands for the row
    // that spoils the plane instead of the mesh or the sides.
    const std::vector<Row> rows{
        {"short side array", [](Mesh&, std::vector<std::uint8_t>& s) { s.pop_back(); }},
        {"side value 3", [](Mesh&, std::vector<std::uint8_t>& s) { s[4] = 3; }},
        {"index outside", [](Mesh& m, std::vector<std::uint8_t>&) { m.subMeshes[0].triangles[5] = 99; }},
        {"short normals", [](Mesh& m, std::vector<std::uint8_t>&) { m.normals.pop_back(); }},
        {"zero normal plane", nullptr},
    };
    for (const Row& row : rows) {
        // A fresh cube for each row keeps one row's damage out of the next.
        std::unique_ptr<Mesh> owned = UnitCube();
        Mesh& mesh = *owned;
        std::vector<std::uint8_t> sides(mesh.vertices.size(), 2);
        glm::vec3 normal(1, 0, 0);
        if (row.spoil)
            row.spoil(mesh, sides);
        else
            normal = glm::vec3(0);
        // With nothing spoiled this is a cut through the cube's middle that succeeds, so a failure
        // can come only from the row's own change.
        const MeshCutResult result = Engine::MeshCut::Cut(mesh, glm::mat4(1.0f), glm::vec3(0.5f), normal, sides);
        EXPECT_FALSE(result.success) << row.name;
        EXPECT_FALSE(result.error.empty()) << row.name;
        EXPECT_TRUE(result.pieces.empty()) << row.name;
    }
}

class MeshCutterTest : public PlatformTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before any game object is created.
        PlatformTest::SetUp();
        object = Engine::GameObject::Create("Cutter");
        cutter = object->AddComponent<Engine::MeshCutter>();
        cube = UnitCube();
        other = SkinnedStrip();
        meshObject = Engine::GameObject::Create("Body");
    }

    // By default the plane decides the sides. Passing 0 puts every vertex on the first side, which
    // leaves nothing for the second piece and makes the cut fail.
    Engine::MeshCutTarget Target(Mesh& mesh, std::uint8_t side = 2) {
        Engine::MeshCutTarget target;
        target.transform = Engine::Ref<Engine::Transform>(meshObject->transform());
        target.mesh = Engine::Ref<Mesh>(&mesh);
        target.vertexSides.assign(mesh.vertices.size(), side);
        return target;
    }

    Engine::GameObject* object = nullptr;
    Engine::GameObject* meshObject = nullptr;
    Engine::MeshCutter* cutter = nullptr;
    // The fixture owns both meshes, so they outlive the frames in which queued requests are worked
    // on; targets only refer to them.
    std::unique_ptr<Mesh> cube;
    std::unique_ptr<Mesh> other;
};

TEST_F(MeshCutterTest, EachRequestCompletesWithItsOwnResultInALaterFrame) {
    std::vector<std::pair<int, int>> completed;  // request, first piece's vertex count
    // The id is captured by value because the returned callback runs long after this call has
    // ended; the list is captured by reference and outlives the frames stepped here. A failed cut
    // is recorded as -1, which no vertex count can equal.
    auto record = [&](int id) {
        return [&completed, id](const MeshCutResult& r) {
            completed.emplace_back(id, r.success ? r.pieces[0].vertexCount() : -1);
        };
    };
    cutter->Cut(Target(*cube), glm::vec3(0.5f), {1, 0, 0}, record(1));
    cutter->Cut(Target(*other), glm::vec3(0.5f, 0, 0), {1, 0, 0}, record(2));
    cutter->Cut(Target(*cube, 0), glm::vec3(0.5f), {1, 0, 0}, record(3));
    EXPECT_TRUE(completed.empty()) << "never within the request's call";
    // All three wait together, and the single frame stepped next must finish them in the order
    // they were made.
    EXPECT_EQ(cutter->PendingCount(), 3);
    StepFrames(1);
    // The expected counts come from direct cuts with an identity matrix, which matches the target
    // because its object is never moved.
    const MeshCutResult cubeCut = Engine::MeshCut::Cut(*cube, glm::mat4(1.0f), glm::vec3(0.5f), {1, 0, 0},
                                                       std::vector<std::uint8_t>(cube->vertices.size(), 2));
    const MeshCutResult stripCut = Engine::MeshCut::Cut(*other, glm::mat4(1.0f), glm::vec3(0.5f, 0, 0), {1, 0, 0},
                                                        std::vector<std::uint8_t>(other->vertices.size(), 2));
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_EQ(completed[0], std::make_pair(1, cubeCut.pieces[0].vertexCount()));
    EXPECT_EQ(completed[1], std::make_pair(2, stripCut.pieces[0].vertexCount()));
    EXPECT_EQ(completed[2], std::make_pair(3, -1)) << "a failed cut completes as failed";
    EXPECT_EQ(CountLogsContaining("MeshCutter"), 1) << "one error line for the failed cut";
}

TEST_F(MeshCutterTest, ARequestMadeInACompletionWaitsForTheNextFrame) {
    int second = 0;
    // The inner request is made while the cutter is handing out results. If it were taken up in
    // the same pass, the counter would already be 1 after the first frame.
    cutter->Cut(Target(*cube), glm::vec3(0.5f), {1, 0, 0}, [&](const MeshCutResult&) {
        cutter->Cut(Target(*cube), glm::vec3(0.5f), {1, 0, 0}, [&](const MeshCutResult&) { ++second; });
    });
    StepFrames(1);
    EXPECT_EQ(second, 0);
    StepFrames(1);
    EXPECT_EQ(second, 1);
}

TEST_F(MeshCutterTest, ADestroyedCutterNeverCompletesItsRequests) {
    int calls = 0;
    cutter->Cut(Target(*cube), glm::vec3(0.5f), {1, 0, 0}, [&](const MeshCutResult&) { ++calls; });
    Engine::DestroyImmediate(object);
    // Steps one frame more than a request normally needs, so a late completion would show up too.
    StepFrames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(MeshCutterTest, ACompletionThatDestroysTheCutterStopsTheOthers) {
    int calls = 0;
    // Both requests are due in the same frame. The first callback destroys the cutter while it is
    // still delivering, so the second must be dropped and the count stays at 1.
    cutter->Cut(Target(*cube), glm::vec3(0.5f), {1, 0, 0}, [&](const MeshCutResult&) {
        ++calls;
        Engine::DestroyImmediate(object);
    });
    cutter->Cut(Target(*cube), glm::vec3(0.5f), {1, 0, 0}, [&](const MeshCutResult&) { ++calls; });
    StepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(MeshCutterTest, ATargetWithoutAMeshFails) {
    // Starts as false, so the test also proves that the callback was called at all and the request
    // was not silently dropped.
    bool failed = false;
    Engine::MeshCutTarget target;
    cutter->Cut(target, glm::vec3(0), {1, 0, 0}, [&](const MeshCutResult& r) { failed = !r.success; });
    StepFrames(1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(cutter->CutCount(), 0);
}

}  // namespace
}  // namespace Testing
