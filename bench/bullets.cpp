// Bullets: 100 zombie gunners, each with a living target 4 units ahead,
// fire five-bullet fans for 600 physics steps of 1/64 s through the frame
// driver; the bullets fly, hit the targets or leave their range, and end.
// Against it, in the same run, the same number of plain rigidbody objects
// (a sphere each) made at the same rate, launched by one force and
// destroyed through the platform when the bullet it stands for ends: the
// fan's middle body after 12 steps (the 4 units to its target, which the
// middle bullet hits), the other four after 19 (the 6 units of the range,
// which the scattered bullets fly on to), among the same shooter and target
// capsules. Each prints how many of its bodies fly in an average step
// (flying_per_step), so that a reader sees both sides carry the same load.
// Then 100 explosions, each among 20 damageable bodies: the allocations of
// the explosion's overlap and damage pass are counted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "combat/attacks/bullet.hpp"
#include "combat/attacks/bullet_controller.hpp"
#include "combat/attacks/gun_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/time/time.hpp"
#include "platform/util/random.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_damageable.hpp"

namespace {

constexpr int kGunners = 100;
constexpr int kSteps = 600;
constexpr float kStep = 1.0f / 64.0f;
constexpr int kFan = 5;
constexpr float kFireDelay = 0.25f;
constexpr int kFlightSteps = 12;  // about 4 units at 20 units per second
constexpr int kRangeSteps = 19;   // the 6-unit range at 20 units per second
constexpr int kExplosions = 100;
constexpr int kBodiesPerExplosion = 20;

const bool kRow = bench::ReportRow("bullets, 100 gunners, 600 steps", "BM_GunFans", "BM_PlainBodies", "1.5");
// The explosions have no baseline: their row judges the allocations alone.
const bool kExplosionRow =
    bench::ReportRow("bullet explosions, 100 among 20 bodies", "BM_Explosions", "-", "-", "allocs_per_explosion", "0");

Units::Enemy* MakeUnit(const std::string& name, Units::UnitType type, const glm::vec3& position) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    // On the units' layers, off the block-attack ones.
    go->SetLayer(Engine::LayerMask::NameToLayer(type == Units::UnitType::Player ? "Player" : "Enemy"));
    go->transform()->SetPosition(position);
    auto* unit = go->AddComponent<Units::Enemy>();
    unit->unitType = type;
    unit->rigidbody = go->AddComponent<Engine::Rigidbody>();
    unit->rigidbody->useGravity = false;
    unit->rigidbody->isKinematic = true;
    auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
    capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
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

Weapons::Bullet* MakeBulletTemplate(bool explode) {
    auto* object = Engine::GameObject::Create("BulletTemplate");
    object->transform()->SetPosition(glm::vec3(5000.0f, -5000.0f, 5000.0f));
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = true;
    body->mass = 0.1f;
    auto* sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->radius = 0.05f;
    auto* bullet = object->AddComponent<Weapons::Bullet>();
    bullet->rigidbody = body;
    bullet->colliders = {Engine::Ref<Engine::Collider>(sphere)};
    bullet->force = 1280;
    bullet->shouldExplode = explode;
    return bullet;
}

glm::vec3 Seat(int i) { return glm::vec3(static_cast<float>(i % 10) * 10, 0, static_cast<float>(i / 10) * 10); }

struct GunFixture {
    GunFixture() {
        bench::StartGameScene();
        Engine::Log::SetEcho(false);  // the haptics stand-in logs each launch
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Random::InitState(1);
        Core::UpdateManager::Instance();
        delayedCalls.Initialize();
        Weapons::Bullet* original = MakeBulletTemplate(false);
        for (int i = 0; i < kGunners; ++i) {
            Units::Enemy* shooter = MakeUnit("Gunner" + std::to_string(i), Units::UnitType::Zombie, Seat(i));
            Units::Enemy* target =
                MakeUnit("Target" + std::to_string(i), Units::UnitType::Player, Seat(i) + glm::vec3(0, 0, 4));
            units.push_back(shooter);
            units.push_back(target);
            auto* object = Engine::GameObject::Create("Gun" + std::to_string(i));
            object->SetActive(false);
            object->transform()->SetPosition(Seat(i));
            auto* weapon = object->AddComponent<Combat::Weapon>();
            weapon->weaponKey = "weapon_bench";
            auto* gun = object->AddComponent<Combat::GunAttackComponent>();
            Combat::AttackSettings s;
            s.fireDelay = kFireDelay;
            s.fireVariation = 0.2f;
            s.damage = 1;
            gun->attackSettingsByUnits = {{Units::UnitType::Zombie, s}};
            gun->bulletRange = 6;
            auto* muzzleObject = Engine::GameObject::Create("Muzzle");
            muzzleObject->transform()->SetParent(object->transform(), false);
            muzzleObject->transform()->SetLocalPosition(glm::vec3(0.0f, 0.9f, 0.0f));
            auto* muzzle = muzzleObject->AddComponent<Weapons::BulletController>();
            muzzle->bulletTemplate = original;
            muzzle->bulletsCount = kFan;
            muzzle->scatterAngle = 20;
            gun->bulletController = muzzle;
            weapon->attackComponent = gun;
            object->SetActive(true);
            gun->Construct(&delayedCalls);
            weapon->Initialize(Units::UnitType::Zombie, false, false);
            weapon->Equip(shooter);
            shooter->SetNearestUnit(target, false);
            shooter->SetNearestUnit(target, true);
            subscriptions.push_back(weapon->OnShot.Subscribe([this](Combat::Weapon*, bool) { ++shots; }));
        }
        // First-use storage in place; on the way, how many bullets fly in a
        // step on average (the timed run repeats these steps).
        long flying = 0;
        for (int i = 0; i < kSteps; ++i) {
            Engine::FrameDriver::Step(kStep);
            for (const Weapons::Bullet* bullet : Engine::FindObjectsByType<Weapons::Bullet>())
                if (bullet->IsFired() && !bullet->HasEnded()) ++flying;
        }
        flyingPerStep = static_cast<double>(flying) / kSteps;
        // The units stand still: their own physics steps (moving, turning)
        // have no match among the plain bodies, so the timed run holds the
        // guns and their bullets.
        for (Units::Enemy* unit : units) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(unit));
    }
    ~GunFixture() {
        delayedCalls.Dispose();
        Engine::Platform::Reset();
    }
    Core::PausedDelayedCallsManager delayedCalls;
    std::vector<Units::Enemy*> units;
    std::vector<Engine::Subscription> subscriptions;
    long shots = 0;
    double flyingPerStep = 0;
};

