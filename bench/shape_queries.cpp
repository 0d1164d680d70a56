// The combat's shape queries among 1,000 static colliders (boxes, spheres
// and capsules on a grid), each beside the same work written plainly, in
// one run:
// - 1,000 box, sphere and capsule overlaps a frame through the query
//   objects (built from 1,000 switched-off probe colliders), beside the
//   same overlaps through Physics::Overlap*NonAlloc with the probes' poses
//   read from their transforms;
// - box and capsule casts through the raycasters, beside raw Bullet
//   (convexSweepTest of the same shapes collecting every object it meets,
//   up to 16, once each, in a plain collision world of the same colliders;
//   ours also reports the colliders the shape starts in);
// - 20 zone detectors (5 entries each, on moving centres) among 200 moving
//   units for 600 frames, beside a plain loop making the same overlaps and
//   distance tests over a vector. Only the detection is timed: the frame
//   that moves the units and steps the world runs outside the clock, with
//   the update loop locked so that the detectors run only when called.
// Heap allocations are counted during the timed work, through operator new
// and Bullet's allocator.
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "combat/model/i_physics_overlaper.hpp"
#include "combat/model/i_physics_raycaster.hpp"
#include "combat/modificators/dynamic_detection_entity.hpp"
#include "combat/modificators/zone_detector_manager.hpp"
#include "combat/physics/overlaper_helper.hpp"
#include "combat/physics/raycaster_helper.hpp"
#include "core/update/update_manager.hpp"
#include "frame_measure.hpp"
#include "game_scene.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/platform.hpp"
#include "platform/time/time.hpp"
#include "ratio_reporter.hpp"
#include "raw_sweep_hits.hpp"
#include "report.hpp"

