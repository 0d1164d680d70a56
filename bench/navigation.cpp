// Navigation and detection at a frame's scale, each beside the same work
// done plainly in the same run:
// - paths: 20 users chasing targets that circle on the sample mesh (a
//   40 x 40 floor with eight walls) for 600 frames of 1/60 s through the
//   path calculator, beside the same chase written plainly over raw Detour
//   (findNearestPoly for both ends, findPath, findStraightPath), which makes
//   the same calculations;
// - detection: 100 units each with 10 candidates in their detector, one
//   frame scan of every detector, beside the raycasts of the same pairs.
// Heap allocations are counted during the measured frames: ours must make
// none.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "behaviour/ai/nav_mesh_path_calculator.hpp"
#include "behaviour/ai/nearest_unit_activator.hpp"
#include "game_scene.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/navigation/nav_mesh_build_settings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/base_object.hpp"

namespace {

constexpr int kUsers = 20;
constexpr int kFrames = 600;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kOwners = 100;
constexpr int kCandidates = 10;

// Position is the box's centre and size its full extent, so a floor 1 high centred at -0.5 has its
// top at y = 0.
void Box(const glm::vec3& center, const glm::vec3& size, int layer = 0) {
    Engine::GameObject* go = Engine::GameObject::Create("Box");
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    go->AddComponent<Engine::BoxCollider>()->size = size;
}

// Walls stand 4 apart from x = -14 to 14, each 24 long and shifted by 5 to alternate sides. Even
// ones span z from -17 to 7 and odd ones from -7 to 17, leaving openings of 3 and 13 units at the
// floor's edges, so paths have to wind.
void SampleMesh() {
    Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    for (int i = 0; i < 8; ++i) {
        const float x = -14.0f + 4.0f * static_cast<float>(i);
        const float z = (i % 2 == 0) ? -5.0f : 5.0f;
        Box({x, 1.0f, z}, {1.0f, 2.0f, 24.0f});
    }
    auto* settings = Engine::GameObject::Create("Nav")->AddComponent<Engine::NavMeshBuildSettings>();
    settings->cellSize = 0.2f;
    // The build comes last, when the floor and the walls exist to be gathered into the mesh.
    Engine::NavMesh::Build(*settings);
}

// A chaser that walks towards the point it receives, after a target that
// circles round the floor's centre.
class Chaser : public Behaviour::INavMeshPathUser {
public:
    // The index spreads the users out: number 19 starts at x = 11.5 and chases a circle of radius
    // 15.5, still inside the floor's 20. TargetAt reads phase and radius, which are initialised
    // before the body runs.
    Chaser(int index) : phase(0.3f * static_cast<float>(index)), radius(6.0f + 0.5f * static_cast<float>(index)) {
        position = glm::vec3(-17.0f + 1.5f * static_cast<float>(index), 0.0f, -17.0f);
        target = TargetAt(0.0f);
    }
    glm::vec3 TargetAt(float time) const {
        // At 0.2 radians a second the targets move at 1.2 to 3.1 units a second, slower than the
        // chasers' 4.
        return glm::vec3(radius * std::cos(phase + 0.2f * time), 0.0f, radius * std::sin(phase + 0.2f * time));
    }
    void SetNextSamplePosition(const glm::vec3& point) override { heading = point; }
    glm::vec3 Position() const override { return position; }
    glm::vec3 NavMeshTarget() const override { return target; }
    bool IsRewriteUpdateTime() const override { return false; }
    // The plain loop repeats this half second as a literal, so the two must be changed together.
    float UpdateTime() const override { return 0.5f; }
    bool ShouldSampleSourcePositionOnNavMesh() const override { return false; }
    void Walk(float time) {
        const glm::vec3 offset = glm::vec3(heading.x - position.x, 0.0f, heading.z - position.z);
        const float length = glm::length(offset);
        // The length check avoids dividing by zero, and the minimum stops the step of 4 / 60 units
        // from passing the heading. Only x and z change.
        if (length > 1e-3f) position += offset / length * std::min(length, 4.0f * kDt);
        target = TargetAt(time);
    }

