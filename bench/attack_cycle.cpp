// The attack cycle: 100 armed units, each with a living target in reach,
// for 600 physics steps of 1/64 s through the update loop. Each unit's attack waits
// its randomised delay, then fires: the test attack evaluates the damage
// formula (multipliers, ceilings, critical, the multi-target factor, the
// clothes bonus), counts its target and raises the hit event (the weapon's,
// then the shooter's) and the fired event, each with two listeners. Against
// it, in the same run, a plain loop over 100 structs with the same timers,
// the same draws and the same formula, its listeners through std::function.
// Heap allocations are counted over the steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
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

// Times two implementations of one timer-and-damage loop and reports the ratio of their times.
// Fixture builds the scene once, runs 600 warm-up steps and lives in SharedSlot, so repeated calls
// of BM_AttackCycle reuse it; PlainFixture is built anew in each call and warmed by the same
// number of steps. Both draw from the engine's random generator and count fires and damage through
// their listeners, and Report turns the allocation difference into a figure per step. main runs
// the benchmarks, tears down the shared scene, then prints the ratio.
constexpr int kUnits = 100;
constexpr int kSteps = 600;
// A power of two, so the plain loop's float timers add it up without rounding and the step at
// which a delay runs out doesn't drift.
constexpr float kStep = 1.0f / 64.0f;
constexpr float kFireDelay = 0.25f;
constexpr float kVariation = 0.2f;

// The call runs during static initialisation, before main. Its names must match the two benchmark
// functions, the key "allocs_per_step" must match the counter set in Report, and the title and
// limit 4 are repeated in main's PrintRatio call.
const bool kRow = bench::ReportRow("attack cycle, 100 units, 600 steps", "BM_AttackCycle", "BM_PlainAttackTimers", "4",
                                   "allocs_per_step", "0");

// Fires as an attack does, without the physics of a real swing.
class BenchAttack : public Combat::BaseAttackComponent {
public:
    void Fire(bool isDeathAttack) override {
        // The damage goes in as a callable, not a number, and it captures this, so the info must
        // not be called after the component is gone. It is set first because the hit and fired
        // events below read it back through CurrentDamageInfo().
        SetCurrentDamageInfo(Combat::AttackDamageInfo(
            false, [this] { return GetDamage(false, true, true, true); }, Units::AnimationAttackType::FirstHit, false,
            false, false));
        BaseAttackComponent::Fire(isDeathAttack);
        InvokeOnAnyHit(CharacterToShoot());
        // clear() keeps the vector's capacity, so after the first shot the one default entry is
        // added without growing the storage. Its size of 1 is what the weapon's listener adds to
        // hitsSeen.
        hits.clear();
        hits.emplace_back();
        InvokeOnHit(CurrentDamageInfo(), hits);
        InvokeOnFired(CurrentDamageInfo());
    }
    std::vector<Combat::HitInfo> hits;
};

