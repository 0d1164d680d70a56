// Weapon modificators: 100 zombies burning with two stacked sequences each,
// 10 of them carrying electric chains that jump among their neighbours,
// and 20 stunned, every one with its status icons filling, for 600 frames
// of 1/64 s through the update loop and the tweens. Against it, in the
// same run, the same timers written plainly over structs: two tick
// countdowns per zombie dealing the same hits, the chains' jump timers
// with the same sphere queries, the stun countdowns and a fill per icon.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "combat/modificators/modificators_manager.hpp"
#include "combat/modificators/weapon_modificators.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/stun_unit_component.hpp"

namespace {

// The constants are shared by both benchmarks, so a change to a count or delay reaches both sides
// of the ratio. The carriers are zombies 0 to 9 and the stunned ones 10 to 29, so kChains + kStuns
// must stay within kZombies.
constexpr int kZombies = 100;
constexpr int kChains = 10;
constexpr int kStuns = 20;
constexpr int kFrames = 600;
// 1/64 has an exact binary form, so summed time meets the 0.5 s tick delay after precisely 32
// steps. The 0.1 s jump delay is no multiple of it and is passed on the seventh step, at 0.109375.
constexpr float kStep = 1.0f / 64.0f;
// One iteration covers 600 / 64 = 9.375 s, so durations of a million seconds keep the effects
// running through the measurement.
constexpr float kForever = 1e6f;
constexpr float kTickDelay = 0.5f;
constexpr float kJumpDelay = 0.1f;
constexpr float kRadius = 2.5f;

// The initialiser registers the row before main runs. Its two names must match the benchmark
// functions below, and its limit of 3 is repeated in main's PrintRatio call.
const bool kRow = bench::ReportRow("modificators, 100 burning, 10 chains, 20 stuns, 600 frames", "BM_Modificators",
                                   "BM_PlainModificatorLoop", "3", "allocs_per_frame", "0");

// Ten zombies to a row, 2 units apart on both axes; the integer division picks the row. Zombie 37
// stands at (14, 0, 6). The plain loop turns positions back into indices, so it depends on this
// layout.
glm::vec3 Place(int i) { return glm::vec3(static_cast<float>(i % 10) * 2.0f, 0.0f, static_cast<float>(i / 10) * 2.0f); }

// Both fixtures build their zombies here, so the damage code behind a hit works on the same set of
// components on either side.
Units::Enemy* MakeZombie(int i) {
    auto* object = Engine::GameObject::Create("Zombie");
    // The object stays inactive until its components, their settings and the UI transform are in
    // place; only then is the unit initialised and spawned.
    object->SetActive(false);
    object->transform()->SetPosition(Place(i));
    auto* unit = object->AddComponent<Units::Enemy>();
    unit->unitType = Units::UnitType::Zombie;
    unit->rigidbody = object->AddComponent<Engine::Rigidbody>();
    unit->rigidbody->useGravity = false;
    unit->rigidbody->isKinematic = true;
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    unit->collider = capsule;
    auto* health = object->AddComponent<Units::HealthUnitComponent>();
    // The health is far above what the hits add up to, so the zombies stay alive as targets for
    // the whole run.
    health->defaultHealthCount = 1e9f;
    unit->unitComponents.emplace_back(health);
    auto* damageable = object->AddComponent<Units::DamageableUnitComponent>();
    damageable->shouldPlayHitAnimation = false;
    unit->unitComponents.emplace_back(damageable);
    auto* stun = object->AddComponent<Units::StunUnitComponent>();
    stun->defaultStunForce = 0;
    unit->unitComponents.emplace_back(stun);
    auto* ui = Engine::GameObject::Create("Ui");
    ui->transform()->SetParent(object->transform(), false);
    unit->uiTransform = ui->transform();
    object->SetActive(true);
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(true);
    return unit;
}

// Owns one game scene from start to Platform::Reset. The zombies are plain pointers that nothing
// here deletes. The modificators are members, so they still exist while the destructor's body
// resets the platform.
struct Fixture {
    Fixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        loop = Core::UpdateManager::Instance();
        fire.modificatorInfo.fireDuration = kForever;
        fire.modificatorInfo.everyHitDelay = {kTickDelay, kTickDelay};
        electric.modificatorInfo.maxDuration = kForever;
        electric.modificatorInfo.delayToHitNext = kJumpDelay;
        electric.modificatorInfo.radius = kRadius;
        stun.modificatorInfo.stunDuration = kForever;
        for (int i = 0; i < kZombies; ++i) zombies.push_back(MakeZombie(i));
        Engine::FrameDriver::StepFrames(2, kStep);
        Combat::ModificatorsManager& manager = Combat::ModificatorsManager::Instance();
        for (int i = 0; i < kZombies; ++i) {
            Combat::ApplyModificatorData data;
            data.appliedDamageableInfo.damage = 40;
            data.appliedDamageableInfo.isCritical = true;
            data.layerMask = ~0;
            // The same fire modificator is added twice on purpose, which gives each zombie its two
            // stacked sequences.
            manager.TryAddModificatorOnUnit(zombies[i], nullptr, fire, data);
            manager.TryAddModificatorOnUnit(zombies[i], nullptr, fire, data);
            if (i < kChains) manager.TryAddModificatorOnUnit(zombies[i], nullptr, electric, data);
            if (i >= kChains && i < kChains + kStuns) manager.TryAddModificatorOnUnit(zombies[i], nullptr, stun, data);
        }
        for (int i = 0; i < kFrames; ++i) Step();  // first-use storage in place
    }
    ~Fixture() { Engine::Platform::Reset(); }
    // One frame: the update loop first, then the tweens. State carries on from one iteration to
    // the next, so nothing is set up again inside the measured loop.
    void Step() {
        loop->Update();
        Engine::Tweens::Update(kStep, kStep);
    }

