#pragma once
// WorkerPool: a fixed set of worker threads that run one parallel loop at a
// time for the main thread (ParallelFor). It is the game's only work off the
// main thread.
//
// ParallelFor(count, body) calls body(i) once for every i in [0, count) and
// returns when every call is done. The range is cut into contiguous chunks,
// and the chunks into one contiguous share for each thread (the calling
// thread's first); each thread takes the chunks of its own share, then
// those left in the others', until none is left, and the caller then waits
// for the last chunk to finish. A count below
// kMinParallelCount, or a pool of no workers, runs every call on the
// calling thread, in order. The body must not throw (an exception ends the
// program) and may only touch what no other thread writes meanwhile: each
// i its own result, the rest read-only. One loop at a time, started from one
// thread (the main thread); a body must not start another.
//
// Workers are std::jthreads made by Start and stopped through their stop
// tokens by Stop (or the destructor). After its chunks a worker watches for
// the next loop for kWorkerSpinMicroseconds, so that loops in quick
// succession find it awake, and then sleeps on a std::counting_semaphore; a
// loop wakes only the sleeping workers. The caller waits for the last chunk
// by spinning a few microseconds (a chunk's time is about that), then with
// std::atomic::wait. A call allocates nothing: the loop's description lives
// in the pool, the body is reached through a pointer to the caller's
// callable, and each share's chunks are handed out by an atomic state of
// its own.
//
// Why not a library: oneTBB (Debian's libtbb-dev) would serve, but its
// scheduler allocates per task and brings a whole runtime (its own thread
// arena, work stealing, an allocator) for one loop of box tests a frame.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <semaphore>
#include <thread>
#include <type_traits>
#include <vector>

namespace Engine::Jobs {

class WorkerPool {
public:
    // Below this many items a loop runs on the calling thread: waking the
    // workers (some microseconds) costs more than the work it shares. From
    // the camera field's box test alone (optimised build, 4 workers against
    // the calling thread, the same run): 1,024 items 5.7 us against 3.7 us
    // (1.5x), 1,536 7.1 against 6.0 (1.2x), 2,048 6.5 against 8.2 (0.8x),
    // 5,000 20.7 against 30.0 (0.7x).
    static constexpr int kMinParallelCount = 2048;
    // The smallest chunk a worker takes, so that handing out chunks stays
    // a small part of the work.
    static constexpr int kMinChunkSize = 256;
    // Chunks a loop is cut into per thread (the workers and the caller):
    // each take is a compare-and-swap on a line every thread uses, so few
    // chunks, but more than one, so that a thread that starts late leaves
    // its share to the others.
    static constexpr int kChunksPerThread = 4;
    // Chunk sizes are a multiple of this many items.
    static constexpr int kChunkAlign = 64;
    // How long a worker watches for the next loop before it sleeps: about
    // a frame's work between two loops of it, short beside a frame.
    static constexpr int kWorkerSpinMicroseconds = 50;
    // At most this many workers (the game's one loop gains little beyond).
    static constexpr int kMaxWorkers = 4;

    WorkerPool() = default;
    explicit WorkerPool(int workerCount) { Start(workerCount); }
    ~WorkerPool() { Stop(); }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The hardware threads less one (the main thread), at most kMaxWorkers;
    // 0 on a machine of one thread.
    static int DefaultWorkerCount();

    // Stops the running workers and starts `workerCount` new ones (clamped
    // to 0..kMaxWorkers). Not during a loop.
    void Start(int workerCount);
    // Stops and joins every worker; the pool then runs loops on the caller.
    void Stop();
    int WorkerCount() const { return static_cast<int>(workers_.size()); }

    template <class Body>
    void ParallelFor(int count, Body&& body) {
        using Callable = std::remove_reference_t<Body>;
        if (count <= 0) return;
        if (count < kMinParallelCount || workers_.empty()) {
            for (int i = 0; i < count; ++i) body(i);
            return;
        }
        Run(count, &RunChunk<Callable>, const_cast<void*>(static_cast<const void*>(&body)));
    }

private:
    using ChunkFunction = void (*)(void* body, int begin, int end);
    static constexpr std::size_t kCacheLine = 64;

    template <class Callable>
    static void RunChunk(void* body, int begin, int end) {
        Callable& callable = *static_cast<Callable*>(body);
        for (int i = begin; i < end; ++i) callable(i);
    }

    void Run(int count, ChunkFunction function, void* body);
    void WorkerLoop(int party, std::stop_token stop);
    // Takes and runs chunks of the loop opened with `sequence`, those of
    // `party` first, then those left in the other threads' shares, until
    // none is left; false when it found none to take (or the loop is no
    // longer the newest).
    bool RunChunks(int party, std::uint64_t sequence);
    // The first chunk of a thread's share, of `parties` threads.
    static int FirstChunk(int party, int parties, int chunkCount) {
        return static_cast<int>(static_cast<long long>(chunkCount) * party / parties);
    }

    // The loop's fields and its sequence, on one cache line, which the
    // watching workers read: the sequence is odd while the caller writes
    // the fields, and even once the loop is open (loop number sequence / 2).
    // A thread reads the sequence, then the fields, then the sequence again:
    // the same even value both times means the fields are that loop's.
    alignas(kCacheLine) std::atomic<std::uint64_t> sequence_{0};
    std::atomic<ChunkFunction> function_{nullptr};
    std::atomic<void*> body_{nullptr};
    std::atomic<int> count_{0};
    std::atomic<int> chunkSize_{1};
    std::atomic<int> chunkCount_{0};
    std::atomic<int> partyCount_{1};
    // The chunks are shared out in order: party 0 (the caller) first, then
    // each worker, its party being its place in the pool (from 1). Each
    // party's state holds the number of the loop it was last taken in (high
    // half) and the next chunk of its share then (low half). A thread takes
    // a chunk by one compare-and-swap of the state: one of an older loop
    // stands for the first chunk of the share; one of a newer loop than the
    // thread read the fields of is not taken from, so a worker that looks
    // late never runs a chunk of a loop it did not read. The caller writes
    // no state: a thread takes its own share in order, alone unless the
    // others have finished theirs, so that a state's cache line mostly stays
    // with its thread, and each thread reads the same part of the data every
    // loop, still in its cache. The count of chunks left is told once by
    // each thread that ran chunks of the loop.
    struct alignas(kCacheLine) PartyState {
        std::atomic<std::uint64_t> state{0};
    };
    PartyState parties_[kMaxWorkers + 1];
    // Chunks of the current loop not finished yet.
    alignas(kCacheLine) std::atomic<int> pending_{0};
    alignas(kCacheLine) std::counting_semaphore<> wake_{0};
    // Workers asleep on wake_ (or about to be).
    std::atomic<int> sleepers_{0};
    std::vector<std::jthread> workers_;
};

}  // namespace Engine::Jobs
