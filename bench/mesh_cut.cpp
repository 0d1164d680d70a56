// Cutting a humanoid body mesh (a subdivided box per bone of a 13-bone
// skeleton, each vertex weighted to its bone and its parent) across the
// waist, against copying the same mesh's arrays in the same run. A cut
// walks every triangle once and adds the cut edges and the cap, so it
// should stay within a small multiple of a plain copy. A cache hit makes
// no cut: it builds the two half meshes from the cached arrays, and those
// two meshes are its only allocations (allocs_per_hit).
#include "platform/render/mesh_cut.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "platform/render/mesh.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/model/sliced_mesh_info.hpp"

namespace {

constexpr double kTarget = 25.0;

const bool kCutRow =
    bench::ReportRow("cut of a humanoid mesh, 6,318 vertices", "BM_CutHumanoid", "BM_CopyHumanoidArrays", "25");
// A hit makes the two half meshes and nothing else: each mesh object and
// the blocks of the arrays it fills.
const bool kHitRow =
    bench::ReportRow("cache hit of the cut humanoid", "BM_CacheHit", "BM_CutHumanoid", "-", "allocs_per_hit", "24");
constexpr int kSubdivisions = 8;

struct BoneBox {
    glm::vec3 min, max;
    int bone, parent;
};

// The sample humanoid: pelvis, spine, head, two arms and forearms, two
// thighs and knees, hips; 1.8 m tall.
const std::array<BoneBox, 13> kBody{{
    {{-0.18f, 0.9f, -0.1f}, {0.18f, 1.1f, 0.1f}, 0, 0},
    {{-0.2f, 1.1f, -0.12f}, {0.2f, 1.5f, 0.12f}, 1, 0},
    {{-0.1f, 1.55f, -0.1f}, {0.1f, 1.8f, 0.1f}, 2, 1},
    {{0.2f, 1.3f, -0.05f}, {0.45f, 1.45f, 0.05f}, 3, 1},
    {{0.45f, 1.3f, -0.05f}, {0.7f, 1.42f, 0.05f}, 4, 3},
    {{-0.45f, 1.3f, -0.05f}, {-0.2f, 1.45f, 0.05f}, 5, 1},
    {{-0.7f, 1.3f, -0.05f}, {-0.45f, 1.42f, 0.05f}, 6, 5},
    {{0.02f, 0.85f, -0.08f}, {0.18f, 0.95f, 0.08f}, 7, 0},
    {{0.03f, 0.45f, -0.07f}, {0.17f, 0.85f, 0.07f}, 8, 7},
    {{0.04f, 0.0f, -0.06f}, {0.16f, 0.45f, 0.06f}, 9, 8},
    {{-0.18f, 0.85f, -0.08f}, {-0.02f, 0.95f, 0.08f}, 10, 0},
    {{-0.17f, 0.45f, -0.07f}, {-0.03f, 0.85f, 0.07f}, 11, 10},
    {{-0.16f, 0.0f, -0.06f}, {-0.04f, 0.45f, 0.06f}, 12, 11},
}};

void AddFace(Engine::Mesh& mesh, const glm::vec3& origin, const glm::vec3& u, const glm::vec3& v,
             const glm::vec3& normal, const BoneBox& box) {
    const int base = mesh.vertexCount();
    for (int j = 0; j <= kSubdivisions; ++j)
        for (int i = 0; i <= kSubdivisions; ++i) {
            const float s = static_cast<float>(i) / kSubdivisions, t = static_cast<float>(j) / kSubdivisions;
            mesh.vertices.push_back(origin + u * s + v * t);
            mesh.normals.push_back(normal);
            mesh.uv.push_back({s, t});
            mesh.boneWeights.push_back({box.bone, box.parent, 0, 0, 0.75f + 0.25f * t, 0.25f - 0.25f * t, 0, 0});
        }
    std::vector<int> tris = mesh.GetTriangles(0);
    for (int j = 0; j < kSubdivisions; ++j)
        for (int i = 0; i < kSubdivisions; ++i) {
            const int a = base + j * (kSubdivisions + 1) + i, b = a + 1, c = a + kSubdivisions + 2,
                      d = a + kSubdivisions + 1;
            for (int k : {a, b, c, a, c, d}) tris.push_back(k);
        }
    mesh.SetTriangles(std::move(tris), 0);
}

std::unique_ptr<Engine::Mesh> Humanoid() {
    auto mesh = std::make_unique<Engine::Mesh>();
    for (const BoneBox& box : kBody) {
        const glm::vec3 size = box.max - box.min;
        const glm::vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
        AddFace(*mesh, box.min, y, x, {0, 0, -1}, box);
        AddFace(*mesh, box.min + z, x, y, {0, 0, 1}, box);
        AddFace(*mesh, box.min, z, y, {-1, 0, 0}, box);
        AddFace(*mesh, box.min + x, y, z, {1, 0, 0}, box);
        AddFace(*mesh, box.min, x, z, {0, -1, 0}, box);
        AddFace(*mesh, box.min + y, z, x, {0, 1, 0}, box);
    }
    mesh->bindposes.assign(kBody.size(), glm::mat4(1.0f));
    return mesh;
}

struct Fixture {
    std::unique_ptr<Engine::Mesh> mesh = Humanoid();
    std::vector<std::uint8_t> sides = std::vector<std::uint8_t>(mesh->vertices.size(), 2);
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_CutHumanoid(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        Engine::MeshCutResult result =
            Engine::MeshCut::Cut(*f.mesh, glm::mat4(1.0f), glm::vec3(0, 1.2f, 0), glm::vec3(0, 1, 0), f.sides);
        benchmark::DoNotOptimize(result);
        if (!result.success) state.SkipWithError(result.error.c_str());
    }
}
BENCHMARK(BM_CutHumanoid)->Unit(benchmark::kMicrosecond);

void BM_CopyHumanoidArrays(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        std::unique_ptr<Engine::Mesh> copy = f.mesh->Copy();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyHumanoidArrays)->Unit(benchmark::kMicrosecond);

void BM_CacheHit(benchmark::State& state) {
    Fixture& f = Shared();
    Engine::MeshCutResult result =
        Engine::MeshCut::Cut(*f.mesh, glm::mat4(1.0f), glm::vec3(0, 1.2f, 0), glm::vec3(0, 1, 0), f.sides);
    Units::SliceableMeshesPool pool;
    Units::SlicePlaneKey key;
    key.presetKey = "waist";
    pool.AddSlicedMeshInfo(*f.mesh).AddSlicedMeshInfo(key, result.pieces, result.bindposes);
    long allocations = 0;
    long hits = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        Units::SlicedMeshInfos pieces = pool.TryGetSlicedMeshInfo(*f.mesh)->TryGetSlicedMeshInfo(key);
        std::unique_ptr<Engine::Mesh> first = (*pieces)[0].CreateMesh("first");
        std::unique_ptr<Engine::Mesh> second = (*pieces)[1].CreateMesh("second");
        allocations += bench::AllocationCount() - before;
        ++hits;
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
    }
    // Each made mesh: the object and one block per array it fills.
    state.counters["allocs_per_hit"] = hits > 0 ? static_cast<double>(allocations) / static_cast<double>(hits) : 0;
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const Fixture& f = Shared();
    std::printf("humanoid: %d vertices, %zu triangles\n", f.mesh->vertexCount(), f.mesh->GetTriangles(0).size() / 3);
    return bench::RunAgainstBaseline(argc, argv, "BM_CutHumanoid", "BM_CopyHumanoidArrays", kTarget,
                                     [](double cut, double copy, double ratio) {
                                         std::printf(
                                             "cut across the waist %.1f us, copy of the arrays %.1f us, ratio "
                                             "%.2fx (target: at most %.0fx; a cache hit cuts nothing, see "
                                             "BM_CacheHit and allocs_per_hit)",
                                             cut, copy, ratio, kTarget);
                                     });
}
