// Queries among 1,000, 10,648 and 97,336 static colliders (boxes, spheres
// and capsules on a cubic grid of 10, 22 and 46 a side, the same density at
// every size), through our physics layer and through raw Bullet on the same
// shapes, in one run. Heap allocations are counted during the queries, both
// through operator new and through Bullet's own allocator: our queries must
// make none.
//
// At each size:
// - overlap sphere: ours beside the floor of any such query, Bullet's
//   broadphase aabbTest with the exact shape test of each candidate (the
//   same test ours makes), and beside btCollisionWorld::contactTest with a
//   sphere object;
// - raycast: ours beside rayTest with the closest-hit callback;
// - sphere cast: ours beside convexSweepTest of a sphere collecting every
//   object it meets, up to 16, once each (ours also reports the colliders
//   the sphere starts in).
// Every query must find the same colliders in ours and in the baselines
// (the mismatches counter). The run ends with the ratios.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cstdio>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/shape_overlap.hpp"
#include "platform/platform.hpp"
#include "ratio_reporter.hpp"
#include "raw_sweep_hits.hpp"
#include "report.hpp"

namespace {

std::atomic<long> g_bulletAllocations{0};
void* CountedAlloc(std::size_t size) {
    g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* p) { std::free(p); }

long Allocations() { return bench::AllocationCount() + g_bulletAllocations.load(std::memory_order_relaxed); }

// The grids' sides: 1,000, 10,648 and 97,336 colliders.
constexpr int kSides[] = {10, 22, 46};
constexpr float kSpacing = 3.0f;
constexpr float kQueryRadius = 2.5f;
constexpr int kQueries = 256;

int Count(int side) { return side * side * side; }

// The benchmarks' names at a grid side: "BM_<what>_<colliders>".
std::string Name(const char* what, int side) { return std::string("BM_") + what + "_" + std::to_string(Count(side)); }

struct Spec {
    int kind;  // 0 box, 1 sphere, 2 capsule
    glm::vec3 position;
    glm::quat rotation;
};

// Every object the contact test meets, once, up to 64.
struct RawContacts final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
        if (count > 0 && found[count - 1] == other) return 0;
        for (int i = 0; i < count; ++i)
            if (found[i] == other) return 0;
        if (count < 64) found[count++] = other;
        return 0;
    }
    const btCollisionObject* query = nullptr;
    const btCollisionObject* found[64] = {};
    int count = 0;
};

// The floor: every broadphase candidate whose shape the sphere touches, by
// the exact test our queries make, up to 64.
struct FloorContacts final : btBroadphaseAabbCallback {
    explicit FloorContacts(const Engine::detail::QueryVolume& volume) : volume(volume) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (count < 64 && volume.Touches(*object->getCollisionShape(), object->getWorldTransform()))
            found[count++] = object;
        return true;
    }
    const Engine::detail::QueryVolume& volume;
    const btCollisionObject* found[64] = {};
    int count = 0;
};

