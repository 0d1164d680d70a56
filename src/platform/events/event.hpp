#pragma once
// Event<Args...>: the multicast callback behind every "On..." event.
//
// Handlers are added and removed by identity: an object with a member
// function, a free function, or a lambda whose Subscribe call returned a
// Subscription token (removing itself when the token dies); each handler is
// an Action (action.hpp) and matches as Actions compare. Adding the same
// handler twice calls it twice; Remove takes the most recently added match.
// Raise calls the snapshot of handlers taken when the raise starts, so
// handlers added or removed during a raise take effect from the next raise.
// A raise allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/events/action.hpp"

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
    struct Handler {
        Action<Args...> action;
        std::uint64_t token = 0;  // a lambda's: the token of its Subscription
    };
    using List = std::vector<Handler>;

    struct Core final : detail::EventCoreBase {
        std::shared_ptr<const List> handlers = std::make_shared<const List>();
        std::uint64_t nextToken = 1;

        void Replace(List&& list) { handlers = std::make_shared<const List>(std::move(list)); }
        void RemoveToken(std::uint64_t token) override {
            List next;
            next.reserve(handlers->size());
            for (const Handler& h : *handlers)
                if (h.token != token) next.push_back(h);
            Replace(std::move(next));
        }
    };

public:
    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    template <class C, class R>
    void Add(C* object, R (C::*method)(Args...)) {
        Append({Action<Args...>(object, method)});
    }
    template <class C, class R>
    void Add(C* object, R (C::*method)(Args...) const) {
        Append({Action<Args...>(object, method)});
    }
    void Add(void (*function)(Args...)) { Append({Action<Args...>(function)}); }

    template <class C, class R>
    void Remove(C* object, R (C::*method)(Args...)) {
        RemoveLast(Action<Args...>(object, method));
    }
    template <class C, class R>
    void Remove(C* object, R (C::*method)(Args...) const) {
        RemoveLast(Action<Args...>(object, method));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(Action<Args...>(function)); }

    // Adds a lambda; the handler lives as long as the returned token.
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> function) {
        std::uint64_t token = core_->nextToken++;
        Append({Action<Args...>(std::move(function)), token});
        return Subscription(std::weak_ptr<detail::EventCoreBase>(core_), token);
    }

    // Calls the handlers present when the raise starts, in the order added.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = core_->handlers;
        for (const Handler& h : *snapshot) h.action(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return core_->handlers->size(); }
    bool Empty() const { return core_->handlers->empty(); }
    void Clear() { core_->Replace(List{}); }

private:
    void Append(Handler h) {
        List next(*core_->handlers);
        next.push_back(std::move(h));
        core_->Replace(std::move(next));
    }
    // Lambda handlers never match: their Actions are equal to their copies only.
    void RemoveLast(const Action<Args...>& match) {
        const List& current = *core_->handlers;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (current[i].action == match) {
                List next(current);
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
                core_->Replace(std::move(next));
                return;
            }
        }
    }

    std::shared_ptr<Core> core_;
};

}  // namespace Engine
