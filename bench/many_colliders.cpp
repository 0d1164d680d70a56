// A level's many static colliders and what is made beside them: the first
// placement of 20,000 and 100,000 static boxes (a level's geometry), and a
// unit of 16 bones, each with its rigidbody and collider, made and destroyed
// among 100,000 static boxes beside the same unit in a scene without them,
// and physics steps of a walking unit above 100,000 boxes at rest beside the
// same steps without the boxes.
// Each bone asks its rigidbody's centre of mass as it is made (as the
// units' bones do when they wake), so the physics world brings itself up
// to date once per bone: none of that may walk the level's colliders.
//
// Rows:
// - the unit among the boxes beside the unit alone: the ratio stays near 1;
// - the placement of 100,000 boxes beside that of 20,000: near 5 (linear);
// - a step among the boxes beside a step without them: near 1 (boxes at rest
//   make no pairs with each other, and the unit's bones meet none).
#include <benchmark/benchmark.h>

#include "game_scene.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

constexpr int kBones = 16;

// Boxes 0.3 m wide on a grid 0.5 m apart, under one root.
Engine::GameObject* MakeStatics(int count) {
    Engine::GameObject* root = Engine::GameObject::Create("Geometry");
    int side = 1;
    while (side * side < count) ++side;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* box = Engine::GameObject::Create("Box");
        box->transform()->SetParent(root->transform());
        box->transform()->SetPosition({(i % side) * 0.5f, 0.05f, (i / side) * 0.5f});
        box->AddComponent<Engine::BoxCollider>()->size = {0.3f, 0.1f, 0.3f};
    }
    return root;
}

// The physics world brought up to date (every waiting collider placed).
void Settle() { Engine::Physics::SyncTransforms(); }

// A bone that asks its rigidbody's centre of mass when it wakes.
class Bone final : public Engine::Behaviour {
public:
    void Awake() override {
        if (auto* body = gameObject()->GetComponent<Engine::Rigidbody>())
            benchmark::DoNotOptimize(body->centerOfMass());
    }
};

// The unit's template: a root and its bones, each with a collider, a
// kinematic rigidbody and the bone, inactive so that nothing of it is placed.
Engine::GameObject* MakeUnitTemplate() {
    Engine::GameObject* unit = Engine::GameObject::Create("Unit");
    unit->SetActive(false);
    for (int i = 0; i < kBones; ++i) {
        Engine::GameObject* bone = Engine::GameObject::Create("Bone");
        bone->transform()->SetParent(unit->transform(), false);
        bone->transform()->SetLocalPosition({0.0f, 0.2f * i, 0.0f});
        bone->AddComponent<Engine::SphereCollider>()->radius = 0.1f;
        bone->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        bone->AddComponent<Bone>();
    }
    return unit;
}

// The unit made (as a pool or a spawner makes one) and destroyed.
void MakeAndDestroyUnit(const Engine::GameObject& unitTemplate) {
    Engine::GameObject* unit = Engine::Instantiate(&unitTemplate);
    unit->SetActive(true);
    Engine::DestroyImmediate(unit);
}

void UnitAmong(benchmark::State& state, int statics) {
    bench::StartGameScene();
    MakeStatics(statics);
    const Engine::GameObject* unitTemplate = MakeUnitTemplate();
    Settle();
    for (auto _ : state) MakeAndDestroyUnit(*unitTemplate);
    Engine::Platform::Reset();
}

void BM_UnitAmongStatics_0(benchmark::State& state) { UnitAmong(state, 0); }
void BM_UnitAmongStatics_100000(benchmark::State& state) { UnitAmong(state, 100000); }

// The first placement of `count` boxes.
void PlaceStatics(benchmark::State& state, int count) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::StartGameScene();
        MakeStatics(count);
        state.ResumeTiming();
        Settle();
        state.PauseTiming();
        Engine::Platform::Reset();
        state.ResumeTiming();
    }
}

// Physics steps of 1/60 s while the unit walks 2 m above the boxes.
void StepAmong(benchmark::State& state, int statics) {
    bench::StartGameScene();
    MakeStatics(statics);
    Engine::GameObject* unit = Engine::Instantiate(MakeUnitTemplate());
    unit->SetActive(true);
    Settle();
    // Bullet's broadphase moves boxes that stay still into its tree of
    // resting proxies over its first steps: a level pays that once as it
    // loads, so the rows time the steps after it.
    for (int i = 0; i < 3; ++i) Engine::Physics::Simulate(1.0f / 60.0f);
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 100.0f ? 0.0f : x + 0.05f;
        unit->transform()->SetPosition({x, 2.0f, 50.0f});
        Engine::Physics::Simulate(1.0f / 60.0f);
    }
    Engine::Platform::Reset();
}

void BM_StepAmongStatics_0(benchmark::State& state) { StepAmong(state, 0); }
void BM_StepAmongStatics_100000(benchmark::State& state) { StepAmong(state, 100000); }

void BM_PlaceStatics_20000(benchmark::State& state) { PlaceStatics(state, 20000); }
void BM_PlaceStatics_100000(benchmark::State& state) { PlaceStatics(state, 100000); }

BENCHMARK(BM_UnitAmongStatics_0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitAmongStatics_100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAmongStatics_0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAmongStatics_100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceStatics_20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceStatics_100000)->Unit(benchmark::kMillisecond);

const bool kUnitRow = bench::ReportRow("unit of 16 bones among 100000 statics", "BM_UnitAmongStatics_100000",
                                       "BM_UnitAmongStatics_0", "1.5");
const bool kStepRow = bench::ReportRow("physics step among 100000 statics at rest", "BM_StepAmongStatics_100000",
                                       "BM_StepAmongStatics_0", "1.5");
// Five times the boxes: linear placement takes five times as long.
const bool kPlaceRow =
    bench::ReportRow("place 100000 statics (baseline 20000)", "BM_PlaceStatics_100000", "BM_PlaceStatics_20000", "6");

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    bench::PrintRatio(reporter, "BM_UnitAmongStatics_100000", "BM_UnitAmongStatics_0", "unit among 100000 statics",
                      "unit alone", 1.5);
    bench::PrintRatio(reporter, "BM_StepAmongStatics_100000", "BM_StepAmongStatics_0", "step among 100000 statics",
                      "step alone", 1.5);
    bench::PrintRatio(reporter, "BM_PlaceStatics_100000", "BM_PlaceStatics_20000", "place 100000 statics",
                      "place 20000", 6.0);
    benchmark::Shutdown();
    return 0;
}
