// Melee swings. 100 units, each with a melee weapon and three targets in
// its damage sphere, for 600 physics steps of 1/64 s: the attack cycle fires
// the next attack of the combo and its pending hit step (the weapon's shot,
// the sphere overlap, one hit per body with the multi-target factor, the hit
// and fired events) runs in the tween update. Against it, in the same run,
// the same sphere overlaps through Physics::OverlapSphereNonAlloc on the
// same timers, each followed by a plain damage loop over the colliders found.
//
// 20 swept weapons with their damage windows open, their blades moving 1
// unit a frame (past the 0.5 that makes them cast), for 600 frames: each
// frame casts the blade's box from its last position and hands what it
// finds to the melee attack, which refuses the bodies already hit in this
// window (so the timed passes damage nothing). Against it, the same casts
// and overlaps through the platform calls alone.
//
// Heap allocations are counted over the timed steps.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "combat/attacks/collided_melee_attack_system.hpp"
#include "combat/attacks/melee_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/random.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"

namespace {

constexpr int kUnits = 100;
constexpr int kTargets = 3;
constexpr int kSteps = 600;
constexpr float kStep = 1.0f / 64.0f;
constexpr float kFireDelay = 0.25f;
constexpr int kEnemyLayer = 9;
constexpr int kEnemyMask = 1 << kEnemyLayer;
constexpr float kRadius = 1.5f;
constexpr float kOffset = 1.0f;
constexpr int kSwept = 20;
constexpr int kFrames = 600;

const bool kSwingRow = bench::ReportRow("melee swings, 100 units, 3 targets, 600 steps", "BM_MeleeSwings",
                                        "BM_PlainSphereSwings", "2.5", "allocs_per_step", "0");
const bool kSweepRow = bench::ReportRow("swept melee, 20 weapons, 600 frames", "BM_SweptMelee", "BM_PlainSweeps", "2",
                                        "allocs_per_frame", "0");

Units::Enemy* MakeUnit(const std::string& name, const glm::vec3& position, int layer) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    auto* unit = go->AddComponent<Units::Enemy>();
    unit->unitType = Units::UnitType::Zombie;
    unit->rigidbody = go->AddComponent<Engine::Rigidbody>();
    unit->rigidbody->useGravity = false;
    unit->rigidbody->isKinematic = true;
    auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    capsule->center = glm::vec3(0, 0.9f, 0);
    unit->collider = capsule;
    auto* health = go->AddComponent<Units::HealthUnitComponent>();
    health->defaultHealthCount = 1e9f;
    auto* damageable = go->AddComponent<Units::DamageableUnitComponent>();
    damageable->shouldPlayHitAnimation = false;
    unit->unitComponents = {health, damageable};
    go->SetActive(true);
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(false);
    return unit;
}

Combat::MeleeAttackComponent* MakeMelee(const std::string& name, Units::Enemy* holder) {
    auto* object = Engine::GameObject::Create(name);
    auto* weapon = object->AddComponent<Combat::Weapon>();
    weapon->weaponKey = "weapon_bench";
    auto* melee = object->AddComponent<Combat::MeleeAttackComponent>();
    Combat::AttackSettings s;
    s.fireDelay = kFireDelay;
    s.damage = 10;
    s.damageArea = {kRadius, kOffset};
    s.attackLayerMask = kEnemyMask;
    melee->attackSettingsByUnits = {{Units::UnitType::Zombie, s}};
    melee->shouldRandomizeFireDelay = false;
    // Enough attacks that no weapon wears out, however long the run.
    melee->SetDefaultAttacksCount(1 << 30);
    melee->shouldCheckDirectionBeforeAttack = false;
    melee->timeToBlockAttackAfterChange = 0;
    melee->isRewriteAttackSequence = true;
    melee->attackInfo.list = {Core::AttackSequenceInfo{false, {Core::AttackInfo{}, Core::AttackInfo{}, {}}}};
    melee->ChangeMassDamage(std::vector<Combat::DamagePerMultiplyTargetsInfo>{{1, 1.0f}, {2, 0.5f}, {3, 0.25f}});
    // The check point: a child that points away from the holder's facing (+z).
    auto* check = Engine::GameObject::Create(name + "Check");
    check->transform()->SetParent(holder->transform(), false);
    check->transform()->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    melee->shouldChangeTransformToCheckDirection = true;
    melee->transformToCheckDirection = check->transform();
    weapon->attackComponent = melee;
    return melee;
}

