#pragma once
// HandlerList<Args...>: the list of Actions behind Event and MulticastAction,
// and the one rule for changing it while it is being raised.
//
// Raise calls the handlers in the order added. A raise covers the handlers
// present when it starts: one added during the raise is called from the next
// raise on. A handler removed during the raise (by Remove, by its
// Subscription, by Clear or by replacing the whole list) is not called by it
// any more, whoever removes it, so a handler whose owner is destroyed by an
// earlier handler of the same raise, and which the owner removed on its way
// out, is never called on freed memory. A handler of an engine object that
// was destroyed is skipped too (Action::TargetDestroyed).
//
// The list itself may be destroyed by one of its handlers (the owner of the
// event dies during the raise): the raise goes on with the rest of its
// handlers, which live on until the outermost raise returns, and touches
// nothing of the list again.
//
// Storage: one vector in the order added. A removal during a raise only marks
// the entry; marked entries are dropped when the outermost raise ends. The
// Actions are never destroyed while a raise runs; a call may move them (a
// handler that adds one may grow the vector), which an Action allows. A raise
// allocates nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/events/action.hpp"

namespace Engine::detail {

template <class... Args>
class HandlerList {
    struct Handler {
        Action<Args...> action;
        std::uint64_t token = 0;  // nonzero for a lambda added through a Subscription
        bool removed = false;
    };

public:
    HandlerList() = default;
    HandlerList(const HandlerList& other) { AppendLive(other); }
    HandlerList& operator=(const HandlerList& other) {
        if (this != &other) {
            HandlerList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    HandlerList(HandlerList&& other) noexcept { TakeLive(other); }
    HandlerList& operator=(HandlerList&& other) noexcept {
        if (this != &other) {
            Clear();
            TakeLive(other);
        }
        return *this;
    }
    ~HandlerList() {
        if (raises_ == nullptr) return;
        // Destroyed by a handler: the outermost open raise keeps the
        // handlers, and every open raise goes on over them.
        RaiseScope* outermost = raises_;
        while (outermost->next != nullptr) outermost = outermost->next;
        outermost->kept = std::move(handlers_);
        for (RaiseScope* r = raises_; r != nullptr; r = r->next) {
            r->list = nullptr;
            r->items = &outermost->kept;
        }
    }

    void Add(Action<Args...> action, std::uint64_t token = 0) {
        handlers_.push_back(Handler{std::move(action), token, false});
        ++live_;
    }
    // Removes the most recently added handler equal to `match`; false when
    // none is.
    bool RemoveLast(const Action<Args...>& match) {
        for (std::size_t i = handlers_.size(); i-- > 0;) {
            if (!handlers_[i].removed && handlers_[i].action == match) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }
    void RemoveToken(std::uint64_t token) {
        for (std::size_t i = handlers_.size(); i-- > 0;) {
            if (!handlers_[i].removed && handlers_[i].token == token) {
                RemoveAt(i);
                return;
            }
        }
    }
    void Clear() {
        if (raises_ == nullptr) {
            handlers_.clear();
        } else {
            for (Handler& h : handlers_) h.removed = true;
            marked_ = true;
        }
        live_ = 0;
    }

    void Raise(Args... args) const {
        RaiseScope scope(*this);
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count && i < scope.items->size(); ++i) {
            const Handler& h = (*scope.items)[i];
            if (!h.removed) h.action(args...);
        }
    }

    std::size_t Count() const { return live_; }
    bool Empty() const { return live_ == 0; }

private:
    // One running raise, in a chain from the innermost to the outermost.
    struct RaiseScope {
        explicit RaiseScope(const HandlerList& l) : list(&l), next(l.raises_), items(&l.handlers_) { l.raises_ = this; }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        ~RaiseScope() {
            if (list == nullptr) return;  // the list is gone; `kept` goes with this frame
            list->raises_ = next;
            if (next == nullptr && list->marked_) list->Compact();
        }
        const HandlerList* list;  // null once the list is destroyed
        RaiseScope* next;
        std::vector<Handler>* items;  // the list's handlers, or `kept` of the outermost raise
        std::vector<Handler> kept;
    };

    void RemoveAt(std::size_t i) {
        if (raises_ == nullptr) {
            handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            handlers_[i].removed = true;
            marked_ = true;
        }
        --live_;
    }
    void Compact() const {
        std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
        marked_ = false;
    }
    void AppendLive(const HandlerList& other) {
        for (const Handler& h : other.handlers_)
            if (!h.removed) Add(h.action, h.token);
    }
    void TakeLive(HandlerList& other) {
        if (other.raises_ == nullptr) {
            // Nothing runs on the other list: its entries move as they are.
            for (Handler& h : other.handlers_)
                if (!h.removed) Add(std::move(h.action), h.token);
            other.handlers_.clear();
            other.live_ = 0;
            other.marked_ = false;
        } else {
            AppendLive(other);
            other.Clear();
        }
    }

    // The raise bookkeeping changes under a const Raise, as an event's
    // raise is a const operation.
    mutable std::vector<Handler> handlers_;
    std::size_t live_ = 0;
    mutable bool marked_ = false;
    mutable RaiseScope* raises_ = nullptr;
};

}  // namespace Engine::detail
