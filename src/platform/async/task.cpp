/*
 * Keeps suspended coroutines in one list of waits and resumes those whose time, frame or predicate
 * has come. An awaitable calls BeginSuspend and then RegisterWait; Scheduler::Process later
 * resumes the stored handle, and the task runs on to its next wait or its end, where FinishTask
 * hands control to the awaiting coroutine. TaskState::Cancel takes the wait off the list and
 * destroys the frame. The list is static data without locking, so all of this belongs on one
 * thread.
 */
#include "platform/async/task.hpp"

#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/time/time.hpp"

namespace Engine {
namespace {

struct Wait {
    int id = 0;
    std::shared_ptr<TaskState> state;  // null once removed
    std::coroutine_handle<> handle;
    detail::WaitKind kind = detail::WaitKind::NextFrame;
    double until = 0;
    bool unscaled = false;
    int frame = 0;
    std::function<bool()> predicate;
};

struct SchedulerState {
    std::vector<Wait> waits;
    std::vector<std::shared_ptr<TaskState>> toDestroy;  // cancelled while running
    // Ids start at 1 because a waitId of 0 means the task has no wait.
    int nextId = 1;
};

SchedulerState& Waits() {
    static SchedulerState s;
    return s;
}

// Empties the entry but leaves it in the vector, because Process may be walking the list by index;
// its closing sweep erases entries without a state.
void RemoveWait(int id) {
    for (Wait& w : Waits().waits)
        if (w.id == id) {
            w.state.reset();
            w.predicate = nullptr;
            return;
        }
}

void LogTaskException(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Write(LogType::Exception, std::string("Unobserved task exception: ") + ex.what(), ex.what());
    } catch (...) {
        Log::Write(LogType::Exception, "Unobserved task exception");
    }
}

bool IsDue(const Wait& w) {
    switch (w.kind) {
        case detail::WaitKind::Delay:
            return (w.unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) >= w.until;
        case detail::WaitKind::NextFrame:
            // A wait registered in frame 10 is due from frame 11 on, never in the frame that made
            // it.
            return Time::frameCount() > w.frame;
        case detail::WaitKind::Until:
            return w.predicate && w.predicate();
    }
    return false;
}

}  // namespace

void TaskState::Cancel() {
    if (IsDone()) return;
    std::shared_ptr<TaskState> self = shared_from_this();  // destroying the frame may drop the last owner
    if (running) {
        // The frame of a running coroutine cannot be destroyed under it, so the request waits
        // until BeginSuspend sees it.
        cancelRequested = true;
        return;
    }
    // Set before anything is destroyed, so a second Cancel arriving through a parent, a child or a
    // destructor returns at once.
    SetStatus(Status::Cancelled);
    if (waitId != 0) {
        RemoveWait(waitId);
        waitId = 0;
    }
    // The links are cut first, otherwise the child's own Cancel would call back into this task
    // through awaitedBy.
    if (auto c = std::move(child)) {
        c->continuation = nullptr;  // nothing resumes this frame any more
        c->awaitedBy.reset();
        c->Cancel();
    }
    std::coroutine_handle<> h = handle;
    handle = nullptr;
    auto parent = awaitedBy.lock();
    continuation = nullptr;
    if (h) h.destroy();
    if (parent) parent->Cancel();
}

// The promise has already set the status. A fault is logged here only when no coroutine awaits the
// task; an awaiting one gets it rethrown. Without a continuation, the noop coroutine gives control
// back to whoever resumed the task.
std::coroutine_handle<> detail::PromiseBase::FinishTask(TaskState& state) noexcept {
    state.running = false;
    state.handle = nullptr;
    std::coroutine_handle<> next = state.continuation;
    state.continuation = nullptr;
    state.awaitedBy.reset();
    if (!next && state.IsFaulted()) LogTaskException(state.Exception());
    return next ? next : std::noop_coroutine();
}

bool detail::BeginSuspend(const std::shared_ptr<TaskState>& state, std::coroutine_handle<>) {
    state->running = false;
    if (state->cancelRequested) {
        // The coroutine stays suspended without a wait, and this queue keeps its state alive until
        // Process or Reset destroys it.
        Waits().toDestroy.push_back(state);
        return false;
    }
    return true;
}

int detail::RegisterWait(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> handle, WaitKind kind,
                         double seconds, bool unscaled, std::function<bool()> predicate) {
    Wait w;
    w.id = Waits().nextId++;
    w.state = state;
    w.handle = handle;
    w.kind = kind;
    w.unscaled = unscaled;
    // An absolute time on the chosen clock: a 2 second delay begun at 10 is due at 12.
    w.until = (unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) + seconds;
    w.frame = Time::frameCount();
    w.predicate = std::move(predicate);
    state->waitId = w.id;
    Waits().waits.push_back(std::move(w));
    return state->waitId;
}

void Scheduler::Process() {
    SchedulerState& s = Waits();
    // Tasks that cancelled themselves while running end here.
    while (!s.toDestroy.empty()) {
        auto pending = std::move(s.toDestroy);
        s.toDestroy.clear();
        for (auto& state : pending) {
            state->cancelRequested = false;
            state->Cancel();
        }
    }
    // Fixed before the loop, so waits added by resumed tasks are first looked at in the next call.
    std::size_t count = s.waits.size();
    for (std::size_t i = 0; i < count; ++i) {
        Wait& w = s.waits[i];
        if (!w.state) continue;
        bool due = false;
        try {
            if (w.kind == detail::WaitKind::Until) {
                // The predicate may start waits of its own; keep it off the list while it runs.
                std::function<bool()> predicate = std::move(w.predicate);
                due = predicate();
                // Indexed afresh, since waits added by the predicate may have reallocated the
                // vector and left w dangling.
                if (!due && s.waits[i].state) s.waits[i].predicate = std::move(predicate);
            } else {
                due = IsDue(w);
            }
        } catch (const std::exception& e) {
            Log::Write(LogType::Exception, std::string("WaitUntil predicate: ") + e.what(), e.what());
            auto state = s.waits[i].state;
            s.waits[i].state.reset();
            state->waitId = 0;
            state->Cancel();
            continue;
        }
        if (!due) continue;
        Wait& ready = s.waits[i];  // the predicate may have added waits
        // Emptying the entry before resuming lets the sweep below drop it, while the task is free
        // to register its next wait.
        std::shared_ptr<TaskState> state = std::move(ready.state);
        std::coroutine_handle<> handle = ready.handle;
        ready.predicate = nullptr;
        state->waitId = 0;
        state->running = true;
        handle.resume();
    }
    std::erase_if(s.waits, [](const Wait& w) { return !w.state; });
}

std::size_t Scheduler::WaitingCount() {
    std::size_t n = 0;
    for (const Wait& w : Waits().waits)
        if (w.state) ++n;
    return n;
}

void Scheduler::Reset() {
    SchedulerState& s = Waits();
    // Destroying frames runs destructors that may start further tasks, so both lists are drained
    // repeatedly, for 16 rounds at most.
    for (int guard = 0; guard < 16 && (!s.waits.empty() || !s.toDestroy.empty()); ++guard) {
        auto waits = std::move(s.waits);
        s.waits.clear();
        for (Wait& w : waits)
            if (w.state) {
                w.state->waitId = 0;
                w.state->Cancel();
            }
        auto pending = std::move(s.toDestroy);
        s.toDestroy.clear();
        for (auto& state : pending) {
            state->cancelRequested = false;
            state->Cancel();
        }
    }
    s.nextId = 1;
}

}  // namespace Engine