struct Fixture {
    explicit Fixture(int side) : side(side) {
        bench::StartGameScene();

        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                for (int z = 0; z < side; ++z) {
                    Spec s;
                    s.kind = static_cast<int>(specs.size() % 3);
                    s.position = glm::vec3(x, y, z) * kSpacing;
                    s.rotation = glm::angleAxis(unit(random) * 3.14159f,
                                                glm::normalize(glm::vec3(unit(random), 1.0f, unit(random))));
                    specs.push_back(s);
                }
        const float extent = kSpacing * static_cast<float>(side);
        for (int i = 0; i < kQueries; ++i)
            queries.emplace_back(unit(random) * extent, unit(random) * extent, unit(random) * extent);

        // Ours: one game object per collider.
        for (const Spec& s : specs) {
            Engine::GameObject* go = Engine::GameObject::Create("Static");
            go->transform()->SetPositionAndRotation(s.position, s.rotation);
            if (s.kind == 0)
                go->AddComponent<Engine::BoxCollider>()->size = {1.5f, 1.0f, 2.0f};
            else if (s.kind == 1)
                go->AddComponent<Engine::SphereCollider>()->radius = 0.8f;
            else {
                auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
                capsule->radius = 0.5f;
                capsule->height = 2.0f;
            }
        }
        Engine::Physics::SyncTransforms();

        // Raw Bullet: the same shapes in a plain collision world.
        raw.world = std::make_unique<btCollisionWorld>(&raw.dispatcher, &raw.broadphase, &raw.configuration);
        for (const Spec& s : specs) {
            std::unique_ptr<btCollisionShape> shape;
            if (s.kind == 0) {
                // Without a margin Bullet's box is exact, as our queries treat boxes
                // (with one, its edges are rounded by the margin).
                auto box = std::make_unique<btBoxShape>(btVector3(0.75f, 0.5f, 1.0f));
                box->setMargin(0);
                shape = std::move(box);
            } else if (s.kind == 1)
                shape = std::make_unique<btSphereShape>(0.8f);
            else
                shape = std::make_unique<btCapsuleShape>(0.5f, 1.0f);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w),
                                                  btVector3(s.position.x, s.position.y, s.position.z)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            raw.world->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            raw.shapes.push_back(std::move(shape));
            raw.objects.push_back(std::move(object));
        }
        raw.world->updateAabbs();
        raw.probe.setCollisionShape(&raw.sphere);
        // All three must find the same colliders.
        for (const glm::vec3& at : queries) {
            const int ours = Ours(at);
            if (ours != Raw(at) || ours != Floor(at)) ++mismatches;
        }
    }
    ~Fixture() {
        for (auto& object : raw.objects) raw.world->removeCollisionObject(object.get());
        Engine::Platform::Reset();
    }

    int Ours(const glm::vec3& at) { return Engine::Physics::OverlapSphereNonAlloc(at, kQueryRadius, results); }

    int Raw(const glm::vec3& at) {
        RawContacts contacts;
        contacts.query = &raw.probe;
        raw.probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        raw.world->contactTest(&raw.probe, contacts);
        return contacts.count;
    }

    int Floor(const glm::vec3& at) {
        const btVector3 center(at.x, at.y, at.z);
        const auto volume = Engine::detail::QueryVolume::Sphere(center, kQueryRadius);
        const btVector3 reach(kQueryRadius, kQueryRadius, kQueryRadius);
        FloorContacts contacts(volume);
        raw.broadphase.aabbTest(center - reach, center + reach, contacts);
        return contacts.count;
    }

    int side;
    std::vector<Spec> specs;
    std::vector<glm::vec3> queries;
    int mismatches = 0;  // query positions where ours and a baseline disagree on the count
    Engine::Collider* results[64] = {};
    struct Raw {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher{&configuration};
        btDbvtBroadphase broadphase;
        std::unique_ptr<btCollisionWorld> world;
        btSphereShape sphere{kQueryRadius};
        btCollisionObject probe;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<std::unique_ptr<btCollisionObject>> objects;
    } raw;
};

// The fixture of a grid side, made when first asked for (the one before is
// dropped: the benchmarks run size by size); main drops the last one before
// the platform's statics go.
std::unique_ptr<Fixture> g_fixture;

Fixture& Shared(int side) {
    std::unique_ptr<Fixture>& fixture = g_fixture;
    if (!fixture || fixture->side != side) {
        fixture.reset();
        fixture = std::make_unique<Fixture>(side);
    }
    return *fixture;
}

template <class Query>
void Run(benchmark::State& state, int side, Query query) {
    Fixture& f = Shared(side);
    std::size_t next = 0;
    long found = 0;
    for (int i = 0; i < kQueries; ++i) query(f, f.queries[static_cast<std::size_t>(i)]);  // warm up
    long before = Allocations();
    for (auto _ : state) {
        found += query(f, f.queries[next]);
        next = (next + 1) % f.queries.size();
    }
    long allocations = Allocations() - before;
    double iterations = static_cast<double>(state.iterations());
    state.counters["colliders"] = Count(side);
    state.counters["allocs_per_query"] = benchmark::Counter(static_cast<double>(allocations) / iterations);
    state.counters["found_per_query"] = benchmark::Counter(static_cast<double>(found) / iterations);
    state.counters["mismatches"] = benchmark::Counter(f.mismatches);
}