    Core::UpdateManager* loop = nullptr;
    Combat::FireModificator fire;
    Combat::ElectricModificator electric;
    Combat::StunModificator stun;
    std::vector<Units::Enemy*> zombies;
};

// Keeps the fixture between calls, since the benchmark library may call a function several times
// while it settles the iteration count. It must be emptied before another scene starts.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

// The same timers over plain structs.
struct PlainSequence {
    float time = 0, nextTick = 0;
};
// A negative stunTime means the zombie is not stunned; the fixture sets 0 to start the countdown.
struct PlainZombie {
    Units::DamageableUnitComponent* damageable = nullptr;
    glm::vec3 position{0.0f};
    std::array<PlainSequence, 2> sequences;
    float stunTime = -1;
    std::array<float, 3> fills{};
};
// The shocked list holds zombie indices, starting with the carrier's own, so a chain neither
// returns to its carrier nor hits a zombie twice.
struct PlainChain {
    int carrier = 0;
    float time = 0, nextJump = 0;
    std::vector<int> shocked;
};

struct PlainFixture {
    PlainFixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        for (int i = 0; i < kZombies; ++i) {
            PlainZombie zombie;
            Units::Enemy* unit = MakeZombie(i);
            zombie.damageable = unit->GetUnitComponent<Units::DamageableUnitComponent>();
            zombie.position = Place(i);
            if (i >= kChains && i < kChains + kStuns) zombie.stunTime = 0;
            plain.push_back(zombie);
        }
        for (int c = 0; c < kChains; ++c) {
            PlainChain chain;
            chain.carrier = c;
            chain.shocked.reserve(11);
            chain.shocked.push_back(c);
            chains.push_back(chain);
        }
        Engine::FrameDriver::StepFrames(2, kStep);
    }
    ~PlainFixture() { Engine::Platform::Reset(); }
    // The hit goes through the real damageable component, so the baseline pays for the damage
    // itself and only the timers around it are plain.
    void Hit(PlainZombie& zombie, int damage, Units::ModificatorType type) {
        Units::DamageableInfo hit(damage, false, Engine::Ref<Units::BaseObject>(), zombie.position, glm::vec3(0.0f),
                                  1.0f, nullptr, true, type);
        zombie.damageable->TryDealDamage(hit);
    }
    void Step() {
        for (PlainZombie& zombie : plain) {
            for (PlainSequence& sequence : zombie.sequences) {
                // A frame that hits does not advance the time. After the hit at time 0, 32 frames
                // bring it to 0.5 and the next one hits, so hits are 33 frames apart.
                if (sequence.time >= sequence.nextTick) {
                    Hit(zombie, 4, Units::ModificatorType::Fire);
                    sequence.nextTick += kTickDelay;
                } else {
                    sequence.time += kStep;
                }
            }
            if (zombie.stunTime >= 0) zombie.stunTime += kStep;
            for (float& fill : zombie.fills) fill = 1 - zombie.sequences[0].time / kForever;
        }
        for (PlainChain& chain : chains) {
            // The search starts from the carrier at each jump, not from the last zombie hit. When
            // no new neighbour is found nextJump stays put, so the sphere query is repeated every
            // frame from then on.
            if (chain.time >= chain.nextJump) {
                const glm::vec3 from = plain[static_cast<std::size_t>(chain.carrier)].position;
                const int found = Engine::Physics::OverlapSphereNonAlloc(from, kRadius, results, ~0);
                int nearest = -1;
                float best = 0;
                for (int i = 0; i < found; ++i) {
                    Engine::Rigidbody* body = results[static_cast<std::size_t>(i)]->attachedRigidbody();
                    if (body == nullptr) continue;
                    auto* damageable = body->gameObject()->GetComponent<Units::IElectricityDamageable>();
                    if (damageable == nullptr || !damageable->IsAlive()) continue;
                    // Undoes Place; adding 0.5 before the cast rounds to the nearest cell.
                    // Position (14, 0, 6) gives 7 + 10 * 3 = 37.
                    const int index = static_cast<int>(body->transform()->position().x / 2.0f + 0.5f) +
                                      10 * static_cast<int>(body->transform()->position().z / 2.0f + 0.5f);
                    bool done = false;
                    for (int s : chain.shocked) done = done || s == index;
                    if (done) continue;
                    const glm::vec3 offset = body->transform()->position() - from;
                    // Squared distances order the same way as true ones and save a root. On a tie
                    // the first collider found is kept.
                    const float distance = glm::dot(offset, offset);
                    if (nearest < 0 || distance < best) {
                        nearest = index;
                        best = distance;
                    }
                }
                // The upper bound keeps a body beyond the last row from indexing past the plain
                // array.
                if (nearest >= 0 && nearest < kZombies) {
                    chain.shocked.push_back(nearest);
                    // Adding to the due time instead of the current time keeps lateness from
                    // piling up: with targets in reach, jumps fall at steps 0, 7 and 13.
                    chain.nextJump += kJumpDelay;
                    Hit(plain[static_cast<std::size_t>(nearest)], 5, Units::ModificatorType::Electric);
                }
            }
            chain.time += kStep;
        }
    }

    std::vector<PlainZombie> plain;
    std::vector<PlainChain> chains;
    std::array<Engine::Collider*, 10> results{};
};

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kFrames);
}

