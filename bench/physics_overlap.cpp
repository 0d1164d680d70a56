// An overlap-sphere query against 1,000 static colliders (boxes, spheres
// and capsules on a grid), through our physics layer and through raw Bullet
// (btCollisionWorld::contactTest with a sphere object) on the same shapes,
// in one run. Heap allocations are counted during the queries, both through
// operator new and through Bullet's own allocator: our query must make none.
// Rays and sphere casts through the same grid follow, each beside raw Bullet
// doing the same query (rayTest with the closest-hit callback;
// convexSweepTest of a sphere collecting every object it meets, up to 16,
// once each; ours also reports the colliders the sphere starts in). The run
// ends with the ratio of our time to Bullet's for each.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cstdio>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/platform.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

std::atomic<long> g_bulletAllocations{0};
void* CountedAlloc(std::size_t size) {
    g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* p) { std::free(p); }

long Allocations() { return bench::AllocationCount() + g_bulletAllocations.load(std::memory_order_relaxed); }

constexpr int kSide = 10;  // 10 x 10 x 10 colliders
constexpr float kSpacing = 3.0f;
constexpr float kQueryRadius = 2.5f;
constexpr int kQueries = 256;

const bool kOverlapRow = bench::ReportRow("overlap sphere, 1,000 colliders", "BM_OverlapSphere_Ours",
                                          "BM_OverlapSphere_RawBullet", "1.5", "allocs_per_query", "0");
const bool kRayRow = bench::ReportRow("raycast, 1,000 colliders", "BM_Raycast_Ours", "BM_Raycast_RawBullet", "1.5",
                                      "allocs_per_query", "0");
const bool kSweepRow = bench::ReportRow("sphere cast, 1,000 colliders", "BM_SphereCastNonAlloc_Ours",
                                        "BM_SphereCast_RawBullet", "1.5", "allocs_per_query", "0");

struct Spec {
    int kind;  // 0 box, 1 sphere, 2 capsule
    glm::vec3 position;
    glm::quat rotation;
};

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

struct Fixture {
    Fixture() {
        bench::StartGameScene();

        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y)
                for (int z = 0; z < kSide; ++z) {
                    Spec s;
                    s.kind = static_cast<int>(specs.size() % 3);
                    s.position = glm::vec3(x, y, z) * kSpacing;
                    s.rotation = glm::angleAxis(unit(random) * 3.14159f,
                                                glm::normalize(glm::vec3(unit(random), 1.0f, unit(random))));
                    specs.push_back(s);
                }
        for (int i = 0; i < kQueries; ++i)
            queries.emplace_back(unit(random) * kSpacing * kSide, unit(random) * kSpacing * kSide,
                                 unit(random) * kSpacing * kSide);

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
        // Both must find the same colliders.
        for (const glm::vec3& at : queries)
            if (Ours(at) != Raw(at)) ++mismatches;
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

    std::vector<Spec> specs;
    std::vector<glm::vec3> queries;
    int mismatches = 0;  // query positions where the two disagree on the count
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

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

template <class Query>
void Run(benchmark::State& state, Query query) {
    Fixture& f = Shared();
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
    state.counters["allocs_per_query"] = benchmark::Counter(static_cast<double>(allocations) / iterations);
    state.counters["found_per_query"] = benchmark::Counter(static_cast<double>(found) / iterations);
    state.counters["mismatches"] = benchmark::Counter(f.mismatches);
}

void BM_OverlapSphere_Ours(benchmark::State& state) {
    Run(state, [](Fixture& f, const glm::vec3& at) { return f.Ours(at); });
}
BENCHMARK(BM_OverlapSphere_Ours);

void BM_OverlapSphere_RawBullet(benchmark::State& state) {
    Run(state, [](Fixture& f, const glm::vec3& at) { return f.Raw(at); });
}
BENCHMARK(BM_OverlapSphere_RawBullet);

// Rays and sphere casts through the same grid.
const glm::vec3 kCastDirection = glm::normalize(glm::vec3(1.0f, 0.2f, 0.1f));
constexpr float kRayLength = 20.0f;
constexpr float kCastRadius = 0.5f;
constexpr float kCastLength = 10.0f;

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }

void BM_Raycast_Ours(benchmark::State& state) {
    Run(state, [](Fixture&, const glm::vec3& at) {
        Engine::RaycastHit hit;
        return Engine::Physics::Raycast(at, kCastDirection, hit, kRayLength) ? 1 : 0;
    });
}
BENCHMARK(BM_Raycast_Ours);

void BM_Raycast_RawBullet(benchmark::State& state) {
    Run(state, [](Fixture& f, const glm::vec3& at) {
        btVector3 from = Bt(at);
        btVector3 to = Bt(at + kCastDirection * kRayLength);
        btCollisionWorld::ClosestRayResultCallback closest(from, to);
        closest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        f.raw.world->rayTest(from, to, closest);
        return closest.hasHit() ? 1 : 0;
    });
}
BENCHMARK(BM_Raycast_RawBullet);

// Every object the swept sphere meets, once, up to 16.
struct RawSweepHits final : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        for (int i = 0; i < count; ++i)
            if (found[i] == object) return m_closestHitFraction;
        if (count < 16) found[count++] = object;
        return m_closestHitFraction;
    }
    const btCollisionObject* found[16] = {};
    int count = 0;
};

void BM_SphereCastNonAlloc_Ours(benchmark::State& state) {
    Run(state, [](Fixture&, const glm::vec3& at) {
        Engine::RaycastHit hits[16];
        return Engine::Physics::SphereCastNonAlloc(at, kCastRadius, kCastDirection, hits, kCastLength);
    });
}
BENCHMARK(BM_SphereCastNonAlloc_Ours);

void BM_SphereCast_RawBullet(benchmark::State& state) {
    Run(state, [](Fixture& f, const glm::vec3& at) {
        btSphereShape sphere(kCastRadius);
        btTransform from(btQuaternion::getIdentity(), Bt(at));
        btTransform to(btQuaternion::getIdentity(), Bt(at + kCastDirection * kCastLength));
        RawSweepHits hits;
        f.raw.world->convexSweepTest(&sphere, from, to, hits);
        return hits.count;
    });
}
BENCHMARK(BM_SphereCast_RawBullet);

}  // namespace

int main(int argc, char** argv) {
    btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    const char* pairs[][3] = {{"overlap sphere", "BM_OverlapSphere_Ours", "BM_OverlapSphere_RawBullet"},
                              {"raycast", "BM_Raycast_Ours", "BM_Raycast_RawBullet"},
                              {"sphere cast", "BM_SphereCastNonAlloc_Ours", "BM_SphereCast_RawBullet"}};
    for (const auto& pair : pairs) {
        double ours = 0;
        double raw = 0;
        if (reporter.Times(pair[1], pair[2], ours, raw))
            std::printf("%s, ours / raw Bullet: %.2f (target at most 1.5)\n", pair[0], ours / raw);
    }
    benchmark::Shutdown();
    return 0;
}
