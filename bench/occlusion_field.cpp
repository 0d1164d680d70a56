// The camera field's per-frame work (the snapshot of the objects' positions,
// the box test on the worker pool, the walk that tells the objects that
// entered or left) over 200 registered objects (a busy level) and 5,000,
// with 4 workers, against the same field run with no worker (every test on
// the main thread) in the same run. Each frame the camera moves a little
// along a circle, so that some objects at the box's edges enter or leave.
// Allocations per frame are counted in both.
#include "level/presets/occlusion_field.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "alloc_counter.hpp"
#include "game_scene.hpp"
#include "level/model/i_occlusion_object.hpp"
#include "platform/jobs/jobs.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/platform.hpp"
#include "platform/render/camera.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

constexpr int kFrames = 100;
// The worker rows use this count, while the serial ones pass 0 and keep every test on the main
// thread.
constexpr int kWorkers = 4;

// With few objects the workers may cost up to a tenth more than the serial run; with 5,000 they
// must halve its time.
const bool kBusyRow = bench::ReportRow("occlusion field, 200 objects, 4 workers", "BM_FieldWorkers200",
                                       "BM_FieldSerial200", "1.1", "allocs_per_frame", "0");
const bool kManyRow = bench::ReportRow("occlusion field, 5000 objects, 4 workers", "BM_FieldWorkers5000",
                                       "BM_FieldSerial5000", "0.5", "allocs_per_frame", "0");
// No baseline or ratio here: only the allocations of the serial run are held to a limit.
const bool kSerialRow = bench::ReportRow("occlusion field, 5000 objects, no worker", "BM_FieldSerial5000", "-", "-",
                                         "allocs_per_frame", "0");

// A registered object that counts its calls.
class Spot : public Engine::Behaviour, public Level::IOcclusionObject {
public:
    void EnterOcclusion() override { ++calls; }
    void ExitOcclusion() override { ++calls; }
    bool IsOccluded() const override { return occluded; }
    void SetIsOccluded(bool value) override { occluded = value; }
    Engine::Transform* OccludedTransform() const override { return transform(); }
    glm::vec3 HalfBoundSize() const override { return glm::vec3(3.75f); }
    bool occluded = false;
    // Summed by the fixture to show how much entering and leaving the measured frames contained.
    long calls = 0;
};

struct Fixture {
    // The field gets its camera before it is initialised, and the objects are registered after
    // that. The first LateUpdate and a round of 100 steps then run outside the measurement.
    explicit Fixture(int count) : count(count) {
        bench::StartGameScene();
        auto* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition(glm::vec3(0, 13, -7.5f));
        cameraObject->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(60, 0, 0))));
        camera = cameraObject->AddComponent<Engine::Camera>();
        field = Engine::GameObject::Create("Field")->AddComponent<Level::OcclusionField>();
        field->gameCamera = camera;
        field->Initialize();
        // Spread so that the box holds about a tenth of them.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> place(-120.0f, 120.0f);
        auto* parent = Engine::GameObject::Create("Spots");
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::GameObject::Create("Spot");
            object->transform()->SetParent(parent->transform(), false);
            // The order in which the two random values are drawn is up to the compiler, so x and z
            // may be swapped between builds; within one build the fixed seed repeats the layout.
            object->transform()->SetLocalPosition(glm::vec3(place(random), 0.0f, place(random)));
            Spot* spot = object->AddComponent<Spot>();
            Level::OcclusionField::RegisterObject(spot);
            spots.push_back(spot);
        }
        field->LateUpdate();  // the rebuild
        for (int i = 0; i < kFrames; ++i) Step();
    }
    ~Fixture() { Engine::Platform::Reset(); }
    // The camera moves before the field runs, so LateUpdate sees this frame's position. At radius
    // 10 an angle of 0.05 is about half a unit, and 100 steps turn 5 radians, a little less than a
    // full circle.
    void Step() {
        angle += 0.05f;
        camera->transform()->SetPosition(glm::vec3(10.0f * std::cos(angle), 13.0f, 10.0f * std::sin(angle) - 7.5f));
        field->LateUpdate();
        field->Update();
    }
    long Calls() const {
        long sum = 0;
        for (const Spot* spot : spots) sum += spot->calls;
        return sum;
    }

    int count;
    float angle = 0;
    Engine::Camera* camera = nullptr;
    Level::OcclusionField* field = nullptr;
    std::vector<Spot*> spots;
};

// Holds one fixture at a time, shared by the serial and worker runs of the same object count.
std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

void RunField(benchmark::State& state, int count, int workers) {
    std::unique_ptr<Fixture>& f = SharedSlot();
    if (f == nullptr || f->count != count) {
        // The old fixture must be gone before the new one is built. A plain assignment would
        // destroy it afterwards, and its destructor would reset the platform under the new scene.
        f.reset();
        f = std::make_unique<Fixture>(count);
    }
    // Set on every call, because a reused fixture may last have run with a different count.
    Engine::Jobs::SetWorkerCount(workers);
    for (int i = 0; i < 3; ++i) f->Step();  // the workers awake
    const long callsBefore = f->Calls();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) f->Step();
        benchmark::ClobberMemory();
    }
    // An iteration holds kFrames steps, so both counters divide by iterations times 100.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations() * kFrames);
    state.counters["calls_per_frame"] =
        static_cast<double>(f->Calls() - callsBefore) / static_cast<double>(state.iterations() * kFrames);
}

void BM_FieldSerial200(benchmark::State& state) { RunField(state, 200, 0); }
void BM_FieldWorkers200(benchmark::State& state) { RunField(state, 200, kWorkers); }
void BM_FieldSerial5000(benchmark::State& state) { RunField(state, 5000, 0); }
void BM_FieldWorkers5000(benchmark::State& state) { RunField(state, 5000, kWorkers); }
// Benchmarks run in the order of registration. Keeping the sizes together means that the scene is
// rebuilt only when the count goes from 200 to 5,000.
BENCHMARK(BM_FieldSerial200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldWorkers200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldSerial5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldWorkers5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    // Resets the platform while main is still running, not during static destruction.
    SharedSlot().reset();
    bench::PrintRatio(reporter, "BM_FieldWorkers200", "BM_FieldSerial200",
                      "occlusion field, 200 objects, 100 frames, 4 workers", "no worker", 1.1);
    bench::PrintRatio(reporter, "BM_FieldWorkers5000", "BM_FieldSerial5000",
                      "occlusion field, 5000 objects, 100 frames, 4 workers", "no worker", 0.5);
    benchmark::Shutdown();
    return 0;
}
