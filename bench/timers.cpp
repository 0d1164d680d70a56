// The per-frame step of 10,000 running backward timers, each with a
// time-changed callback and a period callback that is not due, walked by the
// update loop; against a plain vector of the same countdowns calling a
// std::function. Heap allocations are counted during the walks: a frame in
// which no period callback is due must make none.
//
// The travel energy's controllers of a map scene with a run under way, one
// frame each (the refill tick, the ad reload countdown and the run's
// countdown with its pointer and label), against a plain loop making the
// same time arithmetic on the same values. The allocations are counted in
// the frames outside the one-second and ten-second steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/timers/backward_timer.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "report.hpp"
#include "world_map/energy_manager.hpp"

namespace {

constexpr int kTimers = 10000;

const bool kRow = bench::ReportRow("10,000 running timers, one frame", "BM_TimersStep", "BM_PlainCountdowns", "3",
                                   "allocs_per_frame", "0");

struct PlainCountdown {
    float value = 1e9f;
    std::function<void(float)> onChanged;
};

struct Fixture {
    Fixture() {
        Engine::Platform::Reset();
        Game::RegisterAllTypes();
        Engine::SceneManager::CreateScene("Bench");
        timers.reserve(kTimers);
        for (int i = 0; i < kTimers; ++i) {
            timers.push_back(std::make_unique<Core::BackwardTimer>());
            timers.back()->Start(1e9f, nullptr, [this](float) { ++changes; });
            timers.back()->AddPeriodCallback(1e6f, [this](float) { ++periods; });
            plain.push_back(PlainCountdown{1e9f, [this](float) { ++changes; }});
        }
        loop = Core::UpdateManager::Instance();
    }
    ~Fixture() {
        timers.clear();
        Engine::Platform::Reset();
    }
    std::vector<std::unique_ptr<Core::BackwardTimer>> timers;
    std::vector<PlainCountdown> plain;
    Core::UpdateManager* loop = nullptr;
    long changes = 0;
    long periods = 0;
};

// The fixtures live until the process ends: a reset at exit would meet
// statics of the other fixture already gone.
Fixture& Shared() {
    static Fixture* fixture = new Fixture;
    return *fixture;
}

void BM_TimersStep(benchmark::State& state) {
    Fixture& f = Shared();
    long before = bench::AllocationCount();
    for (auto _ : state) f.loop->Update();
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_TimersStep);

void BM_PlainCountdowns(benchmark::State& state) {
    Fixture& f = Shared();
    long before = bench::AllocationCount();
    for (auto _ : state) {
        for (PlainCountdown& c : f.plain) {
            c.value -= 0.016f;
            c.onChanged(c.value);
        }
        benchmark::ClobberMemory();
    }
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_PlainCountdowns);

const bool kEnergyRow = bench::ReportRow("travel energy of a map scene with a run, one frame", "BM_EnergyFrame",
                                         "BM_PlainEnergyFrame", "2", "allocs_per_frame_outside_steps", "0");

constexpr float kFrame = 1.0f / 60.0f;

struct EnergyFixture {
    EnergyFixture() {
        Shared().timers.clear();
        bench::StartGameScene(bench::SampleContent::Yes);
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
        Engine::SceneManager::ActivateBuilt(*Core::SceneLoader::SceneIndex(Core::SceneType::Map), {},
                                            Engine::LoadSceneMode::Single);
        WorldMap::EnergyRemoteInfo remote;
        remote.isEnergyEnabled = true;
        remote.defaultEnergyLocationRemoteInfo = {3, 1e6f, 1e6f};
        remote.maxEnergyAmount = 10;
        remote.refillAttemptsCount = 2;
        remote.refillAttemptsReloadInterval = 1e6f;
        remote.refillByAdsEnergyAmount = 4;
        remote.durationToRefillOneEnergy = 1e6f;
        NuvoKit::NuvoKitGameConfig config;
        config.energy_remote_info = Persistence::FyrnJson::ToJson(remote, false);
        NuvoKit::NuvoKitSdk::SetGameConfig(config);
        Persistence::AbTestController::Dispose();
        manager = std::make_unique<WorldMap::EnergyManager>(nullptr);
        manager->Initialize();
        manager->SlowRunToLocation(WorldMap::LocationType::Hospital);
        Engine::FrameDriver::Step(kFrame);  // the frame time of the loop's walks
        loop = Core::UpdateManager::Instance();
    }
    ~EnergyFixture() {
        manager.reset();
        Engine::Platform::Reset();
    }
    std::unique_ptr<WorldMap::EnergyManager> manager;
    Core::UpdateManager* loop = nullptr;
    // The plain loop's values.
    float tick = 0, timerTick = 0, saveTick = 0, reloadLeft = 1e6f, runLeft = 1e6f, runTotal = 1e6f;
    float pointer = 0, label = 0, secondTick = 0, runSaveTick = 0;
};

EnergyFixture& SharedEnergy() {
    static EnergyFixture* fixture = new EnergyFixture;
    return *fixture;
}

// The timed loop is the frames alone. The allocations are counted after it,
// over twenty seconds of frames, outside the frames of the one-second and
// ten-second steps (those that write a record: the models raise OnSaved),
// so that counting them costs the timed frames nothing.
void BM_EnergyFrame(benchmark::State& state) {
    EnergyFixture& f = SharedEnergy();
    for (auto _ : state) f.loop->Update();
    long saves = 0;
    const Engine::Subscription energySaved = f.manager->GetEnergyModel()->OnSaved.Subscribe([&saves] { ++saves; });
    const Engine::Subscription runSaved = f.manager->GetRunModel()->OnSaved.Subscribe([&saves] { ++saves; });
    long outside = 0;
    long outsideFrames = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const long savesBefore = saves;
        const long before = bench::AllocationCount();
        f.loop->Update();
        const long made = bench::AllocationCount() - before;
        if (saves == savesBefore) {
            outside += made;
            ++outsideFrames;
        }
    }
    state.counters["allocs_per_frame_outside_steps"] =
        benchmark::Counter(outsideFrames > 0 ? static_cast<double>(outside) / static_cast<double>(outsideFrames) : 0);
}
BENCHMARK(BM_EnergyFrame);

void BM_PlainEnergyFrame(benchmark::State& state) {
    EnergyFixture& f = SharedEnergy();
    for (auto _ : state) {
        f.tick += kFrame;
        f.timerTick += kFrame;
        f.saveTick += kFrame;
        if (f.timerTick >= 1.0f) f.timerTick = 0;
        if (f.saveTick >= 10.0f) f.saveTick = 0;
        if (f.tick >= 1e6f) f.tick = 0;
        f.reloadLeft -= kFrame;
        f.runLeft -= kFrame;
        f.pointer = 1.0f - f.runLeft / f.runTotal;
        f.secondTick += kFrame;
        f.runSaveTick += kFrame;
        if (f.secondTick >= 1.0f) {
            f.secondTick = 0;
            f.label = f.runLeft;
        }
        if (f.runSaveTick >= 10.0f) f.runSaveTick = 0;
        benchmark::DoNotOptimize(f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainEnergyFrame);

}  // namespace

BENCHMARK_MAIN();
