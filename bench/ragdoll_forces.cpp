// Death forces on ragdolls: 20 sample humanoids (13 bones and 12 joints
// each) enabled on a floor, each running a preset that pushes and twists
// every bone in four one-second steps, for 200 physics steps (4 s). The
// force walk (every virtual character's FixedUpdate) and the physics step
// (Physics::Simulate) are timed apart in the same run: the walk's share of
// the step is the ratio, against its target. Heap allocations are counted
// during the walk, whose sequences start their next steps inside the
// window: there must be none.
//
// A blast over 50 colliders: a death explosion's area damage on 25 targets
// of two colliders each (each target takes one hit and one push), against
// a baseline in the same run that does what any blast must: the overlap
// query of the same sphere and the look-up of the three target kinds on
// each collider's object. Once warm a blast allocates nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "game_scene.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/base_object.hpp"
#include "units/death_explosion_unit_component.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_explosive.hpp"
#include "units/model/i_pushable.hpp"
#include "units/object_ragdoll.hpp"

namespace {

constexpr int kRagdolls = 20;
constexpr int kSteps = 200;
constexpr int kPresetSteps = 4;
constexpr double kTargetRatio = 0.05;  // the walk stays under 5% of the physics step

// Both rows are parts of one run timed apart, so they name counters.
const bool kWalkRow =
    bench::ReportRow("force walk of 20 ragdolls per physics step", "BM_RagdollForces#walk_ns_per_step",
                     "BM_RagdollForces#physics_ns_per_step", "0.05", "walk_allocs_per_step", "0");
const bool kBlastRow =
    bench::ReportRow("blast over 50 colliders", "BM_Blast#blast_ns", "BM_Blast#baseline_ns", "2", "blast_allocs", "0");

struct Body {
    Units::ObjectRagdoll* ragdoll;
    Units::ForcableCharacterBehaviour* forces;
};

// Every bone of the humanoid: four steps of one second, each a small push
// and a small twist applied in every physics step.
Units::ForcePresetInfo BenchPreset() {
    using Units::RagdollBoneType;
    Units::ForcePresetInfo preset;
    preset.key = "bench";
    for (int type = static_cast<int>(RagdollBoneType::Pelvis); type <= static_cast<int>(RagdollBoneType::RightKnee);
         ++type) {
        Units::BoneAppliedForceInfo bone;
        bone.boneType = static_cast<RagdollBoneType>(type);
        for (int step = 0; step < kPresetSteps; ++step) {
            Units::ForceInfoList list;
            Units::ForceInfo push;
            push.forceType = Units::ForceType::Force;
            push.force = {0.0f, 0.01f, 0.02f};
            push.duration = 1.0f;
            push.isZDependsOnMultiplier = true;
            Units::ForceInfo twist;
            twist.forceType = Units::ForceType::Torque;
            twist.force = {0.0f, 0.03f, 0.0f};
            twist.duration = 1.0f;
            twist.isForceDependsOnHitSide = true;
            list.forceInfos = {push, twist};
            bone.forceSequence.push_back(list);
        }
        preset.bonesAppliedForceInfos.push_back(bone);
    }
    return preset;
}

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        Engine::GameObject* floor = Engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
        Engine::GameObject* source = Engine::Resources::LoadTemplate("units/ZombieModel");
        for (int i = 0; i < kRagdolls; ++i) {
            glm::vec3 at(static_cast<float>(i % 5) * 3.0f, 0.0f, static_cast<float>(i / 5) * 3.0f);
            Engine::GameObject* copy = Engine::Instantiate(source, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            bodies.push_back(
                {copy->GetComponent<Units::ObjectRagdoll>(), copy->GetComponent<Units::ForcableCharacterBehaviour>()});
        }
        preset = BenchPreset();
        Engine::FrameDriver::Step(Engine::Time::fixedDeltaTime());  // Awake and Start
    }
    ~Fixture() {
        bodies.clear();
        Engine::Platform::Reset();
    }

