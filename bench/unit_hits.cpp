// One frame of units: 100 living units each take one hit through
// TryDealDamage, Hit, OnHit (health and two more listeners), and 100
// moving enemies run their physics step through the update loop. Two more
// runs put the hit units behind a damage blocker: armour (an infinite pool,
// share 0.3) and clothes (a worn jacket with a visual, whose durability
// falls by 1 on every hit and lasts far beyond the run, so the durability
// percent written into the item changes on every hit). Against each, in
// the same run, the same arithmetic over 100 plain structs: the hit (its
// damage through the same blocker: the armour's share taken off and its
// amount reduced, or the clothes' block by their armour and coefficient,
// the jacket's durability reduced and its percent written as the item's
// text), the health and its listeners through std::function, and the
// movers turning and pushing along their facing. Heap allocations are
// counted over the frames: the target is none.
//
// A last pair measures the overrides of pooled enemies: 100 zombies (health
// and armour) are each spawned, given three overriding data (the unit's,
// its health's and its armour's) through BaseUnit::ApplyOverrides, and
// hidden (the overrides reverted), against the same spawns and hides
// without overrides, in the same run. Its target is at most 1.5; the
// allocations per spawn are printed once the pool is warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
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
#include "combat/clothes_items.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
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
#include "units/model/armor_overriding_data.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/unit_model.hpp"

