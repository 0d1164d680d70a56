#include "platform/jobs/worker_pool.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <stop_token>

namespace Engine::Jobs {

namespace {
constexpr std::uint64_t kChunkMask = 0xffffffffu;
// How long the caller spins for the chunks still running before it sleeps:
// several chunks' time.
constexpr std::chrono::microseconds kSpinBeforeSleep{20};
// How long a worker watches for the next loop after its chunks before it
// sleeps: a frame's loops follow each other within this.
constexpr std::chrono::microseconds kWorkerSpin{WorkerPool::kWorkerSpinMicroseconds};

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}
}  // namespace

int WorkerPool::DefaultWorkerCount() {
    const unsigned hardware = std::thread::hardware_concurrency();
    if (hardware <= 1) return 0;
    return std::min(static_cast<int>(hardware) - 1, kMaxWorkers);
}

void WorkerPool::Start(int workerCount) {
    Stop();
    const int wanted = std::clamp(workerCount, 0, kMaxWorkers);
    workers_.reserve(static_cast<std::size_t>(wanted));
    for (int i = 0; i < wanted; ++i)
        workers_.emplace_back([this](std::stop_token stop) { WorkerLoop(std::move(stop)); });
}

void WorkerPool::Stop() {
    if (workers_.empty()) return;
    // Every worker is told to stop before any is woken, so each wake-up
    // ends a worker (or finds it gone).
    for (std::jthread& worker : workers_) worker.request_stop();
    wake_.release(static_cast<std::ptrdiff_t>(workers_.size()));
    for (std::jthread& worker : workers_) worker.join();
    workers_.clear();
    // Wake-ups a stopped worker never took would wake the next pool's
    // workers for nothing.
    while (wake_.try_acquire()) {
    }
}

bool WorkerPool::HasChunkToTake() const {
    const std::uint64_t next = state_.load(std::memory_order_seq_cst) & kChunkMask;
    return next < static_cast<std::uint64_t>(chunkCount_.load(std::memory_order_acquire));
}

void WorkerPool::WorkerLoop(std::stop_token stop) {
    while (!stop.stop_requested()) {
        // After its chunks a worker watches a while for the next loop, so
        // that loops in quick succession find it awake.
        const auto spinUntil = std::chrono::steady_clock::now() + kWorkerSpin;
        for (int spin = 1; !stop.stop_requested(); ++spin) {
            if (HasChunkToTake()) {
                RunChunks();
                break;
            }
            CpuRelax();
            if (spin % 64 == 0 && std::chrono::steady_clock::now() >= spinUntil) break;
        }
        if (HasChunkToTake()) continue;
        // Counted as asleep before the last look: a loop opened after that
        // look sees the count and wakes it (both sides sequentially
        // consistent).
        sleepers_.fetch_add(1, std::memory_order_seq_cst);
        if (HasChunkToTake() || stop.stop_requested()) {
            sleepers_.fetch_sub(1, std::memory_order_seq_cst);
            continue;
        }
        wake_.acquire();
        sleepers_.fetch_sub(1, std::memory_order_seq_cst);
        if (stop.stop_requested()) return;
        RunChunks();
    }
}

bool WorkerPool::RunChunks() {
    int ran = 0;
    std::uint64_t state = state_.load(std::memory_order_acquire);
    for (;;) {
        const ChunkFunction function = function_.load(std::memory_order_acquire);
        void* body = body_.load(std::memory_order_acquire);
        const int count = count_.load(std::memory_order_acquire);
        const int chunkSize = chunkSize_.load(std::memory_order_acquire);
        const int chunkCount = chunkCount_.load(std::memory_order_acquire);
        // A closed state (a new loop being set up) holds the chunk kChunkMask,
        // above every chunk count: the worker takes nothing from it.
        const std::uint64_t next = state & kChunkMask;
        if (next >= static_cast<std::uint64_t>(chunkCount)) break;
        const int chunk = static_cast<int>(next);
        // Fails (and reloads `state`) when another thread took the chunk or
        // a new loop started; the fields are then read again.
        if (!state_.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        const int begin = chunk * chunkSize;
        const int end = std::min(count, begin + chunkSize);
        function(body, begin, end);
        ++ran;
        state = state_.load(std::memory_order_acquire);
    }
    // The chunks run are told at once, when none is left to take: the loop
    // cannot end (and no next one start) before, so they are all of one
    // loop.
    if (ran > 0 && pending_.fetch_sub(ran, std::memory_order_acq_rel) == ran) pending_.notify_one();
    return ran > 0;
}

void WorkerPool::Run(int count, ChunkFunction function, void* body) {
    const int parties = WorkerCount() + 1;
    // About kChunksPerThread chunks a thread, so that a thread that started
    // late still gets a share; never below kMinChunkSize, and a whole number
    // of kChunkAlign items, so that chunks meet at cache lines of a byte
    // array.
    const int share = (count + parties * kChunksPerThread - 1) / (parties * kChunksPerThread);
    const int chunkSize = std::max(kMinChunkSize, (share + kChunkAlign - 1) / kChunkAlign * kChunkAlign);
    const int chunkCount = (count + chunkSize - 1) / chunkSize;
    // The new loop's number with no chunk to take closes the old loop before
    // its fields change: a worker that reads a new field (acquire) then
    // sees the closed state in its compare-and-swap, which fails.
    const std::uint64_t loop = (state_.load(std::memory_order_relaxed) >> 32) + 1;
    state_.store((loop << 32) | kChunkMask, std::memory_order_seq_cst);
    function_.store(function, std::memory_order_release);
    body_.store(body, std::memory_order_release);
    count_.store(count, std::memory_order_release);
    chunkSize_.store(chunkSize, std::memory_order_release);
    chunkCount_.store(chunkCount, std::memory_order_release);
    pending_.store(chunkCount, std::memory_order_relaxed);
    state_.store(loop << 32, std::memory_order_seq_cst);
    // Only sleeping workers are woken: the others are watching the state. A
    // worker that counted itself and then saw the loop leaves its wake-up
    // unused; it wakes a worker once for nothing later.
    const int asleep = sleepers_.load(std::memory_order_seq_cst);
    if (asleep > 0) wake_.release(std::min({asleep, WorkerCount(), chunkCount - 1}));
    RunChunks();
    // The chunks still running are as short as the caller's own were: the
    // caller spins for them a while before it sleeps, since going to sleep
    // and being woken again costs more than a chunk, and on a busy machine
    // a thread that sleeps may wait long for its core again.
    const auto spinUntil = std::chrono::steady_clock::now() + kSpinBeforeSleep;
    for (int spin = 1; pending_.load(std::memory_order_acquire) != 0; ++spin) {
        CpuRelax();
        if (spin % 64 == 0 && std::chrono::steady_clock::now() >= spinUntil) break;
    }
    for (int left = pending_.load(std::memory_order_acquire); left != 0;
         left = pending_.load(std::memory_order_acquire))
        pending_.wait(left, std::memory_order_acquire);
}

}  // namespace Engine::Jobs