    // Every ragdoll back at rest, then hit from a side of its own.
    void Hit() {
        for (Body& b : bodies) {
            b.ragdoll->ResetBones();
            b.ragdoll->DisableRagdoll();
        }
        Engine::Physics::Simulate(Engine::Time::fixedDeltaTime());
        int i = 0;
        for (Body& b : bodies) {
            float angle = static_cast<float>(i++) * 0.7f;
            glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
            b.forces->ProcessForce(*b.ragdoll, preset, 1.5f, direction, glm::vec3(0.0f), Units::SideType::None);
        }
    }

    std::vector<Body> bodies;
    Units::ForcePresetInfo preset;
};

// The ragdolls' world, made when first asked for; the blast benchmark drops
// it before it makes a scene of its own (the benchmarks' repetitions may
// come in any order), and main drops it before the platform's statics go.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

Fixture& Shared() {
    std::unique_ptr<Fixture>& fixture = SharedSlot();
    if (fixture == nullptr) fixture = std::make_unique<Fixture>();
    return *fixture;
}

double g_walkNsPerStep = 0;
double g_physicsNsPerStep = 0;
double g_walkAllocationsPerStep = -1;
double g_physicsAllocationsPerStep = -1;

void BM_RagdollForces(benchmark::State& state) {
    Fixture& f = Shared();
    const float dt = Engine::Time::fixedDeltaTime();
    double walkNs = 0, physicsNs = 0;
    long walkAllocations = 0, physicsAllocations = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.Hit();
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step) {
            long a0 = bench::AllocationCount();
            auto t0 = std::chrono::steady_clock::now();
            for (Body& b : f.bodies) b.forces->VirtualCharacter()->FixedUpdate(dt);
            auto t1 = std::chrono::steady_clock::now();
            long a1 = bench::AllocationCount();
            Engine::Physics::Simulate(dt);
            auto t2 = std::chrono::steady_clock::now();
            long a2 = bench::AllocationCount();
            walkNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            physicsNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
            walkAllocations += a1 - a0;
            physicsAllocations += a2 - a1;
            ++steps;
        }
    }
    g_walkNsPerStep = walkNs / static_cast<double>(steps);
    g_physicsNsPerStep = physicsNs / static_cast<double>(steps);
    g_walkAllocationsPerStep = static_cast<double>(walkAllocations) / static_cast<double>(steps);
    g_physicsAllocationsPerStep = static_cast<double>(physicsAllocations) / static_cast<double>(steps);
    state.counters["walk_ns_per_step"] = benchmark::Counter(g_walkNsPerStep);
    state.counters["physics_ns_per_step"] = benchmark::Counter(g_physicsNsPerStep);
    state.counters["walk_allocs_per_step"] = benchmark::Counter(g_walkAllocationsPerStep);
}
BENCHMARK(BM_RagdollForces)->Unit(benchmark::kMillisecond);

constexpr int kBlastTargets = 25;          // two colliders each
constexpr double kBlastTargetRatio = 2.0;  // a blast costs at most twice the query and look-ups

