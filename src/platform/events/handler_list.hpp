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
// nothing of the list again (Raise tells its caller so).
//
// Storage: one vector in the order added, whose first entry lives in the
// list itself (most lists hold one handler, which a raise then reaches
// without leaving the owner's memory). A removal during a raise only marks
// the entry; marked entries are dropped when the outermost raise ends. The
// Actions are never destroyed while a raise runs; a call may move them (a
// handler that adds one may grow the vector), which an Action allows. A raise
// allocates nothing. Main thread only.
#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/events/action.hpp"

namespace Engine::detail {

template <class... Args>
class HandlerList {
    struct Handler {
        Action<Args...> action;
        bool removed = false;
    };
    // One handler is held in the list itself: most lists have one.
    using Storage = boost::container::small_vector<Handler, 1>;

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
        outermost->kept = new Storage(std::move(handlers_));
        for (RaiseScope* r = raises_; r != nullptr; r = r->next) {
            r->list = nullptr;
            r->items = outermost->kept;
        }
    }

    void Add(Action<Args...> action) {
        handlers_.push_back(Handler{std::move(action), false});
        ++live_;
    }
    // Room for `count` handlers, so adding up to that many allocates nothing.
    void Reserve(std::size_t count) { handlers_.reserve(count); }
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
    // Removes the handler whose Action has this identity (Action::Identity).
    void RemoveIdentity(std::uint64_t identity) {
        for (std::size_t i = handlers_.size(); i-- > 0;) {
            if (!handlers_[i].removed && handlers_[i].action.Identity() == identity) {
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

    // False when one of the handlers destroyed the list.
    bool Raise(Args... args) const {
        if (handlers_.empty()) return true;
        RaiseScope scope(*this);
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count && i < scope.items->size(); ++i) {
            const Handler& h = (*scope.items)[i];
            if (!h.removed) h.action(args...);
        }
        return scope.list != nullptr;
    }

    std::size_t Count() const { return live_; }
    bool Empty() const { return live_ == 0; }

private:
    // One running raise, in a chain from the innermost to the outermost.
    struct RaiseScope {
#if defined(__GNUC__) && !defined(__clang__)
// The list holds the scope's address only while the scope lives: the
// destructor takes it out again, or the list is gone by then. GCC cannot
// see the second case and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit RaiseScope(const HandlerList& l) : list(&l), next(l.raises_), items(&l.handlers_) { l.raises_ = this; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        // Small, so that it is inlined into every raise; the rare work is
        // out of line.
        ~RaiseScope() {
            if (list == nullptr) {
                DropKept(kept);  // the list is gone; its handlers go with the outermost raise
                return;
            }
            list->raises_ = next;
            if (next == nullptr && list->marked_) list->Compact();
        }
        const HandlerList* list;  // null once the list is destroyed
        RaiseScope* next;
        Storage* items;           // the list's handlers, or `kept` of the outermost raise
        Storage* kept = nullptr;  // owned: the handlers of a list destroyed during the raise
    };

    [[gnu::noinline]] static void DropKept(Storage* kept) { delete kept; }

    void RemoveAt(std::size_t i) {
        if (raises_ == nullptr) {
            handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            handlers_[i].removed = true;
            marked_ = true;
        }
        --live_;
    }
    [[gnu::noinline]] void Compact() const {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.removed; }),
                        handlers_.end());
        marked_ = false;
    }
    void AppendLive(const HandlerList& other) {
        for (const Handler& h : other.handlers_)
            if (!h.removed) Add(h.action);
    }
    void TakeLive(HandlerList& other) {
        if (other.raises_ == nullptr) {
            // Nothing runs on the other list: its entries move as they are.
            for (Handler& h : other.handlers_)
                if (!h.removed) Add(std::move(h.action));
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
    // In the order a raise reads them.
    mutable RaiseScope* raises_ = nullptr;
    std::uint32_t live_ = 0;
    mutable bool marked_ = false;
    mutable Storage handlers_;
};

}  // namespace Engine::detail