std::unique_ptr<GunFixture>& GunSlot() {
    static std::unique_ptr<GunFixture> fixture;
    return fixture;
}

double g_shotsPerRun = 0;

void BM_GunFans(benchmark::State& state) {
    std::unique_ptr<GunFixture>& f = GunSlot();
    if (f == nullptr) f = std::make_unique<GunFixture>();
    f->shots = 0;
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) Engine::FrameDriver::Step(kStep);
    g_shotsPerRun = static_cast<double>(f->shots) / static_cast<double>(state.iterations());
    state.counters["shots_per_run"] = g_shotsPerRun;
    state.counters["bullets_per_run"] = g_shotsPerRun * kFan;
    state.counters["flying_per_step"] = f->flyingPerStep;
}
BENCHMARK(BM_GunFans)->Unit(benchmark::kMillisecond);

// The same number of plain bodies per run, made at the gunners' rate.
struct PlainFixture {
    PlainFixture() {
        bench::StartGameScene();
        Engine::Log::SetEcho(false);
        Engine::Time::SetFixedDeltaTime(kStep);
        // The same bodies stand in the world: a shooter's and a target's
        // capsule per gunner.
        for (int i = 0; i < kGunners; ++i)
            for (float z : {0.0f, 4.0f}) {
                auto* unit = Engine::GameObject::Create("Unit");
                unit->transform()->SetPosition(Seat(i) + glm::vec3(0, 0, z));
                auto* body = unit->AddComponent<Engine::Rigidbody>();
                body->isKinematic = true;
                auto* capsule = unit->AddComponent<Engine::CapsuleCollider>();
                capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
                capsule->height = 1.8f;
                capsule->radius = 0.3f;
            }
        waits.assign(kGunners, 0.0f);
        // As the gunners' fixture: first-use storage, and how many bodies
        // fly in a step on average.
        long flying = 0;
        for (int s = 0; s < kSteps; ++s) {
            Step(1);
            flying += static_cast<long>(Engine::FindObjectsByType<Engine::SphereCollider>().size());
        }
        flyingPerStep = static_cast<double>(flying) / kSteps;
    }
    ~PlainFixture() { Engine::Platform::Reset(); }
    void Step(int steps) {
        for (int s = 0; s < steps; ++s) {
            for (int i = 0; i < kGunners; ++i) {
                waits[static_cast<std::size_t>(i)] += kStep;
                if (waits[static_cast<std::size_t>(i)] < kFireDelay) continue;
                waits[static_cast<std::size_t>(i)] = 0;
                for (int b = 0; b < kFan; ++b) {
                    auto* object = Engine::GameObject::Create("Plain");
                    // Just outside the shooter's capsule: these bodies ignore nothing.
                    object->transform()->SetPosition(Seat(i) + glm::vec3(0.2f * static_cast<float>(b - 2), 0.9f, 0.4f));
                    auto* body = object->AddComponent<Engine::Rigidbody>();
                    body->useGravity = false;
                    body->mass = 0.1f;
                    object->AddComponent<Engine::SphereCollider>()->radius = 0.05f;
                    body->AddForce(glm::vec3(0, 0, 1280.0f * body->mass), Engine::ForceMode::Force);
                    Engine::Destroy(object, (b == kFan / 2 ? kFlightSteps : kRangeSteps) * kStep);
                    ++made;
                }
            }
            Engine::FrameDriver::Step(kStep);
        }
    }
    std::vector<float> waits;
    long made = 0;
    double flyingPerStep = 0;
};