    float phase;
    float radius;
    glm::vec3 position{0.0f};
    glm::vec3 target{0.0f};
    // Until a point is received the heading is the origin, the floor's centre.
    glm::vec3 heading{0.0f};
};

// The scene and its mesh must exist before any path is asked for. The raw Detour benchmark builds
// this fixture too, so both chases run on the same mesh.
struct PathsFixture {
    PathsFixture() {
        bench::StartGameScene();
        SampleMesh();
        calculator = Engine::GameObject::Create("Calc")->AddComponent<Behaviour::NavMeshPathCalculator>();
    }
    ~PathsFixture() { Engine::Platform::Reset(); }
    // 600 frames of 20 chasers; the allocations made during the frames.
    long Run() {
        std::vector<std::unique_ptr<Chaser>> chasers;
        for (int i = 0; i < kUsers; ++i) {
            chasers.push_back(std::make_unique<Chaser>(i));
            calculator->StartCalculatingPath(chasers.back().get());
        }
        // Counting starts after the chasers are made and registered and ends before they are
        // removed, so the result covers the frames alone. The benchmark's time does include that
        // set-up.
        const long before = bench::AllocationCount();
        for (int frame = 0; frame < kFrames; ++frame) {
            calculator->Tick(kDt);
            for (const auto& chaser : chasers) chaser->Walk(static_cast<float>(frame + 1) * kDt);
        }
        const long allocations = bench::AllocationCount() - before;
        // The calculator was handed raw pointers, so each chaser is taken off before the vector
        // frees it.
        for (const auto& chaser : chasers) calculator->StopCalculatingPath(chaser.get());
        return allocations;
    }
    Behaviour::NavMeshPathCalculator* calculator = nullptr;
};

void BM_PathUsers(benchmark::State& state) {
    PathsFixture fixture;
    // A run outside the measurement lets storage that is made on first use settle before
    // allocations are counted.
    fixture.Run();
    long allocations = 0;
    for (auto _ : state) allocations += fixture.Run();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kFrames);
}
BENCHMARK(BM_PathUsers)->Unit(benchmark::kMillisecond);

// The same chase written plainly: each user's corners in a fixed array,
// the same recalculation and corner rules inline, and raw Detour for every
// calculation (nearest polygons of both ends, findPath, findStraightPath).
struct PlainRecord {
    // Corner 0 is the path's start, and next is the corner being walked to. A count of 0 means
    // there is no path to follow; time counts from the last calculation.
    std::array<glm::vec3, Behaviour::NavMeshPathCalculator::kMaxCorners> corners{};
    int count = 0;
    int next = 0;
    glm::vec3 lastTarget{0.0f};
    float time = 0.0f;
};

// Borrows the mesh's own Detour query and does not delete it. The sizes 256 and 64 are the
// capacities passed to Detour below and must change with them.
struct PlainPaths {
    PlainPaths()
        : query(Engine::NavMesh::DetourQuery()),
          extents(Engine::NavMesh::QueryExtents()),
          polygons(256),
          straight(64) {}
    // Leaves the corners in the shared buffer and returns how many may be used, or 0 without a
    // path. The next call overwrites them, so callers copy or read them at once.
    int Calculate(const glm::vec3& source, const glm::vec3& target) {
        dtPolyRef start = 0;
        dtPolyRef end = 0;
        glm::vec3 startPoint(0.0f);
        glm::vec3 endPoint(0.0f);
        query->findNearestPoly(&source.x, &extents.x, &filter, &start, &startPoint.x);
        query->findNearestPoly(&target.x, &extents.x, &filter, &end, &endPoint.x);
        // A zero reference means that no polygon lies within the search extents of that end.
        if (start == 0 || end == 0) return 0;
        int count = 0;
        query->findPath(start, end, &startPoint.x, &endPoint.x, &filter, polygons.data(), &count, 256);
        if (count == 0) return 0;
        glm::vec3 pathEnd = endPoint;
        // When the target cannot be reached, findPath returns a partial path towards it. The end
        // point is then moved onto the last polygon reached, so that the straight path ends inside
        // the corridor.
        if (polygons[static_cast<std::size_t>(count - 1)] != end)
            query->closestPointOnPoly(polygons[static_cast<std::size_t>(count - 1)], &endPoint.x, &pathEnd.x, nullptr);
        int cornerCount = 0;
        // Detour writes packed floats, three to a corner, straight into the vector of glm::vec3.
        query->findStraightPath(&startPoint.x, &pathEnd.x, polygons.data(), count, &straight[0].x, nullptr, nullptr,
                                &cornerCount, 64);
        // The clamp keeps the copy in Reset within the record's fixed array.
        return std::min(cornerCount, Behaviour::NavMeshPathCalculator::kMaxCorners);
    }
    void Reset(PlainRecord& record, const Chaser& chaser, int cornerCount) {
        // A single corner gives no segment to walk, so it is stored as no path and the user heads
        // straight for the target.
        record.count = cornerCount > 1 ? cornerCount : 0;
        std::copy_n(straight.begin(), record.count, record.corners.begin());
        // Corner 0 is where the user already stands, so walking begins with corner 1.
        record.next = 1;
        record.lastTarget = chaser.target;
        record.time = 0.0f;
    }
    void Run() {
        std::vector<std::unique_ptr<Chaser>> chasers;
        std::vector<PlainRecord> records(kUsers);
        for (int i = 0; i < kUsers; ++i) {
            chasers.push_back(std::make_unique<Chaser>(i));
            const int count = Calculate(chasers.back()->position, chasers.back()->target);
            Reset(records[static_cast<std::size_t>(i)], *chasers.back(), count);
            if (count > 0) chasers.back()->SetNextSamplePosition(straight[0]);
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kUsers; ++i) {
                Chaser& chaser = *chasers[static_cast<std::size_t>(i)];
                PlainRecord& record = records[static_cast<std::size_t>(i)];
                const glm::vec3 moved = record.lastTarget - chaser.target;
                // Recalculates only when half a second has built up and the target has moved at
                // least 0.3, compared as 0.09 squared. Even the slowest target covers about 0.6 in
                // that time, so a new path comes about every 30 frames.
                if (record.time + kDt >= 0.5f && glm::dot(moved, moved) >= 0.09f) {
                    // Saved before Reset puts next back to 1.
                    const int reached = record.next;
                    const int count = Calculate(chaser.position, chaser.target);
                    Reset(record, chaser, count);
                    // The old corner index is clamped into the new path: 3 on a path of two
                    // corners becomes 1. With a count of 0 the heading stays as it was.
                    if (count > 0) chaser.SetNextSamplePosition(straight[std::clamp(reached, 0, count - 1)]);
                    continue;
                }
                record.time += kDt;
                if (record.count == 0) {
                    chaser.SetNextSamplePosition(chaser.target);
                    continue;
                }
                const glm::vec3& corner = record.corners[static_cast<std::size_t>(record.next)];
                const float dx = corner.x - chaser.position.x;
                const float dz = corner.z - chaser.position.z;
                // Within 1 unit on the floor plane the next corner is taken. The minimum holds the
                // last one: with 4 corners, index 3 stays 3.
                if (dx * dx + dz * dz < 1.0f) record.next = std::min(record.next + 1, record.count - 1);
                chaser.SetNextSamplePosition(record.corners[static_cast<std::size_t>(record.next)]);
            }
            // The chasers walk after all records are handled, the same order as Tick followed by
            // Walk in the other run.
            for (const auto& chaser : chasers) chaser->Walk(static_cast<float>(frame + 1) * kDt);
        }
    }

    dtNavMeshQuery* query;
    glm::vec3 extents;
    dtQueryFilter filter;
    std::vector<dtPolyRef> polygons;
    std::vector<glm::vec3> straight;
};