namespace {

// Counts the allocations Bullet makes through the allocator installed in main. They go to malloc
// directly, so an operator new counter would miss them. Relaxed order is enough because only the
// total is read.
std::atomic<long> g_bulletAllocations{0};
void* CountedAlloc(std::size_t size) {
    g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
// Has to stay the counterpart of CountedAlloc: memory from malloc goes back through free. Frees
// are not counted.
void CountedFree(void* p) { std::free(p); }
// A running total that is never reset, so a caller takes one reading before the work and subtracts
// it from one taken after.
long Allocations() { return bench::AllocationCount() + g_bulletAllocations.load(std::memory_order_relaxed); }

// Cell positions run from 0 to (10 - 1) * 3 = 27 on each axis.
constexpr int kSide = 10;  // 10 x 10 x 10 static colliders
constexpr float kSpacing = 3.0f;
constexpr int kProbes = 1000;
// An upper bound on the probes one cast benchmark cycles through. The 1,000 probes hold 334 boxes
// and 333 capsules, so both kinds fill it.
constexpr int kCasts = 256;
constexpr float kCastLength = 6.0f;

// The row is added by the initializer, before main runs, and the bool only gives that call a place
// at namespace scope. The benchmark names and the counter name are plain strings, so renaming a
// function or a state.counters key means changing them here and in main's table too.
const bool kOverlapRow = bench::ReportRow("1,000 shape overlaps a frame, query objects", "BM_Overlaps_QueryObjects",
                                          "BM_Overlaps_Physics", "1.2", "allocs_per_frame", "0");
const bool kBoxCastRow = bench::ReportRow("box cast, 1,000 colliders", "BM_BoxCast_Raycaster", "BM_BoxCast_RawBullet",
                                          "1.5", "allocs_per_query", "0");
const bool kCapsuleCastRow = bench::ReportRow("capsule cast, 1,000 colliders", "BM_CapsuleCast_Raycaster",
                                              "BM_CapsuleCast_RawBullet", "1.5", "allocs_per_query", "0");
// No allocation counter is passed, so this row is judged by its time ratio alone, although
// RunDetection still shows allocs_per_frame.
const bool kDetectorRow = bench::ReportRow("20 zone detectors x 5 entries, 200 units, 600 frames", "BM_ZoneDetectors",
                                           "BM_ZoneDetectors_PlainLoop", "1.5");

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
// Bullet takes x, y, z, w while glm's own constructor takes w first, so the parts are passed by
// name.
btQuaternion Bt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

// The axis has a y of 1 before it is normalized, so its length is never zero. The angle lies
// between 0 and about half a turn.
glm::quat RandomTurn(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    return glm::angleAxis(unit(random) * 3.14159f, glm::normalize(glm::vec3(unit(random), 1.0f, unit(random))));
}

// One probe: a switched-off collider of kind 0 (box), 1 (sphere) or 2
// (capsule) whose shape the queries take.
struct Probe {
    // Set from i % 3. It decides which collider type the static_casts below may assume, so it must
    // agree with the component that was added.
    int kind = 0;
    Engine::Collider* collider = nullptr;
    std::unique_ptr<CustomOverlaps::IPhysicsOverlaper> overlap;
    std::unique_ptr<CustomRaycasts::IPhysicsRaycaster> cast;
    // A world position, shared by CastOurs and CastRaw so that both sweep to the same point.
    glm::vec3 to{0.0f};  // the cast's end
};

// Holds the same static scene twice, in the engine's physics and in a bare Bullet world, plus the
// probes that query them. The benchmarks share one instance, so they all meet the same colliders.
struct Fixture {
    Fixture() {
        bench::StartGameScene();
        // A fixed seed, so that repeated runs of one build get the same scene.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // The world: 1,000 static colliders, in our layer and in raw Bullet.
        raw.world = std::make_unique<btCollisionWorld>(&raw.dispatcher, &raw.broadphase, &raw.configuration);
        // Counts the cells with z fastest, and its remainder by 3 picks the shape. Cell (2, 0, 5)
        // has index 205, lies at (6, 0, 15) and, as 205 % 3 is 1, holds a sphere.
        int index = 0;
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y)
                for (int z = 0; z < kSide; ++z, ++index) {
                    glm::vec3 position = glm::vec3(x, y, z) * kSpacing;
                    glm::quat rotation = RandomTurn(random);
                    Engine::GameObject* go = Engine::GameObject::Create("Static");
                    go->transform()->SetPositionAndRotation(position, rotation);
                    std::unique_ptr<btCollisionShape> shape;
                    if (index % 3 == 0) {
                        // The collider's size is the full extent and btBoxShape takes half of it:
                        // 1.5 x 1 x 2 becomes 0.75, 0.5, 1. Change both together or the two worlds
                        // differ.
                        go->AddComponent<Engine::BoxCollider>()->size = {1.5f, 1.0f, 2.0f};
                        auto box = std::make_unique<btBoxShape>(btVector3(0.75f, 0.5f, 1.0f));
                        box->setMargin(0);  // exact, as our boxes
                        shape = std::move(box);
                    } else if (index % 3 == 1) {
                        go->AddComponent<Engine::SphereCollider>()->radius = 0.8f;
                        shape = std::make_unique<btSphereShape>(0.8f);
                    } else {
                        auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
                        capsule->radius = 0.5f;
                        capsule->height = 2.0f;
                        // The collider's height includes the round caps, while Bullet's is the
                        // distance between the cap centres: 2.0 - 2 * 0.5 = 1.0.
                        shape = std::make_unique<btCapsuleShape>(0.5f, 1.0f);
                    }
                    auto object = std::make_unique<btCollisionObject>();
                    // The object keeps a plain pointer to the shape and does not own it, which is
                    // why the shapes are stored beside the objects for the world's lifetime.
                    object->setCollisionShape(shape.get());
                    object->setWorldTransform(btTransform(Bt(rotation), Bt(position)));
                    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
                    // Static objects are masked out of each other's pairs. A sweep with the
                    // callback's default filter still meets them.
                    raw.world->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                    // Only the owning pointers move into the vectors. The shape and object
                    // addresses that Bullet already holds stay valid.
                    raw.shapes.push_back(std::move(shape));
                    raw.objects.push_back(std::move(object));
                }
        raw.world->updateAabbs();
        Engine::Physics::SyncTransforms();

        // The probes, scattered over the grid and turned at random.
        const float extent = kSpacing * kSide;
        for (int i = 0; i < kProbes; ++i) {
            Probe probe;
            probe.kind = i % 3;
            Engine::GameObject* go = Engine::GameObject::Create("Probe");
            glm::vec3 at(unit(random) * extent, unit(random) * extent, unit(random) * extent);
            go->transform()->SetPositionAndRotation(at, RandomTurn(random));
            if (probe.kind == 0)
                probe.collider = go->AddComponent<Engine::BoxCollider>();
            else if (probe.kind == 1)
                probe.collider = go->AddComponent<Engine::SphereCollider>();
            else
                probe.collider = go->AddComponent<Engine::CapsuleCollider>();
            // A probe only lends its shape and pose. The raw world holds no probes, so one left on
            // would be something for our queries to meet that raw Bullet cannot.
            probe.collider->SetEnabled(false);
            probe.overlap = CustomOverlaps::OverlaperHelper::GetPhysicsOverlaper(probe.collider);
            probe.cast = CustomRaycasts::RaycasterHelper::GetPhysicsRaycaster(probe.collider);
            // Each part is between -0.5 and 0.5, so the casts go in all directions. Normalizing
            // makes each cast exactly kCastLength long.
            glm::vec3 way = glm::normalize(glm::vec3(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f));
            probe.to = at + way * kCastLength;
            probes.push_back(std::move(probe));
        }
        // Both ways must find the same colliders.
        for (Probe& probe : probes)
            if (OverlapQuery(probe) != OverlapPlain(probe)) ++mismatches;
    }
    // The objects leave the world first, because the members are destroyed after this body,
    // objects before world, and Bullet's world still walks the objects it holds when it is
    // destroyed.
    ~Fixture() {
        for (auto& object : raw.objects) raw.world->removeCollisionObject(object.get());
        Engine::Platform::Reset();
    }

    // Writes into the shared results buffer, as OverlapPlain does, so each call overwrites the
    // last one's colliders and only the count is used.
    int OverlapQuery(Probe& probe) {
        return probe.overlap->OverlapNonAlloc(results, Engine::Physics::AllLayers,
                                              Engine::QueryTriggerInteraction::UseGlobal);
    }
    // The same overlap written plainly: the pose from the transform, the
    // size from the collider and its scale.
    int OverlapPlain(const Probe& probe) {
        const Engine::Transform& transform = *probe.collider->transform();
        const glm::vec3 scale = transform.lossyScale();
        switch (probe.kind) {
            case 0: {
                auto* box = static_cast<const Engine::BoxCollider*>(probe.collider);
                // The overlap takes half extents, hence the 0.5: a box of size 2 at scale 1 passes
                // 1.
                return Engine::Physics::OverlapBoxNonAlloc(transform.TransformPoint(box->center),
                                                           scale * box->size * 0.5f, results, transform.rotation());
            }
            case 1: {
                auto* sphere = static_cast<const Engine::SphereCollider*>(probe.collider);
                // A sphere stays a sphere under uneven scale, so the largest of the three factors
                // sizes it.
                return Engine::Physics::OverlapSphereNonAlloc(transform.TransformPoint(sphere->center),
                                                              sphere->radius * std::max({scale.x, scale.y, scale.z}),
                                                              results);
            }
            default: {
                auto* capsule = static_cast<const Engine::CapsuleCollider*>(probe.collider);
                float radius = capsule->radius * std::max(scale.x, scale.z);
                glm::vec3 axis(0.0f);
                // The distance from the capsule's middle to a cap centre, along its own axis. At
                // scale 1, height 2 and radius 0.5 give 2 * 0.5 - 0.5 = 0.5, so the two ends lie 1
                // apart.
                axis[capsule->direction] = capsule->height * 0.5f - radius;
                return Engine::Physics::OverlapCapsuleNonAlloc(transform.TransformPoint(capsule->center - axis),
                                                               transform.TransformPoint(capsule->center + axis), radius,
                                                               results);
            }
        }
    }

    // Raw Bullet's sweep of the probe's shape, placed as ours places it.
    int CastRaw(const Probe& probe) {
        const Engine::Transform& transform = *probe.collider->transform();
        // A fresh collector for each cast, since its count starts at zero and its list of objects
        // already seen must not carry over.
        bench::RawSweepHits hits;
        if (probe.kind == 0) {
            auto* box = static_cast<const Engine::BoxCollider*>(probe.collider);
            btBoxShape shape(Bt(box->size * 0.5f));
            shape.setMargin(0);
            glm::vec3 from = transform.TransformPoint(box->center);
            btQuaternion turn = Bt(transform.rotation());
            // Both ends use the same rotation, so the shape only slides and does not turn on the
            // way.
            raw.world->convexSweepTest(&shape, btTransform(turn, Bt(from)), btTransform(turn, Bt(probe.to)), hits);
        } else {
            // Every kind other than 0 is treated as a capsule here, so a sphere probe must not be
            // passed in. The benchmarks ask for kinds 0 and 2 only.
            auto* capsule = static_cast<const Engine::CapsuleCollider*>(probe.collider);
            float radius = capsule->radius;
            btCapsuleShape shape(radius, capsule->height - 2.0f * radius);
            glm::vec3 from = transform.TransformPoint(capsule->center);
            glm::vec3 end = probe.to;
            btQuaternion turn = Bt(transform.rotation());
            raw.world->convexSweepTest(&shape, btTransform(turn, Bt(from)), btTransform(turn, Bt(end)), hits);
        }
        return hits.count;
    }

    // RunCasts keeps pointers to these elements, so the vector must not grow or shrink once the
    // constructor is done.
    std::vector<Probe> probes;
    // The number of probes for which OverlapQuery and OverlapPlain returned different counts. It
    // is shown as a counter by both overlap benchmarks.
    int mismatches = 0;
    Engine::Collider* results[64] = {};
    // The order of the members matters. The dispatcher is built from the configuration, and
    // destruction runs backwards: objects, shapes, world, then the broadphase and dispatcher the
    // world points to.
    struct Raw {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher{&configuration};
        btDbvtBroadphase broadphase;
        std::unique_ptr<btCollisionWorld> world;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<std::unique_ptr<btCollisionObject>> objects;
    } raw;
};

// Made on first use and dropped at the end of main, while the statics that
// its platform reset touches still exist.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}
// The first benchmark to call this pays for building the fixture. Callers fetch it before their
// timed loop, so that cost is not measured.
Fixture& Shared() {
    if (SharedSlot() == nullptr) SharedSlot() = std::make_unique<Fixture>();
    return *SharedSlot();
}

// ---------------------------------------------------------------- overlaps

template <class Overlap>
void RunOverlaps(benchmark::State& state, Overlap overlap) {
    Fixture& f = Shared();
    long found = 0;
    for (Probe& probe : f.probes) found += overlap(f, probe);  // warm up
    // Read after the warm-up pass, so buffers that grow on first use do not count against the
    // limit of 0.
    long before = Allocations();
    for (auto _ : state)
        for (Probe& probe : f.probes) found += overlap(f, probe);
    double frames = static_cast<double>(state.iterations());
    // One iteration is one frame, a pass over all 1,000 probes, so dividing by the iterations
    // gives allocations per frame.
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Allocations() - before) / frames);
    // The warm-up pass also added to found, hence one frame more: with 9 iterations and 2,000 hits
    // a pass, 20,000 / (9 + 1) gives 2,000.
    state.counters["found_per_frame"] = benchmark::Counter(static_cast<double>(found) / (frames + 1));
    state.counters["mismatches"] = benchmark::Counter(f.mismatches);
}