namespace {

constexpr int kUnits = 100;
constexpr int kFrames = 600;
constexpr float kStep = 0.02f;

const bool kRow = bench::ReportRow("unit hits and enemy steps, 600 frames", "BM_UnitHitsAndEnemySteps",
                                   "BM_PlainStructs", "5", "allocs_per_frame", "0");
const bool kArmourRow = bench::ReportRow("unit hits behind armour, 600 frames", "BM_UnitHitsBehindArmour",
                                         "BM_PlainStructsBehindArmour", "5", "allocs_per_frame", "0");
const bool kOverridesRow =
    bench::ReportRow("pooled zombie spawns with three overrides, 100 zombies", "BM_SpawnsWithOverrides",
                     "BM_SpawnsWithoutOverrides", "1.5", "allocs_per_spawn", "");
const bool kClothesRow = bench::ReportRow("unit hits behind clothes, 600 frames", "BM_UnitHitsBehindClothes",
                                          "BM_PlainStructsBehindClothes", "5", "allocs_per_frame", "0");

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
        // The jacket's entry of the clothes store carries the modification.
        if (const Combat::ClothConfig* config = Combat::ClothesItems::GetData("clothes_jacket"))
            const_cast<Combat::ClothConfig*>(config)->clothModification = jacket;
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

void ReleaseSpawns();

Fixture& Shared(Blocker blocker) {
    ReleaseSpawns();  // one platform at a time
    std::unique_ptr<Fixture>& fixture = SharedSlot();
    static Blocker current = Blocker::None;
    if (fixture == nullptr || current != blocker) {
        fixture.reset();
        fixture = std::make_unique<Fixture>(blocker);
        current = blocker;
    }
    return *fixture;
}

// The same arithmetic, plain: a health struct with its listeners, the
// blocker before it, and a mover turning and pushing along its facing.
struct PlainCloth {
    float durability = 1e7f;
    float maxDurability = 1e7f;
    std::string savedData;  // the item's additional data: its durability percent
    std::function<void(float)> onDurabilityChanged;
};

struct PlainUnit {
    float health = 1e7f;
    float maxHealth = 1e7f;
    // Armour: an infinite pool blocking a share of each hit.
    float armourShare = 0.3f;
    float armourAmount = 1;
    std::function<void(float)> onArmourChanged;
    // Clothes: their armour against the coefficient, and the worn jacket.
    float clothesArmour = 30;
    float clothesCoefficient = 70;
    PlainCloth jacket;
    std::function<void()> onClothesChanged;

    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 lagging{0, 0, 1};
    glm::vec3 request{0};
    glm::vec3 force{0};
    float dot = 1;
};

struct PlainFixture {
    explicit PlainFixture(Blocker blocker) : blocker(blocker) {
        units.resize(kUnits);
        movers.resize(kUnits);
        for (int i = 0; i < kUnits; ++i) {
            float angle = static_cast<float>(i) * 0.37f;
            movers[static_cast<std::size_t>(i)].request = glm::vec3(std::cos(angle), 0, std::sin(angle));
        }
        for (PlainUnit& u : units) {
            u.onArmourChanged = [this](float amount) { armourSeen += amount; };
            u.onClothesChanged = [this] { ++clothesChanges; };
            u.jacket.onDurabilityChanged = [this](float durability) { durabilitySeen += durability; };
            u.jacket.savedData.reserve(64);
        }
        onHit = [this](int damage) { damageSeen += damage; };
        onHitCount = [this](int) { ++hitsSeen; };
    }
    // The damage left after the blocker.
    int Block(PlainUnit& u, int damage) {
        if (blocker == Blocker::Armour) {
            const int blocked =
                std::clamp(static_cast<int>(std::ceil(u.armourShare * static_cast<float>(damage))), 0, damage);
            u.armourAmount -= static_cast<float>(blocked);  // infinite: never runs out
            u.onArmourChanged(u.armourAmount);
            return damage - blocked;
        }
        if (blocker == Blocker::Clothes) {
            const float share = u.clothesArmour / (u.clothesArmour + u.clothesCoefficient);
            const float sum = share * static_cast<float>(damage);
            PlainCloth& cloth = u.jacket;
            cloth.durability -= 1;  // the hit's armour damage
            const float percent = std::clamp(cloth.durability / cloth.maxDurability, 0.0f, 1.0f);
            char text[48] = "{\"durabilityPercent\":";
            char* end = std::to_chars(text + 21, text + sizeof text - 1, percent).ptr;
            *end++ = '}';
            cloth.savedData.assign(text, end);
            cloth.onDurabilityChanged(cloth.durability);
            u.onClothesChanged();
            return sum > static_cast<float>(damage) ? 0 : static_cast<int>(std::ceil(static_cast<float>(damage) - sum));
        }
        return damage;
    }
    void Frame() {
        for (PlainUnit& u : units) {
            const int damage = Block(u, 4);
            if (damage <= 0) continue;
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
    Blocker blocker;
    std::vector<PlainUnit> units;
    std::vector<PlainUnit> movers;
    std::function<void(int)> onHit;
    std::function<void(int)> onHitCount;
    long damageSeen = 0;
    long hitsSeen = 0;
    double armourSeen = 0;
    double durabilitySeen = 0;
    long clothesChanges = 0;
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

// Pooled zombies: each spawn takes the unit out of the pool (its object
// on, UnitSpawned), optionally applies the overrides, and hides it again
// (the end of its body's hiding reverts them; its object off).
struct SpawnFixture {
    SpawnFixture() {
        bench::StartGameScene(bench::SampleContent::No);
        for (int i = 0; i < kUnits; ++i) {
            Units::Enemy* zombie = MakeEnemy(i, Blocker::Armour);
            zombie->gameObject()->SetActive(false);
            zombies.push_back(zombie);
        }
        overrides = {std::make_shared<Character::Components::UnitOverridingData>(2.5f, -1.0f, -1.0f,
                                                                                 Core::BoolEnum::True, -1.0f),
                     std::make_shared<Character::Components::Health::HealthOverridingData>(90.0f, 1.0f),
                     std::make_shared<Units::ArmorOverridingData>(0.5f, 20.0f)};
        // One round of each before measuring, so first-use storage is in place.
        Round(true);
        Round(false);
    }
    ~SpawnFixture() { Engine::Platform::Reset(); }

    void Round(bool withOverrides) {
        for (Units::Enemy* zombie : zombies) {
            zombie->gameObject()->SetActive(true);
            zombie->UnitSpawned(false);
            if (withOverrides) zombie->ApplyOverrides(overrides);
            benchmark::DoNotOptimize(zombie->Speed());
            zombie->OnBodyHidden();
            zombie->gameObject()->SetActive(false);
        }
    }

    std::vector<Units::Enemy*> zombies;
    std::vector<std::shared_ptr<Units::IOverridingData>> overrides;
};

std::unique_ptr<SpawnFixture>& SpawnSlot() {
    static std::unique_ptr<SpawnFixture> fixture;
    return fixture;
}

void ReleaseSpawns() { SpawnSlot().reset(); }

SpawnFixture& Spawns() {
    std::unique_ptr<SpawnFixture>& fixture = SpawnSlot();
    if (fixture == nullptr) {
        SharedSlot().reset();  // one platform at a time
        fixture = std::make_unique<SpawnFixture>();
    }
    return *fixture;
}

double allocationsPerSpawnWithOverrides = 0;

void RunSpawns(benchmark::State& state, bool withOverrides) {
    SpawnFixture& f = Spawns();
    long before = bench::AllocationCount();
    for (auto _ : state) f.Round(withOverrides);
    const double spawns = static_cast<double>(state.iterations()) * kUnits;
    const double perSpawn = static_cast<double>(bench::AllocationCount() - before) / spawns;
    state.counters["allocs_per_spawn"] = benchmark::Counter(perSpawn);
    if (withOverrides) allocationsPerSpawnWithOverrides = perSpawn;
    state.SetItemsProcessed(state.iterations() * kUnits);
}

void BM_SpawnsWithOverrides(benchmark::State& state) { RunSpawns(state, true); }
BENCHMARK(BM_SpawnsWithOverrides)->Unit(benchmark::kMicrosecond);

void BM_SpawnsWithoutOverrides(benchmark::State& state) { RunSpawns(state, false); }
BENCHMARK(BM_SpawnsWithoutOverrides)->Unit(benchmark::kMicrosecond);

void RunPlainFrames(benchmark::State& state, Blocker blocker) {
    PlainFixture f(blocker);
    f.Frame();  // first-use storage in place
    long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) f.Frame();
        benchmark::ClobberMemory();
    }
    Report(state, bench::AllocationCount() - before);
}

void BM_PlainStructs(benchmark::State& state) { RunPlainFrames(state, Blocker::None); }
BENCHMARK(BM_PlainStructs)->Unit(benchmark::kMillisecond);

void BM_PlainStructsBehindArmour(benchmark::State& state) { RunPlainFrames(state, Blocker::Armour); }
BENCHMARK(BM_PlainStructsBehindArmour)->Unit(benchmark::kMillisecond);

void BM_PlainStructsBehindClothes(benchmark::State& state) { RunPlainFrames(state, Blocker::Clothes); }
BENCHMARK(BM_PlainStructsBehindClothes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    SharedSlot().reset();
    SpawnSlot().reset();
    const char* const rows[][3] = {
        {"unit hits and enemy steps", "BM_UnitHitsAndEnemySteps", "BM_PlainStructs"},
        {"unit hits behind armour", "BM_UnitHitsBehindArmour", "BM_PlainStructsBehindArmour"},
        {"unit hits behind clothes", "BM_UnitHitsBehindClothes", "BM_PlainStructsBehindClothes"}};
    for (const auto& row : rows) {
        double ours = 0;
        double plain = 0;
        if (reporter.Times(row[1], row[2], ours, plain))
            std::printf(
                "%s, 600 frames: ours %.3f ms, plain structs %.3f ms, ratio %.2f (target: at most 5, and 0 "
                "allocations per frame)%s\n",
                row[0], ours, plain, ours / plain, ours / plain <= 5 ? "" : "  OVER TARGET");
    }
    double withOverrides = 0;
    double withoutOverrides = 0;
    if (reporter.Times("BM_SpawnsWithOverrides", "BM_SpawnsWithoutOverrides", withOverrides, withoutOverrides))
        std::printf(
            "pooled zombie spawns, 100 zombies: with three overrides %.1f us, without %.1f us, ratio %.2f (target: at "
            "most 1.5); %.1f allocations per spawn with the pool warm%s\n",
            withOverrides, withoutOverrides, withOverrides / withoutOverrides, allocationsPerSpawnWithOverrides,
            withOverrides / withoutOverrides <= 1.5 ? "" : "  OVER TARGET");
    benchmark::Shutdown();
    return 0;
}
