// One frame of units: 100 living units each take one hit through
// TryDealDamage, Hit, OnHit (health and two more listeners), and 100
// moving enemies run their physics step through the update loop. Against a
// plain loop doing the same arithmetic over 100 structs in the same run.
// Two more runs put the hit units behind a damage blocker: armour (an
// infinite pool, share 0.3) and clothes (a worn jacket with a visual, whose
// durability falls by 1 on every hit and lasts far beyond the run, so the
// durability percent written into the item changes on every hit). Heap
// allocations are counted over the frames: the target is none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "combat/backpack_clothes_item.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/model/damage_block_cloth_modification.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/platform.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/util/quaternion.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/armor_unit_component.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/unit_model.hpp"

namespace {

constexpr int kUnits = 100;
constexpr int kFrames = 600;
constexpr float kStep = 0.02f;

// No ratio target: only allocations.
const bool kRow = bench::ReportRow("unit hits and enemy steps, 600 frames", "BM_UnitHitsAndEnemySteps",
                                   "BM_PlainStructs", "-", "allocs_per_frame", "0");
const bool kArmourRow = bench::ReportRow("unit hits behind armour, 600 frames", "BM_UnitHitsBehindArmour",
                                         "BM_PlainStructs", "-", "allocs_per_frame", "0");
const bool kClothesRow = bench::ReportRow("unit hits behind clothes, 600 frames", "BM_UnitHitsBehindClothes",
                                          "BM_PlainStructs", "-", "allocs_per_frame", "0");

enum class Blocker { None, Armour, Clothes };

Units::Enemy* MakeEnemy(int index, Blocker blocker = Blocker::None) {
    Engine::GameObject* go = Engine::GameObject::Create("Enemy" + std::to_string(index));
    go->SetActive(false);
    go->transform()->SetPosition(glm::vec3(static_cast<float>(index % 10) * 3, 0, static_cast<float>(index / 10) * 3));
    auto* enemy = go->AddComponent<Units::Enemy>();
    enemy->rigidbody = go->AddComponent<Engine::Rigidbody>();
    enemy->rigidbody->useGravity = false;
    auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
    enemy->collider = capsule;
    auto* upper = Engine::GameObject::Create("Upper");
    upper->transform()->SetParent(go->transform(), false);
    enemy->rotationTransform = upper->transform();
    auto* health = go->AddComponent<Units::HealthUnitComponent>();
    health->defaultHealthCount = 1e7f;
    auto* damageable = go->AddComponent<Units::DamageableUnitComponent>();
    enemy->unitComponents = {health, damageable};
    Units::ClothesUnitComponent* clothes = nullptr;
    if (blocker == Blocker::Armour) {
        auto* armour = go->AddComponent<Units::ArmorUnitComponent>();
        armour->defaultDamageBlock = 0.3f;
        armour->defaultArmorCount = 1;
        armour->isInfiniteArmor = true;
        enemy->unitComponents.emplace_back(armour);
        enemy->damageBlockComponentIfClothesEnabled = armour;
    } else if (blocker == Blocker::Clothes) {
        auto* modelObject = Engine::GameObject::Create("Model");
        modelObject->transform()->SetParent(go->transform(), false);
        auto* model = modelObject->AddComponent<Units::UnitModel>();
        model->meshRenderer = modelObject->AddComponent<Engine::SkinnedMeshRenderer>();
        enemy->unitModel = model;
        clothes = go->AddComponent<Units::ClothesUnitComponent>();
        enemy->unitComponents.emplace_back(clothes);
        enemy->damageBlockComponentIfClothesEnabled = clothes;
    }
    go->SetActive(true);
    enemy->InitializeRuntimeComponents();
    enemy->Initialize(nullptr);
    enemy->UnitSpawned(false);
    if (clothes != nullptr)
        clothes->TryEquipItem(std::make_shared<Character::Inventory::BackpackClothesItem>("clothes_jacket", 1, "",
                                                                                          Combat::EquipmentType::Body));
    return enemy;
}

struct Fixture {
    explicit Fixture(Blocker blocker = Blocker::None) {
        // The clothes read their item record and visual from the sample pack.
        bench::StartGameScene(blocker == Blocker::Clothes ? bench::SampleContent::Yes : bench::SampleContent::No);
        auto jacket = std::make_shared<Combat::DamageBlockClothModification>();
        // Exact in float down to 0, one point per hit: the percent moves.
        jacket->maxDurability = 1e7f;
        jacket->armorInfos.push_back({30, Units::ArmorType::Default});
        Combat::ClothesHelper::SetModification("clothes_jacket", jacket);
        loop = Core::UpdateManager::Instance();
        for (int i = 0; i < kUnits; ++i) {
            hitUnits.push_back(MakeEnemy(i, blocker));
            auto* damageable = hitUnits.back()->GetUnitComponent<Units::DamageableUnitComponent>();
            damageables.push_back(damageable);
            subscriptions.push_back(
                damageable->OnHit.Subscribe([this](const Units::DamageableInfo& info) { damageSeen += info.damage; }));
            subscriptions.push_back(damageable->OnHit.Subscribe([this](const Units::DamageableInfo&) { ++hitsSeen; }));
        }
        for (int i = 0; i < kUnits; ++i) {
            Units::Enemy* enemy = MakeEnemy(1000 + i);
            enemy->transform()->SetPosition(glm::vec3(100 + static_cast<float>(i), 0, 0));
            float angle = static_cast<float>(i) * 0.37f;
            enemy->SetTargetMoveDirection(glm::vec3(std::cos(angle), 0, std::sin(angle)));
            movers.push_back(enemy);
        }
        attacker = MakeEnemy(5000);
        // One frame before measuring, so first-use storage is in place.
        Frame();
    }
    ~Fixture() { Engine::Platform::Reset(); }