glm::vec3 UnitPlace(int i) { return glm::vec3(static_cast<float>(i % 10) * 8, 0, static_cast<float>(i / 10) * 8); }
glm::vec3 TargetPlace(int i, int k) { return UnitPlace(i) + glm::vec3(0.4f * static_cast<float>(k - 1), 0, 1.0f); }

// The units and their targets; `swings` builds the swinging weapons.
struct SwingFixture {
    SwingFixture() {
        bench::StartGameScene();
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Random::InitState(1);
        loop = Core::UpdateManager::Instance();
        for (int i = 0; i < kUnits; ++i) {
            Units::Enemy* holder = MakeUnit("Holder" + std::to_string(i), UnitPlace(i), 0);
            units.push_back(holder);
            for (int k = 0; k < kTargets; ++k)
                units.push_back(MakeUnit("Target" + std::to_string(i * kTargets + k), TargetPlace(i, k), kEnemyLayer));
            Combat::MeleeAttackComponent* melee = MakeMelee("Bat" + std::to_string(i), holder);
            auto* weapon = melee->gameObject()->GetComponent<Combat::Weapon>();
            weapon->Initialize(Units::UnitType::Zombie, false, false);
            weapon->Equip(holder);
            weapons.push_back(melee->gameObject());
            Units::Enemy* first = units[units.size() - kTargets];
            holder->SetNearestUnit(first, false);
            holder->SetNearestUnit(first, true);
            subscriptions.push_back(weapon->OnHit.Subscribe(
                [this](const std::vector<Combat::HitInfo>& h) { hitsSeen += static_cast<long>(h.size()); }));
            subscriptions.push_back(melee->OnFiredEvent.Subscribe([this](float, int) { ++swingsSeen; }));
        }
        Engine::Physics::SyncTransforms();
        // The units stand still: their own steps are no part of the swing.
        for (Units::Enemy* unit : units) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(unit));
        for (int i = 0; i < kSteps; ++i) Step();  // first-use storage in place
    }
    ~SwingFixture() { Engine::Platform::Reset(); }
    void Step() {
        loop->FixedUpdate();
        Engine::Tweens::Update(kStep, kStep);
    }

    Core::UpdateManager* loop = nullptr;
    std::vector<Units::Enemy*> units;
    std::vector<Engine::GameObject*> weapons;
    std::vector<Engine::Subscription> subscriptions;
    long hitsSeen = 0;
    long swingsSeen = 0;
};

std::unique_ptr<SwingFixture>& SwingSlot() {
    static std::unique_ptr<SwingFixture> fixture;
    return fixture;
}

// Every fixture starts its own platform and resets it when it goes, so a
// benchmark first lets go of the other kind's kept fixture (the interleaved
// repetitions run them in any order).
void ReleaseSweeps();

void BM_MeleeSwings(benchmark::State& state) {
    ReleaseSweeps();
    std::unique_ptr<SwingFixture>& f = SwingSlot();
    if (f == nullptr) f = std::make_unique<SwingFixture>();
    f->swingsSeen = 0;
    f->hitsSeen = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) f->Step();
    const double steps = static_cast<double>(state.iterations() * kSteps);
    state.counters["allocs_per_step"] = static_cast<double>(bench::AllocationCount() - before) / steps;
    state.counters["swings_per_run"] = static_cast<double>(f->swingsSeen) / static_cast<double>(state.iterations());
    state.counters["hits_per_swing"] =
        f->swingsSeen > 0 ? static_cast<double>(f->hitsSeen) / static_cast<double>(f->swingsSeen) : 0;
}
BENCHMARK(BM_MeleeSwings)->Unit(benchmark::kMillisecond);

