// World positions read from transforms, which keep their world pose once
// read: 10,000 transforms in chains of depth 1 (10,000 roots), 4 or 16
// (625 chains), each placed off its parent and turned; per frame 1 % of
// them (100 chains' last transforms, others each frame) get a new local
// position, then all 10,000 world positions are read. Against reading the
// positions of 10,000 precomputed world matrices from a plain array in the
// same run. Heap allocations are counted over our frames: the target is
// none.
//
// A last run, without a target, moves 100 transforms at any depth of the
// chains instead: each moved transform's chain below it then computes its
// world poses anew on the next read (about 850 transforms a frame at depth
// 16).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

constexpr int kTransforms = 10000;
constexpr int kMovedPerFrame = kTransforms / 100;

const bool kDepth1Row = bench::ReportRow("10,000 world positions, depth 1, 1% moved", "BM_TransformReads/1",
                                         "BM_PrecomputedMatrixReads", "2", "allocs_per_frame", "0");
const bool kDepth4Row = bench::ReportRow("10,000 world positions, depth 4, 1% moved", "BM_TransformReads/4",
                                         "BM_PrecomputedMatrixReads", "2", "allocs_per_frame", "0");
const bool kDepth16Row = bench::ReportRow("10,000 world positions, depth 16, 1% moved", "BM_TransformReads/16",
                                          "BM_PrecomputedMatrixReads", "2", "allocs_per_frame", "0");
const bool kAnyDepthRow =
    bench::ReportRow("10,000 world positions, depth 16, 1% moved at any depth", "BM_TransformReadsMovedAtAnyDepth/16",
                     "BM_PrecomputedMatrixReads", "-", "allocs_per_frame", "0");

// A small offset and turn of its own for the n-th transform made.
glm::vec3 OffsetOf(int n) {
    return glm::vec3(0.5f + 0.01f * static_cast<float>(n % 13), 0.25f, -0.1f * static_cast<float>(n % 7));
}
glm::quat TurnOf(int n) {
    return glm::angleAxis(0.1f + 0.02f * static_cast<float>(n % 11), glm::normalize(glm::vec3(0.2f, 1.0f, 0.1f)));
}

// The 10,000 transforms of one depth.
struct Chains {
    explicit Chains(int depth) : depth(depth) {
        for (int made = 0; made < kTransforms; ++made) {
            const bool chainStarts = made % depth == 0;
            Engine::Transform* t = Engine::GameObject::Create("Node")->transform();
            if (!chainStarts) t->SetParent(transforms.back(), false);
            t->SetLocalPosition(OffsetOf(made));
            t->SetLocalRotation(TurnOf(made));
            transforms.push_back(t);
            if (made % depth == depth - 1) ends.push_back(t);
        }
        positions.resize(kTransforms);
        Frame(false);  // every world pose read once
    }

    // Moves 100 transforms (chains' last ones, or any), then reads every
    // world position.
    void Frame(bool anyDepth) {
        const std::vector<Engine::Transform*>& movable = anyDepth ? transforms : ends;
        for (int k = 0; k < kMovedPerFrame; ++k) {
            // 97 is prime to the counts: a frame's 100 are spread, and each
            // moves in turn.
            Engine::Transform* t = movable[(next + static_cast<std::size_t>(k) * 97) % movable.size()];
            t->SetLocalPosition(t->localPosition() + glm::vec3(0.0f, 0.001f, 0.0f));
        }
        next += kMovedPerFrame;
        Engine::Transform* const* from = transforms.data();
        glm::vec3* to = positions.data();
        for (std::size_t i = 0, n = transforms.size(); i < n; ++i) to[i] = from[i]->position();
        benchmark::ClobberMemory();
    }

    int depth;
    std::vector<Engine::Transform*> transforms;  // each chain from its root
    std::vector<Engine::Transform*> ends;        // the chains' last transforms
    std::vector<glm::vec3> positions;
    std::size_t next = 0;
};

// Every depth's transforms, made one depth after the other into one scene
// before anything is measured, so that each depth's objects lie in memory
// as a level's freshly made objects do (none takes the freed places of
// another's).
struct Fixture {
    Fixture() {
        Engine::Platform::Reset();
        Game::RegisterAllTypes();
        Engine::SceneManager::CreateScene("Bench");
        for (int depth : {1, 4, 16}) depths.push_back(std::make_unique<Chains>(depth));
    }
    ~Fixture() {
        depths.clear();
        Engine::Platform::Reset();
    }
    Chains& Of(int depth) {
        for (const auto& chains : depths)
            if (chains->depth == depth) return *chains;
        return *depths.front();
    }
    std::vector<std::unique_ptr<Chains>> depths;
};

// main releases it before the program's statics go.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

Chains& Shared(int depth) {
    std::unique_ptr<Fixture>& fixture = SharedSlot();
    if (fixture == nullptr) fixture = std::make_unique<Fixture>();
    return fixture->Of(depth);
}

void MeasureFrames(benchmark::State& state, bool anyDepth) {
    Chains& f = Shared(static_cast<int>(state.range(0)));
    long frames = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        f.Frame(anyDepth);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
    state.SetItemsProcessed(state.iterations() * kTransforms);
}

void BM_TransformReads(benchmark::State& state) { MeasureFrames(state, false); }
BENCHMARK(BM_TransformReads)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_TransformReadsMovedAtAnyDepth(benchmark::State& state) { MeasureFrames(state, true); }
BENCHMARK(BM_TransformReadsMovedAtAnyDepth)->Arg(16)->Unit(benchmark::kMicrosecond);

// The plain floor: the world matrices already computed, in one array.
void BM_PrecomputedMatrixReads(benchmark::State& state) {
    std::vector<glm::mat4> matrices(kTransforms);
    for (int i = 0; i < kTransforms; ++i)
        matrices[static_cast<std::size_t>(i)] =
            glm::translate(glm::mat4(1.0f), OffsetOf(i)) * glm::mat4_cast(TurnOf(i));
    std::vector<glm::vec3> positions(kTransforms);
    for (auto _ : state) {
        const glm::mat4* from = matrices.data();
        glm::vec3* to = positions.data();
        for (std::size_t i = 0, n = matrices.size(); i < n; ++i) to[i] = glm::vec3(from[i][3]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTransforms);
}
BENCHMARK(BM_PrecomputedMatrixReads)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunSpecified(argc, argv)) return 1;
    SharedSlot().reset();
    benchmark::Shutdown();
    return 0;
}
