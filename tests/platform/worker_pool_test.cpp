// The worker pool's parallel loop: every index once, the same results with
// 0, 1 and 4 workers over many loops whose inputs change between them, and
// starting and stopping. It includes nothing of the game but the pool, so
// that it also builds alone under ThreadSanitizer (the tsan preset).
#include "platform/jobs/worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Engine::Jobs::WorkerPool;

// Seeded random boxes against a field box that moves between loops; the
// membership (which boxes take part) changes between loops too.
struct Boxes {
    struct Box {
        float x, y, z, hx, hy, hz;
    };
    std::vector<Box> boxes;

    explicit Boxes(std::uint32_t seed, int count) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> place(-100.0f, 100.0f);
        std::uniform_real_distribution<float> size(0.0f, 8.0f);
        for (int i = 0; i < count; ++i)
            boxes.push_back(
                {place(random), place(random) * 0.05f, place(random), size(random), size(random), size(random)});
    }
};

// The results of `loops` loops on a pool of `workers`: per loop, the count
// of boxes inside and a hash of which ones.
std::vector<std::uint64_t> RunLoops(int workers, int loops) {
    WorkerPool pool(workers);
    EXPECT_EQ(pool.WorkerCount(), workers);
    Boxes all(7, 6000);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> counts(0, 6000);
    std::uniform_real_distribution<float> place(-60.0f, 60.0f);
    std::vector<std::uint64_t> results;
    std::vector<std::uint8_t> loopResults;
    int unvisited = 0;
    for (int loop = 0; loop < loops; ++loop) {
        const int count = counts(random);
        const float cx = place(random);
        const float cz = place(random);
        const float half = 20.0f;
        loopResults.assign(static_cast<std::size_t>(count), 2);
        const Boxes::Box* boxes = all.boxes.data() + (loop % 7);
        std::uint8_t* out = loopResults.data();
        pool.ParallelFor(count, [&](int i) {
            const Boxes::Box& b = boxes[i % 5000];
            out[i] = b.x - b.hx <= cx + half && b.x + b.hx >= cx - half && b.y - b.hy <= 1.0f && b.y + b.hy >= -1.0f &&
                     b.z - b.hz <= cz + half && b.z + b.hz >= cz - half;
        });
        std::uint64_t inside = 0;
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint8_t result : loopResults) {
            unvisited += result > 1;
            inside += result;
            hash = (hash ^ result) * 1099511628211ull;
        }
        results.push_back(inside);
        results.push_back(hash);
    }
    EXPECT_EQ(unvisited, 0) << "every index is visited";
    return results;
}

TEST(WorkerPoolTest, ZeroOneAndFourWorkersGiveTheSameResultsOverManyLoops) {
    constexpr int kLoops = 10000;
    const std::vector<std::uint64_t> serial = RunLoops(0, kLoops);
    EXPECT_EQ(RunLoops(1, kLoops), serial);
    EXPECT_EQ(RunLoops(4, kLoops), serial);
}

TEST(WorkerPoolTest, EveryIndexRunsOnceWhateverTheCount) {
    WorkerPool pool(4);
    for (int count : {0, 1, WorkerPool::kMinParallelCount - 1, WorkerPool::kMinParallelCount,
                      WorkerPool::kMinParallelCount + 1, 10007, 100000}) {
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(count));
        pool.ParallelFor(count, [&](int i) { visits[static_cast<std::size_t>(i)].fetch_add(1); });
        int wrong = 0;
        for (const std::atomic<int>& v : visits) wrong += v.load() != 1;
        EXPECT_EQ(wrong, 0) << count;
    }
}

// Loops started right after one another: a worker that looks for work
// while the next loop is being set up takes nothing from it. An index out
// of range, or a call of a loop that has returned, is counted as wrong.
TEST(WorkerPoolTest, BackToBackLoopsRunOnlyTheirOwnIndices) {
    WorkerPool pool(4);
    constexpr int kLoops = 10000;
    constexpr int kCount = WorkerPool::kMinParallelCount + 1;
    std::atomic<int> current{0};
    std::atomic<long> wrong{0};
    std::vector<std::atomic<int>> visits(kCount);
    for (int loop = 1; loop <= kLoops; ++loop) {
        current.store(loop, std::memory_order_relaxed);
        pool.ParallelFor(kCount, [&, loop](int i) {
            if (i < 0 || i >= kCount || current.load(std::memory_order_relaxed) != loop) {
                wrong.fetch_add(1, std::memory_order_relaxed);
                return;
            }
            visits[static_cast<std::size_t>(i)].fetch_add(1, std::memory_order_relaxed);
        });
    }
    EXPECT_EQ(wrong.load(), 0);
    int missed = 0;
    for (const std::atomic<int>& v : visits) missed += v.load() != kLoops;
    EXPECT_EQ(missed, 0);
}

TEST(WorkerPoolTest, SmallLoopsAndAnEmptyPoolRunOnTheCallingThreadInOrder) {
    for (int workers : {0, 4}) {
        WorkerPool pool(workers);
        const int count = workers == 0 ? 5000 : WorkerPool::kMinParallelCount - 1;
        std::vector<int> order;
        pool.ParallelFor(count, [&](int i) { order.push_back(i); });
        ASSERT_EQ(static_cast<int>(order.size()), count);
        for (int i = 0; i < count; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
    }
}

TEST(WorkerPoolTest, RestartsWithAnotherCountAndStopsIdle) {
    WorkerPool pool(4);
    EXPECT_EQ(pool.WorkerCount(), 4);
    pool.Start(2);
    EXPECT_EQ(pool.WorkerCount(), 2);
    pool.Start(99);
    EXPECT_EQ(pool.WorkerCount(), WorkerPool::kMaxWorkers) << "clamped";
    std::atomic<long> sum = 0;
    pool.ParallelFor(50000, [&](int i) { sum.fetch_add(i, std::memory_order_relaxed); });
    EXPECT_EQ(sum.load(), 50000L * 49999L / 2);
    pool.Stop();
    EXPECT_EQ(pool.WorkerCount(), 0);
    sum = 0;
    pool.ParallelFor(50000, [&](int i) { sum.fetch_add(i, std::memory_order_relaxed); });
    EXPECT_EQ(sum.load(), 50000L * 49999L / 2) << "a stopped pool runs on the caller";
    EXPECT_GE(WorkerPool::DefaultWorkerCount(), 0);
    EXPECT_LE(WorkerPool::DefaultWorkerCount(), WorkerPool::kMaxWorkers);
}

}  // namespace