void BM_RawDetourPaths(benchmark::State& state) {
    PathsFixture fixture;
    // Declared after the fixture because its constructor takes the query of a mesh already built;
    // it is also destroyed before the fixture resets the platform.
    PlainPaths plain;
    for (auto _ : state) plain.Run();
}
BENCHMARK(BM_RawDetourPaths)->Unit(benchmark::kMillisecond);

// Detection: owners on a grid 30 apart, each with ten candidates of one
// priority round it (so the scan casts the sight ray of the first one and
// one ray per candidate), a wall in the way of some for every third owner.
class BenchUnit : public Units::BaseObject {};

// The object stays inactive while its body and collider are set up and placed. The type set at the
// end is the one the detectors are told to look for.
BenchUnit* MakeUnit(const glm::vec3& position) {
    Engine::GameObject* go = Engine::GameObject::Create("Unit");
    go->SetActive(false);
    auto* unit = go->AddComponent<BenchUnit>();
    unit->rigidbody = go->AddComponent<Engine::Rigidbody>();
    unit->rigidbody->useGravity = false;
    unit->rigidbody->isKinematic = true;
    auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
    capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    unit->collider = capsule;
    go->transform()->SetPosition(position);
    go->SetActive(true);
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(false);
    unit->SetUnitType(Units::UnitType::Zombie);
    return unit;
}