// Rays and sphere casts through the same grid.
const glm::vec3 kCastDirection = glm::normalize(glm::vec3(1.0f, 0.2f, 0.1f));
constexpr float kRayLength = 20.0f;
constexpr float kCastRadius = 0.5f;
constexpr float kCastLength = 10.0f;

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }

int OverlapOurs(Fixture& f, const glm::vec3& at) { return f.Ours(at); }
int OverlapFloor(Fixture& f, const glm::vec3& at) { return f.Floor(at); }
int OverlapContactTest(Fixture& f, const glm::vec3& at) { return f.Raw(at); }

int RaycastOurs(Fixture&, const glm::vec3& at) {
    Engine::RaycastHit hit;
    return Engine::Physics::Raycast(at, kCastDirection, hit, kRayLength) ? 1 : 0;
}

int RaycastRawBullet(Fixture& f, const glm::vec3& at) {
    btVector3 from = Bt(at);
    btVector3 to = Bt(at + kCastDirection * kRayLength);
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    closest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    f.raw.world->rayTest(from, to, closest);
    return closest.hasHit() ? 1 : 0;
}

int SphereCastOurs(Fixture&, const glm::vec3& at) {
    Engine::RaycastHit hits[16];
    return Engine::Physics::SphereCastNonAlloc(at, kCastRadius, kCastDirection, hits, kCastLength);
}

int SphereCastRawBullet(Fixture& f, const glm::vec3& at) {
    btSphereShape sphere(kCastRadius);
    btTransform from(btQuaternion::getIdentity(), Bt(at));
    btTransform to(btQuaternion::getIdentity(), Bt(at + kCastDirection * kCastLength));
    bench::RawSweepHits hits;
    f.raw.world->convexSweepTest(&sphere, from, to, hits);
    return hits.count;
}

using QueryFn = int (*)(Fixture&, const glm::vec3&);

struct Pair {
    const char* row;
    const char* ours;
    QueryFn oursFn;
    const char* baseline;
    QueryFn baselineFn;
    const char* target;
};

// The rows at every size: ours, the baseline it is held against, the target.
const Pair kPairs[] = {
    {"overlap sphere against the broadphase floor", "OverlapSphere_Ours", &OverlapOurs, "OverlapSphere_Floor",
     &OverlapFloor, "1.5"},
    {"overlap sphere against contactTest", "OverlapSphere_Ours", &OverlapOurs, "OverlapSphere_ContactTest",
     &OverlapContactTest, "1"},
    {"raycast against rayTest", "Raycast_Ours", &RaycastOurs, "Raycast_RawBullet", &RaycastRawBullet, "1.2"},
    {"sphere cast against convexSweepTest", "SphereCastNonAlloc_Ours", &SphereCastOurs, "SphereCast_RawBullet",
     &SphereCastRawBullet, "1.5"},
};

std::string Colliders(int side) {
    std::string digits = std::to_string(Count(side));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Registers each size's benchmarks (each once, in size order) and report rows.
bool RegisterAll() {
    for (int side : kSides) {
        std::vector<std::string> registered;
        auto add = [&](const char* what, QueryFn fn) {
            std::string name = Name(what, side);
            for (const std::string& r : registered)
                if (r == name) return;
            registered.push_back(name);
            benchmark::RegisterBenchmark(name.c_str(), [side, fn](benchmark::State& state) { Run(state, side, fn); });
        };
        for (const Pair& p : kPairs) {
            add(p.ours, p.oursFn);
            add(p.baseline, p.baselineFn);
            bench::ReportRow(std::string(p.row) + ", " + Colliders(side) + " colliders", Name(p.ours, side),
                             Name(p.baseline, side), p.target, "allocs_per_query", "0");
        }
    }
    return true;
}
const bool kRegistered = RegisterAll();

}  // namespace

int main(int argc, char** argv) {
    btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    g_fixture.reset();
    for (int side : kSides)
        for (const Pair& p : kPairs) {
            double ours = 0;
            double base = 0;
            if (reporter.Times(Name(p.ours, side), Name(p.baseline, side), ours, base))
                std::printf("%s, %s colliders: %.2f (target at most %s)%s\n", p.row, Colliders(side).c_str(),
                            ours / base, p.target, ours / base <= std::atof(p.target) ? "" : "  OVER TARGET");
        }
    benchmark::Shutdown();
    return 0;
}
