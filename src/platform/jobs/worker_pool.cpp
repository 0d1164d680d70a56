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
        workers_.emplace_back([this, party = i + 1](std::stop_token stop) { WorkerLoop(party, std::move(stop)); });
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

void WorkerPool::WorkerLoop(int party, std::stop_token stop) {
    // The sequence of the newest loop this worker looked at.
    std::uint64_t seen = sequence_.load(std::memory_order_acquire);
    // A newer loop is open (its sequence even).
    const auto newLoop = [&] {
        const std::uint64_t now = sequence_.load(std::memory_order_seq_cst);
        return now != seen && now % 2 == 0;
    };
    while (!stop.stop_requested()) {
        // After its chunks a worker watches a while for the next loop, so
        // that loops in quick succession find it awake.
        const auto spinUntil = std::chrono::steady_clock::now() + kWorkerSpin;
        bool found = false;
        for (int spin = 1; !stop.stop_requested(); ++spin) {
            if (newLoop()) {
                found = true;
                break;
            }
            CpuRelax();
            if (spin % 64 == 0 && std::chrono::steady_clock::now() >= spinUntil) break;
        }
        if (!found) {
            // Counted as asleep before the last look: a loop opened after
            // that look sees the count and wakes it (both sides sequentially
            // consistent).
            sleepers_.fetch_add(1, std::memory_order_seq_cst);
            if (!newLoop() && !stop.stop_requested()) wake_.acquire();
            sleepers_.fetch_sub(1, std::memory_order_seq_cst);
            if (stop.stop_requested()) return;
        }
        const std::uint64_t now = sequence_.load(std::memory_order_acquire);
        if (now % 2 != 0) continue;  // a loop being set up: watched for again
        seen = now;
        RunChunks(party, now);
    }
}

bool WorkerPool::RunChunks(int self, std::uint64_t sequence) {
    // Each field is read (acquire) after the caller's odd sequence that
    // preceded its write (release): a field of a newer loop means that the
    // sequence read after them is no longer `sequence`, and the fields,
    // which may be of either loop, are not used.
    const ChunkFunction function = function_.load(std::memory_order_acquire);
    void* body = body_.load(std::memory_order_acquire);
    const int count = count_.load(std::memory_order_acquire);
    const int chunkSize = chunkSize_.load(std::memory_order_acquire);
    const int chunkCount = chunkCount_.load(std::memory_order_acquire);
    const int parties = partyCount_.load(std::memory_order_acquire);
    if (sequence_.load(std::memory_order_relaxed) != sequence) return false;
    const std::uint64_t loop = sequence / 2;
    int ran = 0;
    for (int step = 0; step < parties; ++step) {
        int party = self + step;
        if (party >= parties) party -= parties;
        const int first = FirstChunk(party, parties, chunkCount);
        const int end = FirstChunk(party + 1, parties, chunkCount);
        if (first >= end) continue;
        std::atomic<std::uint64_t>& partyState = parties_[party].state;
        std::uint64_t state = partyState.load(std::memory_order_acquire);
        for (;;) {
            const std::uint64_t taken = state >> 32;
            // A newer loop's state: this loop's chunks are all taken.
            if (taken > loop) break;
            const int next = taken < loop ? first : static_cast<int>(state & kChunkMask);
            if (next >= end) break;
            // Fails (and reloads `state`) when another thread took a chunk
            // of this share meanwhile.
            if (!partyState.compare_exchange_weak(state, (loop << 32) | static_cast<std::uint64_t>(next + 1),
                                                  std::memory_order_acq_rel, std::memory_order_acquire))
                continue;
            const int begin = next * chunkSize;
            function(body, begin, std::min(count, begin + chunkSize));
            ++ran;
            state = partyState.load(std::memory_order_acquire);
        }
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
    // An odd sequence while the fields change: a thread that reads them
    // meanwhile sees the sequence move and takes nothing.
    const std::uint64_t sequence = sequence_.load(std::memory_order_relaxed) + 2;
    sequence_.store(sequence - 1, std::memory_order_relaxed);
    function_.store(function, std::memory_order_release);
    body_.store(body, std::memory_order_release);
    count_.store(count, std::memory_order_release);
    chunkSize_.store(chunkSize, std::memory_order_release);
    chunkCount_.store(chunkCount, std::memory_order_release);
    partyCount_.store(parties, std::memory_order_release);
    pending_.store(chunkCount, std::memory_order_relaxed);
    sequence_.store(sequence, std::memory_order_seq_cst);
    // Only sleeping workers are woken: the others are watching the
    // sequence. A worker that counted itself and then saw the loop leaves
    // its wake-up unused; it wakes a worker once for nothing later.
    const int asleep = sleepers_.load(std::memory_order_seq_cst);
    if (asleep > 0) wake_.release(std::min(asleep, WorkerCount()));
    RunChunks(0, sequence);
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
