#pragma once
// Task<T>: the engine's asynchronous routine, a C++20 coroutine that resumes
// on the main thread from the frame driver.
//
// A task starts at once and runs until its first wait: Delay(seconds),
// NextFrame(), WaitUntil(predicate), WaitWhile(predicate), or another Task.
// Waits are resumed in the frame's async-continuation phase. A task that
// nobody awaits runs to its end on its own; what it throws is logged.
// Cancel() ends a waiting task at once (its locals are destroyed); a task
// that cancels itself while running ends at its next wait. Cancelling a task
// cancels the task it awaits, and a cancelled task cancels the tasks
// awaiting it. A behaviour's routines (Behaviour::AddRoutine) are cancelled
// when it is disabled or destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

class TaskState;
template <class T>
class Task;
class Scheduler;

namespace detail {
struct PromiseBase;
enum class WaitKind { Delay, NextFrame, Until };
bool BeginSuspend(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> handle);
int RegisterWait(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> handle, WaitKind kind, double seconds,
                 bool unscaled, std::function<bool()> predicate);
}  // namespace detail

// The state of one task: its status and result for whoever holds the task,
// and the coroutine plumbing, which only the promise, the awaiting task and
// the scheduler touch.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Completed, Faulted, Cancelled };

    virtual ~TaskState() = default;
    Status status() const { return status_; }
    bool IsDone() const { return status_ != Status::Running; }
    bool IsCompleted() const { return status_ == Status::Completed; }
    bool IsFaulted() const { return status_ == Status::Faulted; }
    bool IsCancelled() const { return status_ == Status::Cancelled; }
    std::exception_ptr Exception() const { return exception_; }
    void Cancel();

private:
    friend struct detail::PromiseBase;
    template <class T>
    friend class Task;
    friend class Scheduler;
    friend bool detail::BeginSuspend(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> handle);
    friend int detail::RegisterWait(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> handle,
                                    detail::WaitKind kind, double seconds, bool unscaled,
                                    std::function<bool()> predicate);

    void SetStatus(Status s) { status_ = s; }
    void SetException(std::exception_ptr e) { exception_ = std::move(e); }

    // Coroutine plumbing.
    std::coroutine_handle<> handle;        // the frame, while it lives
    std::coroutine_handle<> continuation;  // the task awaiting this one
    std::weak_ptr<TaskState> awaitedBy;    // its state, for cancelling it
    std::shared_ptr<TaskState> child;      // the task this one awaits
    int waitId = 0;                        // its registration with the scheduler
    bool running = false;
    bool cancelRequested = false;

    Status status_ = Status::Running;
    std::exception_ptr exception_;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> value;
};
template <>
struct TaskStateOf<void> : TaskState {};

namespace detail {

struct PromiseBase {
    std::shared_ptr<TaskState> state;

    struct InitialAwaiter {
        PromiseBase* promise;
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { promise->state->running = true; }
    };
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<TaskState> state = h.promise().state;  // outlives the frame
            std::coroutine_handle<> next = FinishTask(*state);
            h.destroy();
            return next;
        }
        void await_resume() const noexcept {}
    };
    // Marks the task ended; returns the coroutine to continue with.
    static std::coroutine_handle<> FinishTask(TaskState& state) noexcept;

    InitialAwaiter initial_suspend() noexcept { return {this}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept {
        state->SetException(std::current_exception());
        state->SetStatus(TaskState::Status::Faulted);
    }
};

// BeginSuspend is called by every awaitable when its task suspends. It
// returns false when the task must not wait because it was cancelled while
// running; it is then destroyed by the scheduler.

}  // namespace detail

template <class T = void>
class Task {
public:
    using StateType = TaskStateOf<T>;

    struct promise_type : detail::PromiseBase {
        Task get_return_object() {
            auto s = std::make_shared<StateType>();
            s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            state = s;
            return Task(std::move(s));
        }
        template <class U>
        void return_value(U&& value) {
            static_cast<StateType&>(*state).value.emplace(std::forward<U>(value));
            state->SetStatus(TaskState::Status::Completed);
        }
    };

    Task() = default;
    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return !state_ || state_->IsDone(); }
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsCancelled() const { return state_ && state_->IsCancelled(); }
    bool IsFaulted() const { return state_ && state_->IsFaulted(); }
    void Cancel() const {
        if (state_) state_->Cancel();
    }
    const std::shared_ptr<StateType>& State() const { return state_; }
    // The result of a completed task (rethrows what a faulted one threw).
    T Result() const {
        if (state_->IsFaulted()) std::rethrow_exception(state_->Exception());
        return *state_->value;
    }

    bool await_ready() const noexcept { return !state_ || state_->IsDone(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        auto& parent = awaiting.promise().state;
        if (parent->cancelRequested) {
            detail::BeginSuspend(parent, awaiting);
            return true;
        }
        parent->running = false;
        parent->child = state_;
        parentState_ = parent.get();
        state_->continuation = awaiting;
        state_->awaitedBy = parent;
        return true;
    }
    T await_resume() {
        if (parentState_ != nullptr) {
            parentState_->running = true;
            parentState_->child.reset();
        }
        if (!state_) {
            if constexpr (!std::is_void_v<T>)
                return T{};
            else
                return;
        }
        if (state_->IsFaulted()) std::rethrow_exception(state_->Exception());
        if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
    }

private:
    explicit Task(std::shared_ptr<StateType> state) : state_(std::move(state)) {}
    std::shared_ptr<StateType> state_;
    TaskState* parentState_ = nullptr;
};

template <>
struct Task<void>::promise_type : detail::PromiseBase {
    Task get_return_object() {
        auto s = std::make_shared<StateType>();
        s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
        state = s;
        return Task(std::move(s));
    }
    void return_void() { state->SetStatus(TaskState::Status::Completed); }
};

template <>
inline void Task<void>::Result() const {
    if (state_->IsFaulted()) std::rethrow_exception(state_->Exception());
}

// ---------------------------------------------------------------- awaitables

// Waits for a number of seconds of game time (or of real time when
// ignoreTimeScale is set).
struct Delay {
    explicit Delay(double seconds, bool ignoreTimeScale = false) : seconds(seconds), unscaled(ignoreTimeScale) {}
    double seconds;
    bool unscaled;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if (detail::BeginSuspend(h.promise().state, h))
            detail::RegisterWait(h.promise().state, h, detail::WaitKind::Delay, seconds, unscaled, {});
    }
    void await_resume() const noexcept {}
};

// Waits until the next frame's async-continuation phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if (detail::BeginSuspend(h.promise().state, h))
            detail::RegisterWait(h.promise().state, h, detail::WaitKind::NextFrame, 0, false, {});
    }
    void await_resume() const noexcept {}
};

// Waits until the predicate is true; it is tested at once, then once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;

    bool await_ready() const { return predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if (detail::BeginSuspend(h.promise().state, h))
            detail::RegisterWait(h.promise().state, h, detail::WaitKind::Until, 0, false, predicate);
    }
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

// The driver's side: resumes due waits once a frame.
class Scheduler {
public:
    static void Process();
    static std::size_t WaitingCount();
    // Cancels every waiting task; used between tests and at shutdown.
    static void Reset();
};

}  // namespace Engine