void BM_PlainBodies(benchmark::State& state) {
    GunSlot().reset();  // one platform at a time: the interleaved repetitions run in any order
    PlainFixture f;
    f.made = 0;
    for (auto _ : state) f.Step(kSteps);
    state.counters["bodies_per_run"] = static_cast<double>(f.made) / static_cast<double>(state.iterations());
    state.counters["flying_per_step"] = f.flyingPerStep;
}
BENCHMARK(BM_PlainBodies)->Unit(benchmark::kMillisecond);

// A damageable that only adds up what it takes.
class BenchDamageable : public Engine::Behaviour, public Units::IDamageable {
public:
    bool TryDealDamage(const Units::DamageableInfo& info) override {
        taken += info.damage;
        return true;
    }
    bool CanReceiveDamage() const override { return true; }
    glm::vec3 Forward() const override { return glm::vec3(0, 0, 1); }
    long taken = 0;
};

void BM_Explosions(benchmark::State& state) {
    GunSlot().reset();  // one platform at a time
    bench::StartGameScene();
    Engine::Time::SetFixedDeltaTime(kStep);
    Weapons::Bullet* original = MakeBulletTemplate(true);
    original->explosionRadius = 3;
    original->explosionLayerMask = Engine::LayerMask(1 << 9);
    std::vector<Weapons::Bullet*> bullets;
    std::vector<BenchDamageable*> bodies;
    // The shots' owner: it stays, so the bullets stay in their range.
    Units::Enemy* owner = MakeUnit("Owner", Units::UnitType::Zombie, glm::vec3(0, 0, -50));
    for (int e = 0; e < kExplosions; ++e) {
        const glm::vec3 center = Seat(e) + glm::vec3(0, 1, 0);
        for (int b = 0; b < kBodiesPerExplosion; ++b) {
            auto* object = Engine::GameObject::Create("Body");
            object->SetLayer(9);
            object->transform()->SetPosition(center + glm::vec3(0.25f * static_cast<float>(b % 5) - 0.5f, 0,
                                                                0.25f * static_cast<float>(b / 5) - 0.5f));
            object->AddComponent<Engine::SphereCollider>()->radius = 0.1f;
            bodies.push_back(object->AddComponent<BenchDamageable>());
        }
        Weapons::Bullet* bullet = Engine::Instantiate(original, center, glm::quat(1, 0, 0, 0));
        bullet->Initialize(static_cast<Combat::Weapon*>(nullptr));
        Units::DamageableInfo record;
        record.damage = 10;
        record.owner = Engine::Ref<Units::BaseObject>(owner);
        bullet->Fire(glm::vec3(0, 0, 1), record, 1e6f, nullptr);
        bullet->rigidbody->isKinematic = true;
        bullets.push_back(bullet);
    }
    Engine::FrameDriver::Step(kStep);
    Engine::Physics::SyncTransforms();
    for (Weapons::Bullet* bullet : bullets) bullet->Explode(bullet->transform()->position());  // warm
    long allocations = 0;
    long runs = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        for (Weapons::Bullet* bullet : bullets) bullet->Explode(bullet->transform()->position());
        allocations += bench::AllocationCount() - before;
        ++runs;
    }
    long taken = 0;
    for (BenchDamageable* body : bodies) taken += body->taken;
    benchmark::DoNotOptimize(taken);
    state.counters["allocs_per_explosion"] = static_cast<double>(allocations) / static_cast<double>(runs * kExplosions);
    state.counters["damaged_per_explosion"] =
        static_cast<double>(taken) / static_cast<double>((runs + 1) * kExplosions * 10);
    Engine::Platform::Reset();
}
BENCHMARK(BM_Explosions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    GunSlot().reset();
    bench::PrintRatio(reporter, "BM_GunFans", "BM_PlainBodies", "bullets, 100 gunners, 600 steps", "plain bodies", 1.5);
    benchmark::Shutdown();
    return 0;
}