void BM_Modificators(benchmark::State& state) {
    std::unique_ptr<Fixture>& f = SharedSlot();
    if (f == nullptr) f = std::make_unique<Fixture>();
    // Read after the fixture exists, so its building and warm-up are not counted.
    const long before = bench::AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) f->Step();
    Report(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_Modificators)->Unit(benchmark::kMillisecond);

void BM_PlainModificatorLoop(benchmark::State& state) {
    // The shared fixture must go first: its destructor resets the platform, which would pull down
    // the new scene if it ran later.
    SharedSlot().reset();
    PlainFixture f;
    // The same number of warm-up frames as in the other fixture, so the chains' first jumps and
    // early growth lie outside the measurement.
    for (int i = 0; i < kFrames; ++i) f.Step();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) f.Step();
        benchmark::ClobberMemory();
    }
    Report(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_PlainModificatorLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    // Emptied here, so that the platform is reset while main still runs and not during static
    // destruction.
    SharedSlot().reset();
    bench::PrintRatio(reporter, "BM_Modificators", "BM_PlainModificatorLoop",
                      "modificators, 100 burning zombies, 10 chains and 20 stuns with their icons, 600 frames",
                      "baseline (the same timers and hits over plain structs)", 3);
    benchmark::Shutdown();
    return 0;
}
