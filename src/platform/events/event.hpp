#pragma once
// Event<Args...>: the multicast callback behind every "On..." event.
//
// Handlers are added and removed by identity: an object with a member
// function, a free function, or a lambda whose Subscribe call returned a
// Subscription token (removing itself when the token dies); each handler is
// an Action (action.hpp) and matches as Actions compare. Adding the same
// handler twice calls it twice; Remove takes the most recently added match.
// A raise calls the handlers present when it starts, in the order added,
// except those removed meanwhile: a handler added during a raise is called
// from the next raise on, one removed during it is not called any more, and
// the event may be destroyed by one of its handlers (handler_list.hpp, the
// list shared with MulticastAction). A raise allocates nothing.
//
// The handlers live in a core block, which the Subscriptions also reach; an
// event makes it when its first handler is added, so an event that never had
// one costs no block, and raising it reads nothing beyond the event itself
// (most of an object's events are never subscribed to).
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/events/action.hpp"
#include "platform/events/handler_list.hpp"

namespace Engine {

namespace detail {

// The removal hook that a Subscription calls back into its event.
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void RemoveToken(std::uint64_t token) = 0;
};

}  // namespace detail

// A lambda handler's registration. Destroying or resetting it removes the
// handler; it is safe to outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t token)
        : core_(std::move(core)), token_(token) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), token_(other.token_) {
        other.token_ = 0;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            token_ = other.token_;
            other.token_ = 0;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (token_ != 0) {
            if (auto core = core_.lock()) core->RemoveToken(token_);
        }
        core_.reset();
        token_ = 0;
    }
    bool IsActive() const { return token_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t token_ = 0;
};

template <class... Args>
class Event {
    struct Core final : detail::EventCoreBase {
        detail::HandlerList<Args...> handlers;

        // A lambda's token is the identity of its Action.
        void RemoveToken(std::uint64_t token) override { handlers.RemoveIdentity(token); }
    };

public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    template <class C, class R>
    void Add(C* object, R (C::*method)(Args...)) {
        Handlers().Add(Action<Args...>(object, method));
    }
    template <class C, class R>
    void Add(C* object, R (C::*method)(Args...) const) {
        Handlers().Add(Action<Args...>(object, method));
    }
    void Add(void (*function)(Args...)) { Handlers().Add(Action<Args...>(function)); }
    // A handler made as an Action elsewhere (an interface that passes
    // handlers on); Remove(action) takes it out again by the same identity.
    void Add(const Action<Args...>& action) { Handlers().Add(action); }

    // Lambda handlers never match: their Actions are equal to their copies only.
    template <class C, class R>
    void Remove(C* object, R (C::*method)(Args...)) {
        if (core_) core_->handlers.RemoveLast(Action<Args...>(object, method));
    }
    template <class C, class R>
    void Remove(C* object, R (C::*method)(Args...) const) {
        if (core_) core_->handlers.RemoveLast(Action<Args...>(object, method));
    }
    void Remove(void (*function)(Args...)) {
        if (core_) core_->handlers.RemoveLast(Action<Args...>(function));
    }
    void Remove(const Action<Args...>& action) {
        if (core_) core_->handlers.RemoveLast(action);
    }

    // Adds a lambda (or another callable); the handler lives as long as the
    // returned token.
    template <class F>
    requires(std::is_invocable_v<std::decay_t<F>&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, Action<Args...>>) [[nodiscard]] Subscription Subscribe(F&& function) {
        Action<Args...> action(std::forward<F>(function));
        std::uint64_t token = action.Identity();
        Handlers().Add(std::move(action));
        return Subscription(std::weak_ptr<detail::EventCoreBase>(core_), token);
    }

    // Calls the handlers present when the raise starts and not removed
    // since, in the order added (handler_list.hpp).
    void Raise(Args... args) const {
        if (core_) core_->handlers.Raise(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    // Makes the core and room for `count` handlers: adding up to that many
    // (Add or Subscribe) allocates nothing.
    void Reserve(std::size_t count) { Handlers().Reserve(count); }

    std::size_t Count() const { return core_ ? core_->handlers.Count() : 0; }
    bool Empty() const { return !core_ || core_->handlers.Empty(); }
    void Clear() {
        if (core_) core_->handlers.Clear();
    }

private:
    // The core, made by the first handler added.
    detail::HandlerList<Args...>& Handlers() {
        if (!core_) core_ = std::make_shared<Core>();
        return core_->handlers;
    }

    std::shared_ptr<Core> core_;  // none until a handler is added
};

}  // namespace Engine