// A blast target that takes hits and pushes and does nothing with them.
class BlastTarget : public Engine::Behaviour, public Units::IDamageable, public Units::IPushable {
public:
    bool TryDealDamage(const Units::DamageableInfo& info) override {
        damage += info.damage;
        return true;
    }
    bool CanReceiveDamage() const override { return true; }
    glm::vec3 Forward() const override { return glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Position() const override { return transform()->position(); }
    void Push(const glm::vec3&, Engine::ForceMode) override {}
    void ExplosionPush(const glm::vec3&, float force, float, float, Engine::ForceMode) override { pushed += force; }

    long damage = 0;
    float pushed = 0;
};

double g_blastNs = 0;
double g_baselineNs = 0;
double g_blastAllocations = -1;

void BM_Blast(benchmark::State& state) {
    SharedSlot().reset();
    bench::StartGameScene();
    Engine::GameObject* bomber = Engine::GameObject::Create("Bomber");
    auto* blast = bomber->AddComponent<Units::DeathExplosionUnitComponent>();
    blast->damage = 50;
    blast->explosionDamageRadius = 6;
    blast->explosionForce = 2;
    for (int i = 0; i < kBlastTargets; ++i) {
        float angle = static_cast<float>(i) * 0.25f;
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        target->transform()->SetPosition({std::cos(angle) * 3.0f, 0.0f, std::sin(angle) * 3.0f});
        target->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
        Engine::GameObject* limb = Engine::GameObject::Create("Limb");
        limb->transform()->SetParent(target->transform(), false);
        limb->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        limb->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
        target->AddComponent<BlastTarget>();
    }
    Engine::Physics::SyncTransforms();
    std::array<Engine::Collider*, Units::DeathExplosionUnitComponent::kMaxColliders> found{};
    blast->DealAreaDamage(nullptr);  // warm
    int foundCount = 0;
    double blastNs = 0, baselineNs = 0;
    long allocations = 0, blasts = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        foundCount = Engine::Physics::OverlapSphereNonAlloc(glm::vec3(0.0f), 6.0f, found);
        for (int i = 0; i < foundCount; ++i) {
            Engine::GameObject* object = found[static_cast<std::size_t>(i)]->gameObject();
            benchmark::DoNotOptimize(object->GetComponent<Units::IDamageable>());
            benchmark::DoNotOptimize(object->GetComponent<Units::IExplosive>());
            benchmark::DoNotOptimize(object->GetComponent<Units::IPushable>());
        }
        auto t1 = std::chrono::steady_clock::now();
        long a0 = bench::AllocationCount();
        blast->DealAreaDamage(nullptr);
        long a1 = bench::AllocationCount();
        auto t2 = std::chrono::steady_clock::now();
        baselineNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        blastNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        allocations += a1 - a0;
        ++blasts;
    }
    g_blastNs = blastNs / static_cast<double>(blasts);
    g_baselineNs = baselineNs / static_cast<double>(blasts);
    g_blastAllocations = static_cast<double>(allocations) / static_cast<double>(blasts);
    state.counters["colliders"] = benchmark::Counter(foundCount);
    state.counters["blast_ns"] = benchmark::Counter(g_blastNs);
    state.counters["baseline_ns"] = benchmark::Counter(g_baselineNs);
    state.counters["blast_allocs"] = benchmark::Counter(g_blastAllocations);
    Engine::Platform::Reset();
}
BENCHMARK(BM_Blast)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunSpecified(argc, argv)) return 1;
    SharedSlot().reset();
    benchmark::Shutdown();
    bool ok = true;
    if (g_physicsNsPerStep > 0) {
        double ratio = g_walkNsPerStep / g_physicsNsPerStep;
        std::printf(
            "force walk %.0f ns per step, physics step %.0f ns (baseline, same run): ratio %.3f (target <= %.2f)\n",
            g_walkNsPerStep, g_physicsNsPerStep, ratio, kTargetRatio);
        std::printf("allocations per step: force walk %.2f (target 0), physics step %.2f\n", g_walkAllocationsPerStep,
                    g_physicsAllocationsPerStep);
        ok = ok && g_walkAllocationsPerStep == 0;
    }
    if (g_baselineNs > 0) {
        double ratio = g_blastNs / g_baselineNs;
        std::printf(
            "blast over 50 colliders %.0f ns, query and look-ups %.0f ns (baseline, same run): ratio %.2f (target <= "
            "%.1f)\n",
            g_blastNs, g_baselineNs, ratio, kBlastTargetRatio);
        std::printf("allocations per warm blast: %.2f (target 0)\n", g_blastAllocations);
        ok = ok && g_blastAllocations == 0;
    }
    return ok ? 0 : 1;
}
