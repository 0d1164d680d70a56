// The static resets' registry, used from several threads: a static first
// made on a worker thread registers its reset there while the main thread
// registers its own and runs them all.
#include "platform/util/static_reset.hpp"

#include <atomic>
#include <thread>
#include <vector>

#include "fixtures/platform_test.hpp"

namespace {

class StaticResetTest : public Testing::PlatformTest {};

// Counts the runs of the resets this test registers (they stay registered,
// so a repeated run finds the earlier ones too).
std::atomic<int> resetRuns{0};

TEST_F(StaticResetTest, ResetsRegisteredOnWorkersWhileTheMainThreadRegistersAndRunsAreAllKept) {
    constexpr int kWorkers = 3;
    constexpr int kEach = 400;
    resetRuns = 0;
    Engine::StaticReset::RunAll();
    const int earlier = resetRuns.load();
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) Engine::StaticReset::Register([] { ++resetRuns; });
        });
    go = true;
    for (int i = 0; i < kEach; ++i) {
        Engine::StaticReset::Register([] { ++resetRuns; });
        if (i % 100 == 0) Engine::StaticReset::RunAll();
    }
    for (std::thread& worker : workers) worker.join();
    resetRuns = 0;
    Engine::StaticReset::RunAll();
    EXPECT_EQ(resetRuns.load(), earlier + (kWorkers + 1) * kEach) << "no registration is lost";
}

}  // namespace