    void Frame() {
        const Units::ArmorDamageInfo armourInfos[] = {{1, Units::ArmorType::Default}};
        for (Units::DamageableUnitComponent* d : damageables) {
            Units::DamageableInfo info(4, false, attacker, glm::vec3(0), glm::vec3(0, 0, 1), 1.0f, nullptr, true,
                                       Units::ModificatorType::None, Units::DamageType::Base,
                                       std::span<const Units::ArmorDamageInfo>(armourInfos));
            benchmark::DoNotOptimize(d->TryDealDamage(info));
        }
        loop->FixedUpdate();
    }

    Core::UpdateManager* loop = nullptr;
    std::vector<Units::Enemy*> hitUnits;
    std::vector<Units::DamageableUnitComponent*> damageables;
    std::vector<Units::Enemy*> movers;
    Units::Enemy* attacker = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    long damageSeen = 0;
    long hitsSeen = 0;
};

// One fixture at a time: each resets the platform. main releases the last
// one before the program's statics go, so its units leave the scene while
// the events they listen to still exist.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

Fixture& Shared(Blocker blocker) {
    std::unique_ptr<Fixture>& fixture = SharedSlot();
    static Blocker current = Blocker::None;
    if (fixture == nullptr || current != blocker) {
        fixture.reset();
        fixture = std::make_unique<Fixture>(blocker);
        current = blocker;
    }
    return *fixture;
}

// The same arithmetic, plain: a health struct with its listeners, and a
// mover turning and pushing along its facing.
struct PlainUnit {
    float health = 1e7f;
    float maxHealth = 1e7f;
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 lagging{0, 0, 1};
    glm::vec3 request{0};
    glm::vec3 force{0};
    float dot = 1;
};

struct PlainFixture {
    PlainFixture() {
        units.resize(kUnits);
        movers.resize(kUnits);
        for (int i = 0; i < kUnits; ++i) {
            float angle = static_cast<float>(i) * 0.37f;
            movers[static_cast<std::size_t>(i)].request = glm::vec3(std::cos(angle), 0, std::sin(angle));
        }
        onHit = [this](int damage) { damageSeen += damage; };
        onHitCount = [this](int) { ++hitsSeen; };
    }
    void Frame() {
        for (PlainUnit& u : units) {
            int damage = 1;
            u.health = std::clamp(u.health - static_cast<float>(damage), 0.0f, u.maxHealth);
            onHit(damage);
            onHitCount(damage);
        }
        for (PlainUnit& m : movers) {
            glm::quat target = Engine::Quaternion::LookRotation(m.request);
            m.rotation = Engine::Quaternion::Slerp(m.rotation, target, 10 * kStep);
            m.forward = m.rotation * glm::vec3(0, 0, 1);
            m.dot = glm::dot(m.forward, m.lagging);
            m.lagging += (m.forward - m.lagging) * std::clamp(10 * kStep, 0.0f, 1.0f);
            m.force += m.forward * (glm::length(m.request) * 300 * kStep);
        }
    }
    std::vector<PlainUnit> units;
    std::vector<PlainUnit> movers;
    std::function<void(int)> onHit;
    std::function<void(int)> onHitCount;
    long damageSeen = 0;
    long hitsSeen = 0;
};

void Report(benchmark::State& state, long allocations) {
    double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.SetItemsProcessed(state.iterations() * kFrames * kUnits * 2);
}

void RunFrames(benchmark::State& state, Blocker blocker) {
    Fixture& f = Shared(blocker);
    long before = bench::AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) f.Frame();
    Report(state, bench::AllocationCount() - before);
}

void BM_UnitHitsAndEnemySteps(benchmark::State& state) { RunFrames(state, Blocker::None); }
BENCHMARK(BM_UnitHitsAndEnemySteps)->Unit(benchmark::kMillisecond);

void BM_UnitHitsBehindArmour(benchmark::State& state) { RunFrames(state, Blocker::Armour); }
BENCHMARK(BM_UnitHitsBehindArmour)->Unit(benchmark::kMillisecond);

void BM_UnitHitsBehindClothes(benchmark::State& state) { RunFrames(state, Blocker::Clothes); }
BENCHMARK(BM_UnitHitsBehindClothes)->Unit(benchmark::kMillisecond);

void BM_PlainStructs(benchmark::State& state) {
    static PlainFixture f;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) f.Frame();
        benchmark::ClobberMemory();
    }
    Report(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_PlainStructs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    SharedSlot().reset();
    const char* const rows[][2] = {{"unit hits and enemy steps", "BM_UnitHitsAndEnemySteps"},
                                   {"unit hits behind armour", "BM_UnitHitsBehindArmour"},
                                   {"unit hits behind clothes", "BM_UnitHitsBehindClothes"}};
    for (const auto& row : rows) {
        double ours = 0;
        double plain = 0;
        if (reporter.Times(row[1], "BM_PlainStructs", ours, plain))
            std::printf(
                "%s, 600 frames: ours %.3f ms, plain structs %.3f ms, ratio %.1f "
                "(target: 0 allocations per frame)\n",
                row[0], ours, plain, ours / plain);
    }
    benchmark::Shutdown();
    return 0;
}