void BM_Overlaps_QueryObjects(benchmark::State& state) {
    RunOverlaps(state, [](Fixture& f, Probe& probe) { return f.OverlapQuery(probe); });
}
BENCHMARK(BM_Overlaps_QueryObjects);

void BM_Overlaps_Physics(benchmark::State& state) {
    RunOverlaps(state, [](Fixture& f, Probe& probe) { return f.OverlapPlain(probe); });
}
BENCHMARK(BM_Overlaps_Physics);

// ---------------------------------------------------------------- casts

template <class Cast>
void RunCasts(benchmark::State& state, int kind, Cast cast) {
    Fixture& f = Shared();
    std::vector<Probe*> chosen;
    // Takes the first probes of the kind in creation order, so both sides of a comparison sweep
    // the same ones. The list must not be empty, because the loop below takes a remainder by its
    // size.
    for (Probe& probe : f.probes)
        if (probe.kind == kind && static_cast<int>(chosen.size()) < kCasts) chosen.push_back(&probe);
    long found = 0;
    for (Probe* probe : chosen) found += cast(f, *probe);  // warm up
    std::size_t next = 0;
    long before = Allocations();
    for (auto _ : state) {
        found += cast(f, *chosen[next]);
        // Each iteration is one cast, and the probes take turns: after number 255 comes 0 again.
        // The time reported is thus an average over many poses.
        next = (next + 1) % chosen.size();
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_query"] = benchmark::Counter(static_cast<double>(Allocations() - before) / iterations);
    state.counters["found_per_query"] = benchmark::Counter(static_cast<double>(found) / iterations);
}

// The buffer holds 16 hits, the same cap as RawSweepHits, and lives on the stack, so it adds no
// heap allocation. Only the count is returned.
int CastOurs(Fixture&, Probe& probe) {
    Engine::RaycastHit hits[16];
    return probe.cast->RaycastNonAlloc(probe.to, hits, Engine::Physics::AllLayers);
}

void BM_BoxCast_Raycaster(benchmark::State& state) { RunCasts(state, 0, CastOurs); }
BENCHMARK(BM_BoxCast_Raycaster);

void BM_BoxCast_RawBullet(benchmark::State& state) {
    RunCasts(state, 0, [](Fixture& f, Probe& probe) { return f.CastRaw(probe); });
}
BENCHMARK(BM_BoxCast_RawBullet);

// Kind 2 is the capsule, and it has to be the same number in the raw counterpart below.
void BM_CapsuleCast_Raycaster(benchmark::State& state) { RunCasts(state, 2, CastOurs); }
BENCHMARK(BM_CapsuleCast_Raycaster);

void BM_CapsuleCast_RawBullet(benchmark::State& state) {
    RunCasts(state, 2, [](Fixture& f, Probe& probe) { return f.CastRaw(probe); });
}
BENCHMARK(BM_CapsuleCast_RawBullet);

// ---------------------------------------------------------------- zone detectors

constexpr int kUnits = 200;
constexpr int kDetectors = 20;
constexpr int kEntries = 5;
// At 1/60 s a frame this is 10 seconds of game time for each iteration.
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;
// In seconds: 18 frames at kDelta, so most frames only check whether a detection is due.
constexpr float kInterval = 0.3f;
// Must stay in ascending order: PlainUpdate overlaps once with the last radius and filters that
// result for the others.
constexpr float kRadii[kEntries] = {2.0f, 4.0f, 6.0f, 8.0f, 10.0f};
// Runs of 600 frames: five in an optimised build, one in an unoptimised one
// (where the program only runs as a smoke test).
#ifdef NDEBUG
constexpr int kDetectionIterations = 5;
#else
constexpr int kDetectionIterations = 1;
#endif

// Has no behaviour of its own. It is the component that a detection looks for on a collider's
// object.
class Unit : public Engine::Behaviour {};

// 200 units and 20 centres walking circles on a field of 60 x 60, away from
// the grid of static colliders, in the fixture's world.
struct Crowd {
    // Calls Shared first, since the game scene must exist before objects are made. The fixed seed
    // gives the crowd with detectors and the plain one identical units, centres and paths.
    explicit Crowd(bool withDetectors) {
        Shared();
        std::mt19937 random(5);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        enemies = Engine::LayerMask::GetMask({"Enemy"});
        for (int i = 0; i < kUnits; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("Unit");
            go->SetLayer(Engine::LayerMask::NameToLayer("Enemy"));
            go->AddComponent<Engine::CapsuleCollider>();
            go->AddComponent<Unit>();
            objects.push_back(go);
            // Middles lie at z from -100 to -40 and the circles have radius 4, so a unit gets no
            // nearer to the grid, which starts at z = 0, than about -36. The phase and speed are
            // in radians and radians per second.
            walkers.push_back({go->transform(),
                               {unit(random) * 60, 0, -100 + unit(random) * 60},
                               unit(random) * 6,
                               0.3f + unit(random)});
        }
        for (int i = 0; i < kDetectors; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("Center");
            objects.push_back(go);
            walkers.push_back({go->transform(),
                               {unit(random) * 60, 0, -100 + unit(random) * 60},
                               unit(random) * 6,
                               0.2f + unit(random) * 0.5f});
            centers.push_back(go->transform());
        }
        // Puts everyone at their place for frame 0 before any detector is made.
        Move();
        // The detection runs only when the benchmark calls it.
        Core::UpdateManager::Instance()->LockUpdate(this);
        if (withDetectors) {
            for (Engine::Transform* center : centers)
                for (float radius : kRadii) {
                    // The callbacks capture this crowd to count events, so it must stay at its
                    // address until the destructor has removed the entries.
                    auto entry = std::make_shared<Core::ZoneDetector::DynamicDetectionEntity<Unit>>(
                        radius, [this] { ++events; }, [this] { ++events; }, nullptr, center);
                    Core::ZoneDetector::ZoneDetectorManager::AddDetector(entry, enemies, kInterval);
                    entries.push_back(entry);
                }
        } else {
            for (Engine::Transform* center : centers) {
                plain.push_back(std::make_unique<PlainDetector>());
                plain.back()->center = center;
                // One second back is more than kInterval, so the first PlainUpdate detects at
                // once.
                plain.back()->lastUpdateTime = Engine::Time::time() - 1.0f;
                for (int e = 0; e < kEntries; ++e) plain.back()->entries[e].radius = kRadii[e];
            }
        }
    }
    // The order matters: the detectors go while the centres they follow still exist, the update
    // lock is released, and the objects are destroyed last.
    ~Crowd() {
        for (const auto& entry : entries) Core::ZoneDetector::ZoneDetectorManager::RemoveDetector(*entry);
        Core::ZoneDetector::ZoneDetectorManager::Instance().CustomUpdate(kDelta);  // drops the empty detectors
        Core::UpdateManager::Instance()->UnlockUpdate(this);
        for (Engine::GameObject* go : objects) Engine::DestroyImmediate(go);
    }

    struct Walker {
        Engine::Transform* transform;
        glm::vec3 middle;
        float phase;
        float speed;
    };
    // The crowd's own clock: both runs walk the same way.
    void Move() {
        // Positions are computed from the frame number rather than added up, so no rounding error
        // builds up, and two crowds at the same frame stand in the same places.
        const float time = static_cast<float>(frame) * kDelta;
        for (Walker& w : walkers) {
            float a = w.phase + time * w.speed;
            w.transform->SetPosition(w.middle + glm::vec3(std::cos(a), 0, std::sin(a)) * 4.0f);
        }
    }
    // The frame outside the clock: the units move, the world steps.
    void Frame() {
        ++frame;
        Move();
        // Steps after the move, so that the world takes in the new positions before the detection
        // that follows.
        Engine::FrameDriver::Step(kDelta);
    }

    // The plain loop: the same overlaps and distance tests over a vector.
    struct PlainEntry {
        float radius = 0;
        // The units inside as of the last pass. It is the only one of the three lists whose
        // content matters between passes. The others are members so that their memory is reused.
        std::vector<Unit*> inside;
        std::vector<Unit*> found;
        std::vector<Unit*> before;
    };
    struct PlainDetector {
        Engine::Transform* center = nullptr;
        float lastUpdateTime = 0;
        // Caps one overlap at 100 colliders, out of 200 units on the field.
        std::array<Engine::Collider*, 100> colliders{};
        PlainEntry entries[kEntries];
    };
    // A linear search by address.
    static bool Has(const std::vector<Unit*>& set, const Unit* unit) {
        for (const Unit* u : set)
            if (u == unit) return true;
        return false;
    }
    void PlainUpdate() {
        const float now = Engine::Time::time();
        for (auto& detector : plain) {
            // Strictly more than the interval must have passed. The detectors are made at the same
            // moment, so they all come due in the same frame.
            if (!(kInterval < now - detector->lastUpdateTime)) continue;
            detector->lastUpdateTime = now;
            const glm::vec3 at = detector->center->position();
            // One overlap with the largest radius, 10, serves all five entries.
            int n = Engine::Physics::OverlapSphereNonAlloc(at, kRadii[kEntries - 1], detector->colliders, enemies);
            for (PlainEntry& entry : detector->entries) {
                entry.found.clear();
                for (int i = 0; i < n; ++i) {
                    Engine::Collider* collider = detector->colliders[static_cast<std::size_t>(i)];
                    // The overlap finds colliders that merely touch the sphere, while this
                    // measures to the unit's position. A unit at distance 5 counts for radii 6, 8
                    // and 10 but not 2 and 4, and one exactly at the radius is out.
                    if (!(entry.radius > glm::distance(at, collider->transform()->position()))) continue;
                    Unit* unit = collider->gameObject()->GetComponent<Unit>();
                    if (unit == nullptr) continue;
                    // A unit reached through several colliders is listed once.
                    if (!Has(entry.found, unit)) entry.found.push_back(unit);
                    if (!Has(entry.inside, unit)) {
                        entry.inside.push_back(unit);
                        ++events;
                    }
                }
                // A copy to walk over, because leaving units are erased from inside during the
                // loop.
                entry.before = entry.inside;
                for (Unit* unit : entry.before)
                    if (!Has(entry.found, unit)) {
                        // Inside before but not found in this pass means the unit has left. With
                        // no colliders found at all, every unit still listed leaves here.
                        std::erase(entry.inside, unit);
                        ++events;
                    }
            }
        }
    }

    std::vector<Engine::GameObject*> objects;
    std::vector<Walker> walkers;
    std::vector<Engine::Transform*> centers;
    std::vector<std::shared_ptr<Core::ZoneDetector::DynamicDetectionEntity<Unit>>> entries;
    long frame = 0;
    std::vector<std::unique_ptr<PlainDetector>> plain;
    int enemies = 0;
    // Units entering and leaving, each counted as one, for whichever of the two ways is in use.
    long events = 0;
};

template <class Detect>
void RunDetection(benchmark::State& state, bool withDetectors, Detect detect) {
    Crowd crowd(withDetectors);
    // A warm-up run, so the lists and the cache have grown.
    for (int i = 0; i < kFrames; ++i) {
        crowd.Frame();
        detect(crowd);
    }
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        std::chrono::nanoseconds spent{0};
        for (int i = 0; i < kFrames; ++i) {
            crowd.Frame();
            // Read on both sides of the clock, so neither the counting nor the moving and stepping
            // in Frame is charged to the detection.
            long before = Allocations();
            auto start = std::chrono::steady_clock::now();
            detect(crowd);
            spent += std::chrono::steady_clock::now() - start;
            allocations += Allocations() - before;
        }
        frames += kFrames;
        // The library expects seconds and uses this value because the benchmarks are registered
        // with UseManualTime. One iteration is the sum over 600 frames.
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    // Includes the warm-up: five iterations cover 6 * 600 = 3,600 frames. Both benchmarks run the
    // same fixed number, so their totals can be compared.
    state.counters["events"] = benchmark::Counter(static_cast<double>(crowd.events));
}

void BM_ZoneDetectors(benchmark::State& state) {
    // Calls the manager directly, since the crowd has locked the update loop.
    RunDetection(state, true, [](Crowd&) { Core::ZoneDetector::ZoneDetectorManager::Instance().CustomUpdate(kDelta); });
}
// The fixed iterations and manual time are appended to the run name, as in
// BM_ZoneDetectors/iterations:5/manual_time, which is why main looks names up by prefix.
BENCHMARK(BM_ZoneDetectors)->UseManualTime()->Iterations(kDetectionIterations);

void BM_ZoneDetectors_PlainLoop(benchmark::State& state) {
    RunDetection(state, false, [](Crowd& crowd) { crowd.PlainUpdate(); });
}
BENCHMARK(BM_ZoneDetectors_PlainLoop)->UseManualTime()->Iterations(kDetectionIterations);

}  // namespace