Units::Enemy* MakeUnit(const std::string& name, const glm::vec3& position) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    // Inactive while the components are added and their fields set; it is activated only once
    // unitComponents is filled, and the unit is initialised after that.
    go->SetActive(false);
    go->transform()->SetPosition(position);
    auto* unit = go->AddComponent<Units::Enemy>();
    unit->unitType = Units::UnitType::Zombie;
    unit->rigidbody = go->AddComponent<Engine::Rigidbody>();
    unit->rigidbody->useGravity = false;
    unit->collider = go->AddComponent<Engine::CapsuleCollider>();
    auto* health = go->AddComponent<Units::HealthUnitComponent>();
    health->defaultHealthCount = 1e7f;
    auto* damageable = go->AddComponent<Units::DamageableUnitComponent>();
    damageable->shouldPlayHitAnimation = false;  // no rotation transform to tilt, and nothing hits these units
    unit->unitComponents = {health, damageable};
    go->SetActive(true);
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(false);
    return unit;
}

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        Engine::Time::SetFixedDeltaTime(kStep);  // the plain loop's step
        Engine::Random::InitState(1);
        loop = Core::UpdateManager::Instance();
        for (int i = 0; i < kUnits; ++i) {
            // A ten-by-ten grid with 6 units between shooters: i = 37 stands at (42, 0, 18), and
            // its target one unit ahead at (42, 0, 19).
            const glm::vec3 at(static_cast<float>(i % 10) * 6, 0, static_cast<float>(i / 10) * 6);
            Units::Enemy* shooter = MakeUnit("Shooter" + std::to_string(i), at);
            Units::Enemy* target = MakeUnit("Target" + std::to_string(i), at + glm::vec3(0, 0, 1));
            units.push_back(shooter);
            units.push_back(target);
            auto* object = Engine::GameObject::Create("Weapon" + std::to_string(i));
            auto* weapon = object->AddComponent<Combat::Weapon>();
            weapon->weaponKey = "weapon_bench";
            auto* attack = object->AddComponent<BenchAttack>();
            Combat::AttackSettings s;
            s.fireDelay = kFireDelay;
            s.fireVariation = kVariation;
            // The damage, the multiplier table and the clothes bonus here are repeated as members
            // of PlainFixture; change them on both sides or the two loops compute different work.
            s.damage = 10;
            s.criticalDamageMultiplier = 1.5f;
            attack->attackSettingsByUnits = {{Units::UnitType::Zombie, s}};
            attack->ChangeMassDamage(std::vector<Combat::DamagePerMultiplyTargetsInfo>{{1, 1.0f}, {2, 0.5f}});
            attack->ClothAdditionalDamage = 1;
            weapon->attackComponent = attack;
            weapon->Initialize(Units::UnitType::Zombie, false, false);
            weapon->Equip(shooter);
            shooter->SetNearestUnit(target, false);
            shooter->SetNearestUnit(target, true);
            // The listeners capture this, so the fixture must stay at one address; the unique_ptr
            // in SharedSlot gives it that.
            subscriptions.push_back(weapon->OnHit.Subscribe(
                [this](const std::vector<Combat::HitInfo>& h) { hitsSeen += static_cast<long>(h.size()); }));
            subscriptions.push_back(
                shooter->OnHit.Subscribe([this](const std::vector<Combat::HitInfo>&) { ++hitsSeen; }));
            subscriptions.push_back(
                attack->OnFiredEvent.Subscribe([this](float damage, int) { damageSeen += static_cast<long>(damage); }));
            subscriptions.push_back(attack->OnFiredEvent.Subscribe([this](float, int) { ++firesSeen; }));
        }
        Engine::Tweens::Update(1.0f, 1.0f);                    // the change blocks end
        for (int i = 0; i < kSteps; ++i) loop->FixedUpdate();  // first-use storage in place
        // The units stand still: their own physics steps (moving, turning)
        // are no part of the attack cycle and have no match in the plain
        // loop, so the timed walk holds the attacks alone.
        for (Units::Enemy* unit : units) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(unit));
    }
    ~Fixture() { Engine::Platform::Reset(); }
    void Step() { loop->FixedUpdate(); }

    Core::UpdateManager* loop = nullptr;
    std::vector<Units::Enemy*> units;
    std::vector<Engine::Subscription> subscriptions;
    long hitsSeen = 0;
    long damageSeen = 0;
    long firesSeen = 0;
};

// Holds the scene between calls, since the library may call a benchmark function several times.
// main empties it explicitly, so the teardown happens there and not during static destruction.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

// The same timers, draws and formula over plain structs.
struct PlainAttack {
    float currentFireDelay = 0;
    float randomizedFireDelay = 0;
    int attackedTargets = 0;
    bool targetAlive = true;
};

