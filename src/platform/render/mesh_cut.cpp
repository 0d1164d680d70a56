/*
 * Splits a triangle mesh in two along a plane, or along sides given per vertex, and caps the
 * opening in both pieces. Cut checks its input, moves the plane into mesh space, then hands each
 * triangle to one side or splits it, recording the segments where cuts run. The segments are
 * chained into loops, flattened to 2D and triangulated by ear clipping once, for both pieces. One
 * PieceBuilder per piece gives source vertices, cut points and cap points their numbers in that
 * piece. Failed checks return a result carrying an error text.
 */
#include "platform/render/mesh_cut.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <map>
#include <unordered_map>
#include <utility>

namespace Engine {

// The cap's triangles come last, as Cut puts them in the final sub-mesh.
std::vector<int> MeshCutPiece::triangles() const {
    std::vector<int> all;
    for (const std::vector<int>& s : subMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

namespace MeshCut {

// Blends two vertices' bones at t (0 gives a, 1 gives b), adding up a bone that both use. With a
// all on bone 2, b half on 2 and half on 5, and t 0.5, bone 2 gets 0.5 + 0.25 = 0.75 and bone 5
// gets 0.25.
BoneWeight InterpolateBoneWeights(const BoneWeight& a, const BoneWeight& b, float t) {
    std::array<std::pair<int, float>, 8> merged{};
    int count = 0;
    auto add = [&](int bone, float weight) {
        if (!(weight > 0.0f)) return;  // also drops NaN, which has no place in the ordering below
        for (int i = 0; i < count; ++i)
            if (merged[static_cast<std::size_t>(i)].first == bone) {
                merged[static_cast<std::size_t>(i)].second += weight;
                return;
            }
        merged[static_cast<std::size_t>(count++)] = {bone, weight};
    };
    const float sa = 1.0f - t;
    add(a.boneIndex0, a.weight0 * sa);
    add(a.boneIndex1, a.weight1 * sa);
    add(a.boneIndex2, a.weight2 * sa);
    add(a.boneIndex3, a.weight3 * sa);
    add(b.boneIndex0, b.weight0 * t);
    add(b.boneIndex1, b.weight1 * t);
    add(b.boneIndex2, b.weight2 * t);
    add(b.boneIndex3, b.weight3 * t);
    // Largest first; equal weights keep the lower bone index first. An
    // insertion sort of the at most eight entries (GCC's optimiser warns
    // falsely about std::sort's threshold on so short an array).
    auto before = [](const std::pair<int, float>& x, const std::pair<int, float>& y) {
        return x.second != y.second ? x.second > y.second : x.first < y.first;
    };
    for (int i = 1; i < count; ++i) {
        const std::pair<int, float> entry = merged[static_cast<std::size_t>(i)];
        int j = i;
        for (; j > 0 && before(entry, merged[static_cast<std::size_t>(j - 1)]); --j)
            merged[static_cast<std::size_t>(j)] = merged[static_cast<std::size_t>(j - 1)];
        merged[static_cast<std::size_t>(j)] = entry;
    }
    // A vertex holds four bones, so the smallest weights are dropped and the rest divided by their
    // sum to add up to 1 again. Of 0.4, 0.3, 0.2, 0.06 and 0.04 the last goes, and 0.4 becomes 0.4
    // / 0.96, about 0.417.
    count = std::min(count, 4);
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) sum += merged[static_cast<std::size_t>(i)].second;
    BoneWeight result;
    // Without a positive weight the result keeps its zero weights, which also avoids dividing by
    // zero.
    if (count == 0 || sum <= 0.0f) return result;
    int* indices[4] = {&result.boneIndex0, &result.boneIndex1, &result.boneIndex2, &result.boneIndex3};
    float* weights[4] = {&result.weight0, &result.weight1, &result.weight2, &result.weight3};
    for (int i = 0; i < count; ++i) {
        *indices[i] = merged[static_cast<std::size_t>(i)].first;
        *weights[i] = merged[static_cast<std::size_t>(i)].second / sum;
    }
    return result;
}

namespace {

// A new point on a cut edge: the edge's ends in a fixed order (by position,
// then index) so that two edges at the same place give the same bits.
struct EdgePoint {
    // Both are vertex indices in the source mesh, not in a piece.
    int first = 0;
    int second = 0;
    // Share of the second end: 0 lies at first, 1 at second.
    float t = 0.0f;
    glm::vec3 position{0.0f};
};

// A corner of the cap, used by both pieces. It holds no normal, because the two caps face opposite
// ways.
struct CapPoint {
    glm::vec3 position{0.0f};
    BoneWeight weight;
};

// Collects one piece's vertices and triangles. Each Add method for a vertex returns its index in
// the piece and creates it on first use only. Normals, uv and bone weights are pushed just when
// the source has them, so every list stays empty or as long as the vertices. It keeps a reference
// to the source mesh, which must outlive it.
class PieceBuilder {
public:
    // All sub-meshes exist from the start, even if they stay empty, so a sub-mesh index means the
    // same in the source and in both pieces.
    PieceBuilder(const Mesh& source, int subMeshCount) : source_(source) { piece.subMeshes.resize(subMeshCount); }

    int AddSource(int index) {
        // The vertex count before the push is the index the new vertex will get; an index already
        // mapped keeps its old value.
        auto [it, added] = sourceToPiece_.try_emplace(index, piece.vertexCount());
        if (added) {
            piece.vertices.push_back(source_.vertices[static_cast<std::size_t>(index)]);
            if (!source_.normals.empty()) piece.normals.push_back(source_.normals[static_cast<std::size_t>(index)]);
            if (!source_.uv.empty()) piece.uv.push_back(source_.uv[static_cast<std::size_t>(index)]);
            if (!source_.boneWeights.empty())
                piece.boneWeights.push_back(source_.boneWeights[static_cast<std::size_t>(index)]);
        }
        return it->second;
    }

    // Keyed by the edge's vertex indices, not by position: triangles sharing an edge share the new
    // vertex, while edges that coincide at a seam keep separate normals and uv.
    int AddEdgePoint(const EdgePoint& point) {
        auto key = std::make_pair(std::min(point.first, point.second), std::max(point.first, point.second));
        auto [it, added] = edgeToPiece_.try_emplace(key, piece.vertexCount());
        if (added) {
            const auto f = static_cast<std::size_t>(point.first);
            const auto s = static_cast<std::size_t>(point.second);
            piece.vertices.push_back(point.position);
            if (!source_.normals.empty()) {
                glm::vec3 n = source_.normals[f] * (1.0f - point.t) + source_.normals[s] * point.t;
                float length = glm::length(n);
                // Opposite normals can cancel out, as (1, 0, 0) and (-1, 0, 0) do at t 0.5; the
                // first end's normal then stands in, avoiding a division by zero.
                piece.normals.push_back(length > 1e-12f ? n / length : source_.normals[f]);
            }
            if (!source_.uv.empty()) piece.uv.push_back(source_.uv[f] * (1.0f - point.t) + source_.uv[s] * point.t);
            if (!source_.boneWeights.empty())
                piece.boneWeights.push_back(
                    InterpolateBoneWeights(source_.boneWeights[f], source_.boneWeights[s], point.t));
        }
        return it->second;
    }

    // Cap vertices have their own map, so they are never merged with surface vertices at the same
    // place. This keeps the cap's flat normal and uv apart from the surface's and leaves a hard
    // edge around the cut.
    int AddCapPoint(int id, const CapPoint& point, const glm::vec3& normal, const glm::vec2& uv) {
        auto [it, added] = capToPiece_.try_emplace(id, piece.vertexCount());
        if (added) {
            piece.vertices.push_back(point.position);
            if (!source_.normals.empty()) piece.normals.push_back(normal);
            if (!source_.uv.empty()) piece.uv.push_back(uv);
            if (!source_.boneWeights.empty()) piece.boneWeights.push_back(point.weight);
        }
        return it->second;
    }

    void AddTriangle(int subMesh, int a, int b, int c) {
        std::vector<int>& list = piece.subMeshes[static_cast<std::size_t>(subMesh)];
        list.push_back(a);
        list.push_back(b);
        list.push_back(c);
        ++triangleCount;
    }

    MeshCutPiece piece;
    int triangleCount = 0;

private:
    const Mesh& source_;
    std::unordered_map<int, int> sourceToPiece_;
    std::map<std::pair<int, int>, int> edgeToPiece_;
    std::unordered_map<int, int> capToPiece_;
};

MeshCutResult Fail(std::string error) {
    MeshCutResult result;
    result.error = std::move(error);
    return result;
}

// Exact comparison by x, then y, then z. It is false both ways for equal positions, so the caller
// breaks that tie by index.
bool LessByPosition(const glm::vec3& a, const glm::vec3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// Twice the signed area of a, b, c: positive when they turn counter-clockwise. (0, 0), (1, 0), (0,
// 1) gives 1.
float Cross2(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle. The small tolerance counts points on an edge as inside, so
// an ear is not cut through a vertex touching its border.
bool InOrOnTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    constexpr float kEps = 1e-9f;
    return Cross2(a, b, p) >= -kEps && Cross2(b, c, p) >= -kEps && Cross2(c, a, p) >= -kEps;
}

// Ear clipping of one counter-clockwise polygon; appends triangles of
// polygon entries. Collinear points stay in the polygon until they are an
// ear's corner, so every polygon edge is a triangle's edge.
void EarClip(const std::vector<glm::vec2>& points, std::vector<int> polygon, std::vector<std::array<int, 3>>& out) {
    constexpr float kEps = 1e-12f;
    // Each pass emits one triangle and removes one corner, so n points give n - 2 triangles and
    // the loop ends for any input.
    while (polygon.size() > 3) {
        const std::size_t n = polygon.size();
        std::size_t chosen = n;
        std::size_t fallback = 0;
        float fallbackArea = -1e30f;
        for (std::size_t i = 0; i < n && chosen == n; ++i) {
            const int ia = polygon[(i + n - 1) % n];
            const int ib = polygon[i];
            const int ic = polygon[(i + 1) % n];
            const glm::vec2& a = points[static_cast<std::size_t>(ia)];
            const glm::vec2& b = points[static_cast<std::size_t>(ib)];
            const glm::vec2& c = points[static_cast<std::size_t>(ic)];
            const float area = Cross2(a, b, c);
            // Remembers the corner with the largest signed area, in case no corner passes the ear
            // tests.
            if (area > fallbackArea) {
                fallbackArea = area;
                fallback = i;
            }
            // Reflex and collinear corners are no ears.
            if (area <= kEps) continue;
            bool blocked = false;
            for (int other : polygon) {
                if (other == ia || other == ib || other == ic) continue;
                const glm::vec2& p = points[static_cast<std::size_t>(other)];
                // A loop can visit one position twice under different entries; a point lying
                // exactly on a corner must not block the ear.
                if (p == a || p == b || p == c) continue;
                if (InOrOnTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (!blocked) chosen = i;
        }
        if (chosen == n) chosen = fallback;  // only degenerate corners remain
        out.push_back({polygon[(chosen + n - 1) % n], polygon[chosen], polygon[(chosen + 1) % n]});
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    if (polygon.size() == 3) out.push_back({polygon[0], polygon[1], polygon[2]});
}

// Packs the bits of x and y into one key and hands z back separately, as three floats do not fit
// in 64 bits. Comparing bits means that points merge only when they were computed identically,
// which the fixed end order of EdgePoint provides for.
std::uint64_t PositionKey(const glm::vec3& p, std::uint32_t& zBits) {
    std::uint32_t x = 0, y = 0;
    std::memcpy(&x, &p.x, sizeof x);
    std::memcpy(&y, &p.y, sizeof y);
    std::memcpy(&zBits, &p.z, sizeof zBits);
    return (static_cast<std::uint64_t>(x) << 32) | y;
}

}  // namespace

MeshCutResult Cut(const Mesh& mesh, const glm::mat4& localToWorld, const glm::vec3& worldPoint,
                  const glm::vec3& worldNormal, const std::vector<std::uint8_t>& sides) {
    const std::size_t vertexCount = mesh.vertices.size();
    // All checks run before any vertex is looked up: the code below indexes the sides, the
    // per-vertex lists and the vertices without testing again.
    if (sides.size() != vertexCount)
        return Fail("side array of " + std::to_string(sides.size()) + " entries for " + std::to_string(vertexCount) +
                    " vertices");
    for (std::uint8_t side : sides)
        if (side > kPlaneDecides) return Fail("side value " + std::to_string(side) + " (0, 1 or 2 expected)");
    auto listFits = [&](std::size_t size) { return size == 0 || size == vertexCount; };
    if (!listFits(mesh.normals.size()) || !listFits(mesh.uv.size()) || !listFits(mesh.boneWeights.size()))
        return Fail("a per-vertex list is not as long as the vertices");
    for (const SubMesh& subMesh : mesh.subMeshes) {
        if (subMesh.triangles.size() % 3 != 0) return Fail("a sub-mesh's index count is no multiple of 3");
        for (int index : subMesh.triangles)
            if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
                return Fail("triangle index " + std::to_string(index) + " outside the vertices");
    }

    // The plane in the mesh's space.
    const glm::mat4 worldToLocal = glm::inverse(localToWorld);
    const glm::vec3 point = glm::vec3(worldToLocal * glm::vec4(worldPoint, 1.0f));
    // A plane's normal moves to local space by the transposed matrix, because n · (M x) equals (Mᵀ
    // n) · x. This holds under non-uniform scale too, where rotating the normal back would tilt
    // the plane.
    glm::vec3 normal = glm::transpose(glm::mat3(localToWorld)) * worldNormal;
    const float normalLength = glm::length(normal);
    // Written as a negated comparison so that a NaN length fails as well.
    if (!(normalLength > 1e-12f)) return Fail("the plane normal is zero");
    normal /= normalLength;

    std::vector<float> distance(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) distance[i] = glm::dot(mesh.vertices[i] - point, normal);
    // The first side is the one the normal points to. A vertex exactly on the plane counts as
    // second side.
    auto planeSide = [&](int index) {
        return distance[static_cast<std::size_t>(index)] > 0.0f ? kFirstSide : kSecondSide;
    };

    // One sub-mesh more than the source has, for the cap: a mesh with sub-meshes 0 and 1 gets its
    // cap in 2.
    const int subMeshCount = mesh.subMeshCount() + 1;
    std::array<PieceBuilder, 2> builders{PieceBuilder(mesh, subMeshCount), PieceBuilder(mesh, subMeshCount)};

    std::map<std::pair<int, int>, EdgePoint> edgePoints;
    // Finds or makes the cut point of an edge, whichever way round a and b are given. The returned
    // reference stays valid while further points are added, since std::map does not move its
    // entries.
    auto edgePoint = [&](int a, int b) -> const EdgePoint& {
        auto key = std::make_pair(std::min(a, b), std::max(a, b));
        auto it = edgePoints.find(key);
        if (it != edgePoints.end()) return it->second;
        const glm::vec3& pa = mesh.vertices[static_cast<std::size_t>(a)];
        const glm::vec3& pb = mesh.vertices[static_cast<std::size_t>(b)];
        EdgePoint p;
        // Seam vertices repeat a position under other indices. Ordering the ends by position makes
        // the arithmetic below run the same for both edges, so their cut points match bit for bit
        // and the cap can join them.
        const bool aFirst = LessByPosition(pa, pb) || (pa == pb && a < b);
        p.first = aFirst ? a : b;
        p.second = aFirst ? b : a;
        const float df = distance[static_cast<std::size_t>(p.first)];
        const float ds = distance[static_cast<std::size_t>(p.second)];
        // Given sides can split an edge that the plane does not cross; such an edge is cut at its
        // middle. Otherwise distances 3 and -1 give t = 3 / (3 + 1) = 0.75.
        const bool crosses = (df > 0.0f) != (ds > 0.0f) && df != ds;
        p.t = crosses ? std::clamp(df / (df - ds), 0.0f, 1.0f) : 0.5f;
        const glm::vec3& pf = mesh.vertices[static_cast<std::size_t>(p.first)];
        const glm::vec3& ps = mesh.vertices[static_cast<std::size_t>(p.second)];
        p.position = pf + (ps - pf) * p.t;
        return edgePoints.emplace(key, p).first->second;
    };

    // Cap points by position, and the cut edges as piece 0's cap walks them.
    std::vector<CapPoint> capPoints;
    std::unordered_map<std::uint64_t, std::vector<std::pair<std::uint32_t, int>>> capPointsByPosition;
    // Returns one id per distinct position. Cut points from both sides of a seam thus become the
    // same cap corner, without which the loops would break there.
    auto capPoint = [&](const EdgePoint& p) {
        std::uint32_t z = 0;
        const std::uint64_t key = PositionKey(p.position, z);
        auto& bucket = capPointsByPosition[key];
        for (const auto& [bits, id] : bucket)
            if (bits == z) return id;
        CapPoint cap;
        cap.position = p.position;
        if (!mesh.boneWeights.empty())
            cap.weight = InterpolateBoneWeights(mesh.boneWeights[static_cast<std::size_t>(p.first)],
                                                mesh.boneWeights[static_cast<std::size_t>(p.second)], p.t);
        capPoints.push_back(cap);
        const int id = static_cast<int>(capPoints.size()) - 1;
        bucket.emplace_back(z, id);
        return id;
    };
    std::vector<std::pair<int, int>> segments;

    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& triangles = mesh.subMeshes[static_cast<std::size_t>(s)].triangles;
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::array<int, 3> tri{triangles[t], triangles[t + 1], triangles[t + 2]};
            std::array<std::uint8_t, 3> side{};
            bool byPlane = false;
            // One vertex left to the plane hands the whole triangle to it, overriding the sides
            // given for the other two.
            for (int k = 0; k < 3; ++k) byPlane |= sides[static_cast<std::size_t>(tri[k])] == kPlaneDecides;
            for (int k = 0; k < 3; ++k) side[k] = byPlane ? planeSide(tri[k]) : sides[static_cast<std::size_t>(tri[k])];
            if (side[0] == side[1] && side[1] == side[2]) {
                PieceBuilder& b = builders[side[0]];
                b.AddTriangle(s, b.AddSource(tri[0]), b.AddSource(tri[1]), b.AddSource(tri[2]));
                continue;
            }
            // With two sides and no agreement, exactly one vertex stands alone. Sides 0, 1, 0 give
            // k = 1, so a is vertex 2 and c is vertex 0; taking them in cyclic order preserves the
            // winding.
            const int k = side[0] != side[1] && side[0] != side[2] ? 0 : (side[1] != side[0] ? 1 : 2);
            const int lone = tri[k];
            const int a = tri[(k + 1) % 3];
            const int c = tri[(k + 2) % 3];
            const std::uint8_t loneSide = side[k];
            const EdgePoint& p = edgePoint(lone, a);
            const EdgePoint& q = edgePoint(lone, c);
            PieceBuilder& loneBuilder = builders[loneSide];
            PieceBuilder& otherBuilder = builders[1 - loneSide];
            // The lone vertex keeps one triangle (lone, p, q). The remaining quad p, a, c, q
            // becomes two triangles on the other side, wound like the source triangle.
            loneBuilder.AddTriangle(s, loneBuilder.AddSource(lone), loneBuilder.AddEdgePoint(p),
                                    loneBuilder.AddEdgePoint(q));
            const int op = otherBuilder.AddEdgePoint(p);
            const int oq = otherBuilder.AddEdgePoint(q);
            const int oa = otherBuilder.AddSource(a);
            const int oc = otherBuilder.AddSource(c);
            otherBuilder.AddTriangle(s, op, oa, oc);
            otherBuilder.AddTriangle(s, op, oc, oq);
            const int cp = capPoint(p);
            const int cq = capPoint(q);
            // Both cut points can fall on one place, for instance at a lone vertex lying on the
            // plane; a segment of no length would only disturb the loops.
            if (cp == cq) continue;
            // The cap must run along a shared edge against the surface triangle. Piece 0 has the
            // edge as p to q when it owns the lone vertex, so its cap goes q to p; when it owns
            // the quad, the directions swap.
            segments.push_back(loneSide == kFirstSide ? std::make_pair(cq, cp) : std::make_pair(cp, cq));
        }
    }

    // Checked before the caps are added, so the counts cover surface triangles alone.
    if (builders[0].triangleCount == 0 || builders[1].triangleCount == 0)
        return Fail(builders[0].triangleCount == 0 ? "the first piece has no triangle"
                                                   : "the second piece has no triangle");

    // The loops of cut edges.
    std::vector<std::vector<int>> outgoing(capPoints.size());
    // Lists the segments leaving each cap point, so the walk below finds its next step without
    // searching them all.
    for (std::size_t i = 0; i < segments.size(); ++i)
        outgoing[static_cast<std::size_t>(segments[i].first)].push_back(static_cast<int>(i));
    std::vector<bool> used(segments.size(), false);
    std::vector<std::vector<int>> loops;
    // Follows segments from end to start until the walk returns to its first point, using each
    // segment once. Segments (0, 1), (1, 2), (2, 0) give the loop 0, 1, 2.
    for (std::size_t start = 0; start < segments.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        std::vector<int> loop{segments[start].first};
        int current = segments[start].second;
        while (current != segments[start].first) {
            loop.push_back(current);
            int next = -1;
            for (int candidate : outgoing[static_cast<std::size_t>(current)])
                if (!used[static_cast<std::size_t>(candidate)]) {
                    next = candidate;
                    break;
                }
            if (next < 0) break;  // an open loop: closed by one more edge
            used[static_cast<std::size_t>(next)] = true;
            current = segments[static_cast<std::size_t>(next)].second;
        }
        // Fewer than three points enclose no area to fill.
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }

    // Plane coordinates: (u, v, normal) is right-handed.
    const glm::vec3 helper = std::abs(normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 u = glm::normalize(glm::cross(helper, normal));
    const glm::vec3 v = glm::cross(normal, u);
    // These coordinates serve twice: for the triangulation and as the cap's uv, measured in the
    // mesh's local units.
    std::vector<glm::vec2> planar(capPoints.size());
    for (std::size_t i = 0; i < capPoints.size(); ++i)
        planar[i] = {glm::dot(capPoints[i].position, u), glm::dot(capPoints[i].position, v)};

    std::vector<std::array<int, 3>> capTriangles;  // counter-clockwise about +normal
    for (std::vector<int>& loop : loops) {
        // Shoelace sum, twice the loop's signed area. A negative one means clockwise, and the loop
        // is reversed because EarClip takes only counter-clockwise corners as ears.
        float area = 0.0f;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const glm::vec2& a = planar[static_cast<std::size_t>(loop[i])];
            const glm::vec2& b = planar[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
            area += a.x * b.y - b.x * a.y;
        }
        if (area < 0.0f) std::reverse(loop.begin(), loop.end());
        EarClip(planar, loop, capTriangles);
    }

    const int capSubMesh = subMeshCount - 1;
    for (int pieceIndex = 0; pieceIndex < 2; ++pieceIndex) {
        PieceBuilder& b = builders[static_cast<std::size_t>(pieceIndex)];
        // Piece 0 lies on the side the normal points to, so its cap faces against the normal, and
        // piece 1's along it.
        const glm::vec3 outward = pieceIndex == 0 ? -normal : normal;
        for (const auto& triangle : capTriangles) {
            std::array<int, 3> vertex{};
            for (int k = 0; k < 3; ++k) {
                const auto id = static_cast<std::size_t>(triangle[k]);
                vertex[k] = b.AddCapPoint(triangle[k], capPoints[id], outward, planar[id]);
            }
            // The triangles are counter-clockwise about the normal; swapping two corners turns
            // them to face the other way for piece 0.
            if (pieceIndex == 0)
                b.AddTriangle(capSubMesh, vertex[0], vertex[2], vertex[1]);
            else
                b.AddTriangle(capSubMesh, vertex[0], vertex[1], vertex[2]);
        }
    }

    MeshCutResult result;
    result.success = true;
    result.pieces.push_back(std::move(builders[0].piece));
    result.pieces.push_back(std::move(builders[1].piece));
    // Bone indices are carried over unchanged into the pieces' weights, so the source's bind poses
    // still fit them.
    result.bindposes = mesh.bindposes;
    return result;
}

}  // namespace MeshCut

}  // namespace Engine
