// Damage zones: 50 overlap zones with 10 bodies each (a wait and a damage
// period of one frame each, so every second frame queries and hurts), and
// 50 collider zones with 2 bodies each ticking every 0.1 s, for 600 frames
// of 1/64 s through the update loop and the tweens. Against it, in the same
// run, the same box overlaps through the platform call with a plain damage
// loop (the same periods, dedupe by body and hits) and plain countdowns for
// the collider zones' bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/model/box_physics_overlap.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_killing_object.hpp"

namespace {

// Measures the game's damage zones against plain structs that issue the same box queries and count
// down the same ticks. Either side builds its scene, runs 600 unmeasured frames, then repeats
// batches of 600 Step calls, and the Target objects sum the hits so that the work of the two sides
// can be compared. The two scenes must not exist together, as destroying either one resets the
// platform they share: the plain benchmark therefore empties the slot that holds the engine scene
// before it builds its own.
constexpr int kZones = 50;
constexpr int kBodies = 10;
constexpr int kColliderZones = 50;
constexpr int kColliderBodies = 2;
constexpr int kFrames = 600;
constexpr float kStep = 1.0f / 64.0f;
// Not a whole number of steps: 0.1 s is 6.4 frames of 1/64 s, so a countdown that dropped its
// remainder would tick too seldom.
constexpr float kTick = 0.1f;

const bool kRow = bench::ReportRow("damage zones, 50 + 50 zones, 600 frames", "BM_DamageZones", "BM_PlainZoneLoop",
                                   "1.5", "allocs_per_frame", "0");

// Counts what it takes.
class Target : public Engine::Behaviour, public Units::IDamageable {
public:
    // Accepts the hit whatever its content and never dies, so the targets stay in place and later
    // frames have the same work as earlier ones.
    bool TryDealDamage(const Units::DamageableInfo& info) override {
        taken += info.damage;
        return true;
    }
    bool CanReceiveDamage() const override { return true; }
    glm::vec3 Forward() const override { return glm::vec3(0.0f, 0.0f, 1.0f); }
    long taken = 0;
};

// The killing object of the plain loop's hits, as a zone is of its own.
class PlainKiller : public Engine::Behaviour, public Units::IKillingObject {
public:
    ::Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &info; }
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    Units::ICanSlice* SlicingObject() const override { return nullptr; }
    Units::AppliedDeathOnUnitInfo info;
};

// Lays the zones out ten to a row, 10 apart; the integer division picks the row, so zone 23 lies
// at (30, 0, 20). The gap keeps a zone's box and targets clear of its neighbours.
glm::vec3 ZonePosition(int zone) {
    return glm::vec3(static_cast<float>(zone % 10) * 10, 0, static_cast<float>(zone / 10) * 10);
}