int main(int argc, char** argv) {
    // Must come before anything is allocated through Bullet, or memory from one allocator would be
    // freed by the other. The fixture is built later, by the first benchmark that runs.
    btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    // Label, ours, baseline and target. The target is text that is only printed beside the ratio.
    const char* pairs[][4] = {
        {"overlaps, query objects / Physics", "BM_Overlaps_QueryObjects", "BM_Overlaps_Physics", "1.2"},
        {"box cast, raycaster / raw Bullet", "BM_BoxCast_Raycaster", "BM_BoxCast_RawBullet", "1.5"},
        {"capsule cast, raycaster / raw Bullet", "BM_CapsuleCast_Raycaster", "BM_CapsuleCast_RawBullet", "1.5"},
        {"zone detectors / plain loop", "BM_ZoneDetectors", "BM_ZoneDetectors_PlainLoop", "1.5"},
    };
    // A benchmark's run name, with the arguments the run adds.
    auto runName = [&reporter](const std::string& name) {
        // The slash keeps names apart that begin alike: BM_ZoneDetectors matches its own run with
        // arguments but not BM_ZoneDetectors_PlainLoop.
        for (const auto& [run, time] : reporter.times)
            if (run == name || run.rfind(name + "/", 0) == 0) return run;
        // For a benchmark that did not run the plain name comes back, Times does not find it, and
        // the pair prints nothing.
        return name;
    };
    for (const auto& pair : pairs) {
        double ours = 0;
        double base = 0;
        if (reporter.Times(runName(pair[1]), runName(pair[2]), ours, base))
            std::printf("%s: %.2f (target at most %s)\n", pair[0], ours / base, pair[3]);
    }
    // Harmless when no benchmark ran and the slot is still empty.
    SharedSlot().reset();
    benchmark::Shutdown();
    return 0;
}