struct PlainFixture {
    PlainFixture() {
        Engine::Random::InitState(1);
        attacks.resize(kUnits);
        // These capture this as well: a copy of the fixture would go on counting into the
        // original.
        onHit = [this](int count) { hitsSeen += count; };
        onShooterHit = [this](int) { ++hitsSeen; };
        onFired = [this](float damage) { damageSeen += static_cast<long>(damage); };
        onFiredCount = [this](float) { ++firesSeen; };
    }
    // Worked through for one fire: 1 * 1 * 10 + 0 = 10, and the ceiling leaves 10. Step has
    // already raised attackedTargets to 1, so n = 2 and the factor is 0.5; 10 * 0.5 + 1 = 6. The
    // bonus is added after the factor and so is not scaled by it.
    int Damage(const PlainAttack& a) const {
        float base = (shooterMultiplier * difficulty) * static_cast<float>(damage) + additional;
        float x = static_cast<float>(static_cast<int>(std::ceil(base)));
        const int n = a.attackedTargets + 1;
        float factor = 1;
        for (const auto& [count, multiplier] : table) {
            // Takes the last row whose count is not above n, which needs the table sorted by
            // rising count. With no such row the factor stays 1.
            if (count > n) break;
            factor = multiplier;
        }
        x = x * factor;
        x = x + clothes;
        return static_cast<int>(std::ceil(x));
    }
    void Step() {
        for (PlainAttack& a : attacks) {
            // The comparison is strict: a delay of exactly 0.25 s is 16 steps, and the attack
            // fires when the timer reads 17. Both fields start at 0, so in a new fixture every
            // attack fires on the second step, and the random delays then spread them out.
            if (a.targetAlive && a.currentFireDelay > a.randomizedFireDelay) {
                a.attackedTargets += 1;
                onHit(1);
                onShooterHit(1);
                const float dealt = static_cast<float>(Damage(a));
                onFired(dealt);
                onFiredCount(dealt);
                a.currentFireDelay = 0;
                // Gives 0.25 * 0.8 = 0.2 s up to 0.25 * 1.2 = 0.3 s, which is 13 to 20 steps
                // between fires.
                a.randomizedFireDelay = kFireDelay * (1 + Engine::Random::Range(-kVariation, kVariation));
                // Reset only after Damage has read it; an earlier reset would make n = 1 and the
                // result 11 instead of 6.
                a.attackedTargets = 0;
            }
            // Runs on the firing step too, so that step already counts as the first of the next
            // wait.
            a.currentFireDelay += kStep;
        }
    }
    std::vector<PlainAttack> attacks;
    std::vector<std::pair<int, float>> table{{1, 1.0f}, {2, 0.5f}};
    float shooterMultiplier = 1, difficulty = 1, additional = 0, clothes = 1;
    int damage = 10;
    std::function<void(int)> onHit, onShooterHit;
    std::function<void(float)> onFired, onFiredCount;
    long hitsSeen = 0, damageSeen = 0, firesSeen = 0;
};

void Report(benchmark::State& state, long allocations) {
    // Floating-point division keeps rare allocations visible: 3 over 10 iterations of 600 steps
    // show as 0.0005, not 0.
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kSteps);
}

void BM_AttackCycle(benchmark::State& state) {
    std::unique_ptr<Fixture>& f = SharedSlot();
    if (f == nullptr) f = std::make_unique<Fixture>();
    // Cleared after the fixture exists, so warm-up fires don't enter fires_per_run; the allocation
    // count is likewise read only now, leaving the scene's construction out.
    f->firesSeen = 0;
    long before = bench::AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) f->Step();
    Report(state, bench::AllocationCount() - before);
    benchmark::DoNotOptimize(f->damageSeen);
    state.counters["fires_per_run"] = static_cast<double>(f->firesSeen) / static_cast<double>(state.iterations());
    state.counters["fixed_updates"] = static_cast<double>(f->loop->FixedUpdatesCount());
}
BENCHMARK(BM_AttackCycle)->Unit(benchmark::kMillisecond);

void BM_PlainAttackTimers(benchmark::State& state) {
    PlainFixture f;
    for (int i = 0; i < kSteps; ++i) f.Step();
    f.firesSeen = 0;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) f.Step();
        // Makes the compiler treat the fixture's memory as observed after each run, so it can't
        // drop or merge the stores of the plain loop.
        benchmark::ClobberMemory();
    }
    Report(state, bench::AllocationCount() - before);
    benchmark::DoNotOptimize(f.damageSeen);
    state.counters["fires_per_run"] = static_cast<double>(f.firesSeen) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlainAttackTimers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    SharedSlot().reset();
    bench::PrintRatio(reporter, "BM_AttackCycle", "BM_PlainAttackTimers", "attack cycle, 100 units, 600 steps",
                      "plain structs", 4);
    benchmark::Shutdown();
    return 0;
}