// Overlap zones' targets pass false and have a collider alone; the ticking targets also get a
// rigidbody, with gravity off so that it does not fall from its place.
Target* MakeTarget(const glm::vec3& position, bool withBody) {
    auto* object = Engine::GameObject::Create("Target");
    object->transform()->SetPosition(position);
    object->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
    if (withBody) object->AddComponent<Engine::Rigidbody>()->useGravity = false;
    return object->AddComponent<Target>();
}

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        loop = Core::UpdateManager::Instance();
        for (int z = 0; z < kZones; ++z) {
            const glm::vec3 at = ZonePosition(z);
            auto* object = Engine::GameObject::Create("Zone");
            object->transform()->SetPosition(at);
            auto* zone = object->AddComponent<Combat::DamageOverTimeZoneOverlap>();
            zone->physicsOverlaper = std::make_shared<CustomOverlaps::BoxPhysicsOverlap>(
                object->transform(), glm::vec3(0.0f), glm::vec3(2.0f));
            zone->attackedMask = Engine::LayerMask(~0);
            zone->damage = 1;
            zone->Initialize(nullptr, false, nullptr);
            zone->SetIsOccluded(true);  // in the camera's view (no field in this scene)
            zones.push_back(zone);
            for (int b = 0; b < kBodies; ++b)
                targets.push_back(MakeTarget(at + glm::vec3(-1.5f + 0.3f * b, 0.0f, 0.0f), false));
        }
        for (int z = 0; z < kColliderZones; ++z) {
            const glm::vec3 at = ZonePosition(z) + glm::vec3(0.0f, 0.0f, 200.0f);
            auto* object = Engine::GameObject::Create("Collider zone");
            object->transform()->SetPosition(at);
            auto* trigger = object->AddComponent<Engine::SphereCollider>();
            trigger->radius = 2.0f;
            trigger->isTrigger = true;
            auto* zone = object->AddComponent<Combat::DamageOverTimeZoneCollider>();
            zone->collider = trigger;
            zone->firstDelayToTakeDamage = kTick;
            zone->delayToTakeDamage = kTick;
            zone->damage = 1;
            zone->enableOnStart = true;
            colliderZones.push_back(zone);
            for (int b = 0; b < kColliderBodies; ++b)
                targets.push_back(MakeTarget(at + glm::vec3(-0.5f + 1.0f * b, 0.0f, 0.0f), true));
        }
        // The zones start and the bodies enter the triggers.
        Engine::FrameDriver::StepFrames(3, kStep);
        for (Combat::DamageOverTimeZoneOverlap* zone : zones) zone->EnableDamage(-1);
        for (int i = 0; i < kFrames; ++i) Step();  // first-use storage in place
    }
    ~Fixture() { Engine::Platform::Reset(); }
    // Drives the update loop, then the tweens, and leaves out the frame driver, so the bodies must
    // already have entered their triggers during the constructor's driver frames.
    void Step() {
        loop->Update();
        Engine::Tweens::Update(kStep, kStep);
    }
    long Taken() const {
        long sum = 0;
        for (const Target* target : targets) sum += target->taken;
        return sum;
    }

    Core::UpdateManager* loop = nullptr;
    std::vector<Combat::DamageOverTimeZoneOverlap*> zones;
    std::vector<Combat::DamageOverTimeZoneCollider*> colliderZones;
    std::vector<Target*> targets;
};

std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

// The same work over plain structs: each zone's period toggles every frame
// (a wait of 0, then a period that ends on the next frame), a period
// queries the box and hurts each body once; each collider-zone body counts
// down its tick.
struct PlainZone {
    glm::vec3 center{0.0f};
    bool inPeriod = false;
    std::vector<const void*> damaged;
};

struct PlainBody {
    Target* target = nullptr;
    float left = kTick;
};