// The same spheres on the same timers through the platform's overlap, and a
// plain damage loop: each collider's body once, its damageable, one hit.
struct PlainSwings {
    PlainSwings() {
        SwingSlot().reset();
        ReleaseSweeps();
        f = std::make_unique<SwingFixture>();
        // The weapons stay out of the way: only the plain loop swings.
        for (Engine::GameObject* bat : f->weapons) bat->SetActive(false);
        timers.assign(kUnits, 0.0f);
    }
    void Step() {
        for (int i = 0; i < kUnits; ++i) {
            timers[static_cast<std::size_t>(i)] += kStep;
            if (timers[static_cast<std::size_t>(i)] <= kFireDelay) continue;
            timers[static_cast<std::size_t>(i)] = 0;
            const glm::vec3 centre = UnitPlace(i) + glm::vec3(0, 0, kOffset);
            const int count = Engine::Physics::OverlapSphereNonAlloc(centre, kRadius, buffer, kEnemyMask);
            int hitTargets = 0;
            std::array<const Engine::Transform*, 20> seen{};
            for (int c = 0; c < count; ++c) {
                Engine::Collider* collider = buffer[static_cast<std::size_t>(c)];
                Engine::Rigidbody* body = collider->attachedRigidbody();
                const Engine::Transform* target = body != nullptr ? body->transform() : collider->transform();
                bool already = false;
                for (int s = 0; s < hitTargets; ++s) already = already || seen[static_cast<std::size_t>(s)] == target;
                if (already) continue;
                auto* damageable = target->gameObject()->GetComponent<Units::IDamageable>();
                if (damageable == nullptr) continue;
                const float factor = hitTargets == 0 ? 1.0f : hitTargets == 1 ? 0.5f : 0.25f;
                Units::DamageableInfo hit(static_cast<int>(10 * factor), false, nullptr, centre, glm::vec3(0, 0, 1),
                                          factor, nullptr);
                if (damageable->TryDealDamage(hit)) seen[static_cast<std::size_t>(hitTargets++)] = target;
            }
            hitsSeen += hitTargets;
            ++swingsSeen;
        }
    }
    std::unique_ptr<SwingFixture> f;
    std::array<Engine::Collider*, 20> buffer{};
    std::vector<float> timers;
    long hitsSeen = 0;
    long swingsSeen = 0;
};

void BM_PlainSphereSwings(benchmark::State& state) {
    PlainSwings p;
    for (int i = 0; i < kSteps; ++i) p.Step();
    p.swingsSeen = 0;
    p.hitsSeen = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) p.Step();
        benchmark::ClobberMemory();
    }
    const double steps = static_cast<double>(state.iterations() * kSteps);
    state.counters["allocs_per_step"] = static_cast<double>(bench::AllocationCount() - before) / steps;
    state.counters["swings_per_run"] = static_cast<double>(p.swingsSeen) / static_cast<double>(state.iterations());
    state.counters["hits_per_swing"] =
        p.swingsSeen > 0 ? static_cast<double>(p.hitsSeen) / static_cast<double>(p.swingsSeen) : 0;
}
BENCHMARK(BM_PlainSphereSwings)->Unit(benchmark::kMillisecond);

// ---- Swept weapons.

