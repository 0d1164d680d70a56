/*
 * Keeps one worker pool and its chosen count in statics made on first use; Install starts the pool
 * once, while SetWorkerCount restarts it at each call.
 */
#include "platform/jobs/jobs.hpp"

#include <algorithm>
#include <optional>

namespace Engine::Jobs {

namespace {
std::optional<int>& Setting() {
    static std::optional<int> setting;
    return setting;
}
bool& Started() {
    static bool started = false;
    return started;
}
}  // namespace

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

int WorkerCountSetting() { return Setting().value_or(WorkerPool::DefaultWorkerCount()); }

void Install() {
    if (Started()) return;
    Started() = true;
    Pool().Start(WorkerCountSetting());
}

void SetWorkerCount(int count) {
    Setting() = std::clamp(count, 0, WorkerPool::kMaxWorkers);
    // A later Install then leaves this pool running.
    Started() = true;
    Pool().Start(*Setting());
}

}  // namespace Engine::Jobs