struct PlainFixture {
    PlainFixture() {
        bench::StartGameScene();
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        for (int z = 0; z < kZones; ++z) {
            PlainZone zone;
            zone.center = ZonePosition(z);
            zone.damaged.reserve(20);
            plainZones.push_back(zone);
            for (int b = 0; b < kBodies; ++b)
                targets.push_back(MakeTarget(zone.center + glm::vec3(-1.5f + 0.3f * b, 0.0f, 0.0f), false));
        }
        for (int z = 0; z < kColliderZones * kColliderBodies; ++z) {
            // Placed from z 500 on, out of reach of the boxes, since these bodies are hit by
            // countdown and not by a query. They go into bodies and not into targets, so Taken
            // counts them once.
            Target* target = MakeTarget(glm::vec3(0.0f, 0.0f, 500.0f + 2.0f * z), true);
            bodies.push_back(PlainBody{target, kTick});
        }
        killer = Engine::GameObject::Create("Killer")->AddComponent<PlainKiller>();
        // No frame driver runs on this side, so the new positions are handed to physics here,
        // before the first box query.
        Engine::Physics::SyncTransforms();
    }
    ~PlainFixture() { Engine::Platform::Reset(); }
    void Step() {
        for (PlainZone& zone : plainZones) {
            // A zone queries on every second frame: the frame that opens a period goes on to the
            // query, the next one closes it and skips. Over 600 frames that is 300 queries a zone,
            // or 150,000 hits a batch if all ten bodies are found in all 50 zones.
            if (!zone.inPeriod) {
                zone.inPeriod = true;
                zone.damaged.clear();
            } else {
                zone.inPeriod = false;
                continue;
            }
            // The results array has room for 20 colliders against ten bodies a zone; a larger
            // kBodies may need a larger array.
            const int found = Engine::Physics::OverlapBoxNonAlloc(zone.center, glm::vec3(2.0f), results,
                                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f), ~0,
                                                                  Engine::QueryTriggerInteraction::Ignore);
            for (int i = 0; i < found; ++i) {
                Engine::Collider* collider = results[static_cast<std::size_t>(i)];
                // The game object stands for the body, so a target with several colliders in the
                // box would still be hurt once per period.
                const void* body = collider->gameObject();
                if (std::find(zone.damaged.begin(), zone.damaged.end(), body) != zone.damaged.end()) continue;
                zone.damaged.push_back(body);
                if (auto* damageable = collider->gameObject()->GetComponent<Units::IDamageable>()) {
                    Units::DamageableInfo hit(1, false, Engine::Ref<Units::BaseObject>(),
                                              collider->transform()->position(), glm::vec3(0.0f), 1.0f, killer);
                    damageable->TryDealDamage(hit);
                }
            }
        }
        for (PlainBody& body : bodies) {
            body.left -= kStep;
            if (body.left > 0) continue;
            // Adding the tick instead of setting it keeps the overshoot: from 0.1 the first hit
            // comes on frame 7 with left at about -0.0094, so the next wait starts at about 0.0906
            // and lasts 6 frames. Hits average one per 6.4 frames, about 94 per body in 600.
            body.left += kTick;
            Units::DamageableInfo hit(1, false, Engine::Ref<Units::BaseObject>(), glm::vec3(0.0f),
                                      -body.target->Forward(), 1.0f, killer);
            body.target->TryDealDamage(hit);
        }
    }
    long Taken() const {
        long sum = 0;
        for (const Target* target : targets) sum += target->taken;
        for (const PlainBody& body : bodies) sum += body.target->taken;
        return sum;
    }

    std::vector<PlainZone> plainZones;
    std::vector<PlainBody> bodies;
    std::vector<Target*> targets;
    PlainKiller* killer = nullptr;
    std::array<Engine::Collider*, 20> results{};
};

// Turns totals into rates: allocations over batches times 600 frames, hits over batches. Comparing
// hits_per_run between the two benchmarks shows whether they dealt the same amount of damage.
void Report(benchmark::State& state, long allocations, long taken) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kFrames);
    state.counters["hits_per_run"] = static_cast<double>(taken) / static_cast<double>(state.iterations());
}

void BM_DamageZones(benchmark::State& state) {
    std::unique_ptr<Fixture>& f = SharedSlot();
    if (f == nullptr) f = std::make_unique<Fixture>();
    const long takenBefore = f->Taken();
    const long before = bench::AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) f->Step();
    Report(state, bench::AllocationCount() - before, f->Taken() - takenBefore);
}
BENCHMARK(BM_DamageZones)->Unit(benchmark::kMillisecond);

void BM_PlainZoneLoop(benchmark::State& state) {
    // Must come before PlainFixture is built: the old fixture's destructor resets the platform and
    // would otherwise take the plain scene with it.
    SharedSlot().reset();
    PlainFixture f;
    // Lets the damaged lists grow to their working size; clear keeps their capacity, so the
    // measured frames can reuse it.
    for (int i = 0; i < kFrames; ++i) f.Step();
    const long takenBefore = f.Taken();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) f.Step();
        benchmark::ClobberMemory();
    }
    Report(state, bench::AllocationCount() - before, f.Taken() - takenBefore);
}
BENCHMARK(BM_PlainZoneLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    // If the plain benchmark ran last, the slot is already empty and this does nothing; if it was
    // left out, this destroys the engine scene before main ends.
    SharedSlot().reset();
    bench::PrintRatio(reporter, "BM_DamageZones", "BM_PlainZoneLoop",
                      "damage zones, 50 overlap zones of 10 bodies and 50 collider zones, 600 frames",
                      "baseline (platform overlaps, plain damage loop and countdowns)", 1.5);
    benchmark::Shutdown();
    return 0;
}