struct SweepFixture {
    SweepFixture() {
        bench::StartGameScene();
        Engine::Random::InitState(1);
        loop = Core::UpdateManager::Instance();
        for (int i = 0; i < kSwept; ++i) {
            Units::Enemy* holder = MakeUnit("Holder" + std::to_string(i), UnitPlace(i), 0);
            Units::Enemy* target = MakeUnit("Target" + std::to_string(i), UnitPlace(i) + glm::vec3(0, 0, 1), 9);
            Combat::MeleeAttackComponent* melee = MakeMelee("Sword" + std::to_string(i), holder);
            auto* blade = Engine::GameObject::Create("Blade" + std::to_string(i));
            blade->transform()->SetParent(melee->transform(), false);
            auto* box = blade->AddComponent<Engine::BoxCollider>();
            box->size = glm::vec3(0.1f, 0.1f, 1.0f);
            melee->attackColliderForOverlap = box;
            auto* weapon = melee->gameObject()->GetComponent<Combat::Weapon>();
            weapon->Initialize(Units::UnitType::Zombie, false, false);
            weapon->Equip(holder);
            melee->AddShootBlocker(this);
            swords.push_back(melee->gameObject());
            holder->SetNearestUnit(target, false);
            holder->SetNearestUnit(target, true);
            blades.push_back(blade->transform());
            boxes.push_back(box);
            Engine::Physics::SyncTransforms();
            melee->Fire(false);
            melee->CollidedSystem()->AttackAnimationUpdated({Units::AnimationAttackType::FirstHit, 0.5f, false}, {});
            Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(holder));
            Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(target));
        }
        for (int i = 0; i < kFrames; ++i) Frame();  // the first passes hit the targets; the rest refuse them
    }
    ~SweepFixture() { Engine::Platform::Reset(); }
    glm::vec3 BladePlace(int i) const { return UnitPlace(i) + glm::vec3((frame % 2 == 0) ? -0.5f : 0.5f, 1.0f, 1.0f); }
    void Frame() {
        ++frame;
        for (int i = 0; i < kSwept; ++i) blades[static_cast<std::size_t>(i)]->SetPosition(BladePlace(i));
        loop->Update();
    }
    Core::UpdateManager* loop = nullptr;
    std::vector<Engine::Transform*> blades;
    std::vector<Engine::BoxCollider*> boxes;
    std::vector<Engine::GameObject*> swords;
    int frame = 0;
};

std::unique_ptr<SweepFixture>& SweepSlot() {
    static std::unique_ptr<SweepFixture> fixture;
    return fixture;
}

void ReleaseSweeps() { SweepSlot().reset(); }

void BM_SweptMelee(benchmark::State& state) {
    SwingSlot().reset();
    std::unique_ptr<SweepFixture>& f = SweepSlot();
    if (f == nullptr) f = std::make_unique<SweepFixture>();
    const long before = bench::AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) f->Frame();
    const double frames = static_cast<double>(state.iterations() * kFrames);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
}
BENCHMARK(BM_SweptMelee)->Unit(benchmark::kMillisecond);

// The same box casts from the last place to the new one through the
// platform call, and a plain check of each hit.
void BM_PlainSweeps(benchmark::State& state) {
    SweepSlot().reset();
    SwingSlot().reset();
    SweepFixture f;
    // The swords stay out of the way: only the plain loop casts.
    for (Engine::GameObject* sword : f.swords) sword->SetActive(false);
    std::array<Engine::RaycastHit, 20> hits{};
    long found = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int n = 0; n < kFrames; ++n) {
            ++f.frame;
            for (int i = 0; i < kSwept; ++i) {
                const glm::vec3 to = f.BladePlace(i);
                const glm::vec3 from = to - glm::vec3((f.frame % 2 == 0) ? -1.0f : 1.0f, 0, 0);
                const glm::vec3 move = to - from;
                const float distance = glm::length(move);
                const int count = Engine::Physics::BoxCastNonAlloc(from, glm::vec3(0.05f, 0.05f, 0.5f), move / distance,
                                                                   hits, glm::quat(1, 0, 0, 0), distance, kEnemyMask);
                for (int h = 0; h < count; ++h) found += hits[static_cast<std::size_t>(h)].collider ? 1 : 0;
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(found);
    const double frames = static_cast<double>(state.iterations() * kFrames);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
}
BENCHMARK(BM_PlainSweeps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    SwingSlot().reset();
    SweepSlot().reset();
    bench::PrintRatio(reporter, "BM_MeleeSwings", "BM_PlainSphereSwings",
                      "melee swings, 100 units, 3 targets, 600 steps", "plain overlaps", 2.5);
    bench::PrintRatio(reporter, "BM_SweptMelee", "BM_PlainSweeps", "swept melee, 20 weapons, 600 frames", "plain casts",
                      2);
    benchmark::Shutdown();
    return 0;
}