// Candidates lie in one flat list, ten per owner in owner order, so candidate c of owner o is at o
// * kCandidates + c. The raw raycasts rely on this.
struct DetectionFixture {
    DetectionFixture() {
        bench::StartGameScene();
        for (int o = 0; o < kOwners; ++o) {
            // The outermost candidate is 12 from its owner, so groups whose centres are 30 apart
            // stay at least 6 apart.
            const glm::vec3 center(30.0f * static_cast<float>(o % 10), 0.0f, 30.0f * static_cast<float>(o / 10));
            BenchUnit* owner = MakeUnit(center);
            Engine::GameObject* child = Engine::GameObject::Create("Aim");
            child->SetLayer(2);
            child->transform()->SetParent(owner->transform(), false);
            auto* activator = child->AddComponent<Behaviour::NearestUnitActivator>();
            activator->enemyType = Units::UnitType::Zombie;
            // The mask selects layer 10, where the walls are placed; the raw raycasts use the same
            // mask.
            activator->raycastLayerMask = Engine::LayerMask(1 << 10);
            activator->Initialize(owner);
            activators.push_back(activator);
            owners.push_back(owner);
            for (int c = 0; c < kCandidates; ++c) {
                const float angle = 0.6f * static_cast<float>(c);
                const float distance = 3.0f + static_cast<float>(c);
                BenchUnit* candidate =
                    MakeUnit(center + glm::vec3(distance * std::cos(angle), 0.0f, distance * std::sin(angle)));
                // Candidates are handed to the detector directly, so no physics step is needed for
                // them to enter it.
                activator->OnTriggerEnter(candidate->MainCollider());
                candidates.push_back(candidate);
            }
            // The wall covers x from 1.75 to 2.25 and z from -2 to 2 relative to the owner, which
            // cuts the lines to candidates 0 and 1, at angles 0 and 0.6.
            if (o % 3 == 0) Box(center + glm::vec3(2.0f, 1.0f, 0.0f), {0.5f, 2.0f, 4.0f}, 10);
        }
        // Hands the final positions to physics, so that the first rays meet units and walls where
        // they now stand.
        Engine::Physics::SyncTransforms();
    }
    ~DetectionFixture() { Engine::Platform::Reset(); }
    std::vector<BenchUnit*> owners;
    std::vector<BenchUnit*> candidates;
    std::vector<Behaviour::NearestUnitActivator*> activators;
};

void BM_DetectionScan(benchmark::State& state) {
    DetectionFixture fixture;
    // One scan before measuring takes the detectors' first-use work out of the count.
    for (auto* activator : fixture.activators) activator->CustomUpdate(kDt);
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        for (auto* activator : fixture.activators) activator->CustomUpdate(kDt);
        allocations += bench::AllocationCount() - before;
    }
    // An iteration is a single frame here, so the count is divided by iterations alone.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DetectionScan)->Unit(benchmark::kMicrosecond);

// The same pairs written plainly: the sight ray of the first candidate, then
// one ray per candidate, the nearest visible one kept.
void BM_RawRaycasts(benchmark::State& state) {
    DetectionFixture fixture;
    for (auto _ : state) {
        for (std::size_t o = 0; o < fixture.owners.size(); ++o) {
            const glm::vec3 from = fixture.owners[o]->Position();
            const glm::vec3 origin = fixture.activators[o]->transform()->position() + glm::vec3(0.0f, 0.3f, 0.0f);
            float best = 1e30f;
            // Round -1 casts the extra ray to candidate 0 and drops its result, making 11 rays an
            // owner and 1,100 an iteration.
            for (int c = -1; c < kCandidates; ++c) {
                const glm::vec3 to =
                    fixture.candidates[o * kCandidates + static_cast<std::size_t>(c < 0 ? 0 : c)]->Position();
                const float distance = glm::length(to - from);
                // The raycast must stay first in the condition: behind the other tests it would be
                // skipped for some candidates, and the baseline would cast fewer rays.
                if (!Engine::Physics::Raycast(origin, to - from, distance, 1 << 10) && c >= 0 && distance < best)
                    best = distance;
            }
            // Keeps the compiler from discarding the search for the nearest candidate.
            benchmark::DoNotOptimize(best);
        }
    }
}
BENCHMARK(BM_RawRaycasts)->Unit(benchmark::kMicrosecond);

const bool kPathsRow = bench::ReportRow("path users, 20 for 600 frames", "BM_PathUsers", "BM_RawDetourPaths", "1.25",
                                        "allocs_per_frame", "0");
const bool kScanRow = bench::ReportRow("detection scan, 100 units x 10 candidates", "BM_DetectionScan",
                                       "BM_RawRaycasts", "1.5", "allocs_per_frame", "0");

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    struct Pair {
        const char* row;
        const char* ours;
        const char* baseline;
        double target;
    };
    // The targets repeat those in the report rows above. A miss only adds a note to the line; the
    // exit code stays 0.
    const Pair pairs[] = {{"path users", "BM_PathUsers", "BM_RawDetourPaths", 1.25},
                          {"detection scan", "BM_DetectionScan", "BM_RawRaycasts", 1.5}};
    for (const Pair& p : pairs) {
        double ours = 0;
        double base = 0;
        if (reporter.Times(p.ours, p.baseline, ours, base))
            std::printf("%s: ours %.3f, baseline %.3f, ratio %.2f (target at most %.2f)%s\n", p.row, ours, base,
                        ours / base, p.target, ours / base <= p.target ? "" : "  OVER TARGET");
    }
    benchmark::Shutdown();
    return 0;
}
