#pragma once
// The platform's worker pool (worker_pool.hpp) and its setting: the number
// of workers, by default WorkerPool::DefaultWorkerCount() (the hardware
// threads less one, at most 4), changed by the runner's --workers. The pool
// starts with the platform (Platform::Initialize) and its workers stop at
// the program's end; 0 workers runs every loop on the calling thread.
#include "platform/jobs/worker_pool.hpp"

namespace Engine::Jobs {

WorkerPool& Pool();
// Starts the pool with the set count when it is not running yet.
void Install();
// Sets the count (clamped to 0..WorkerPool::kMaxWorkers) and restarts the
// pool with it. From the main thread, not during a loop.
void SetWorkerCount(int count);
// The count set (the default until SetWorkerCount).
int WorkerCountSetting();

template <class Body>
void ParallelFor(int count, Body&& body) {
    Pool().ParallelFor(count, body);
}

}  // namespace Engine::Jobs
