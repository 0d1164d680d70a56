#pragma once
// MulticastAction<Args...>: a callback field that holds any number of
// Actions, as a combined delegate does: Add appends, Remove takes out the
// most recently added equal Action, Set replaces them all (with one Action,
// or none). Invoke calls the Actions present when it starts, in the order
// added, except those removed meanwhile: one added during the call is called
// from the next one on, one removed (or replaced by Set) is not called any
// more, and the field's owner may be destroyed by one of them. It is the
// list of Event without the Subscription tokens (handler_list.hpp holds the
// rule). Invoking allocates nothing. A copy holds the same Actions and
// changes apart from the original, as a delegate value does.
#include <cstddef>
#include <utility>

#include "platform/events/action.hpp"
#include "platform/events/handler_list.hpp"

namespace Engine {

template <class... Args>
class MulticastAction {
public:
    MulticastAction() = default;
    MulticastAction(Action<Args...> action) { Set(std::move(action)); }  // NOLINT: like a delegate

    void Set(Action<Args...> action) {
        list_.Clear();
        Add(std::move(action));
    }
    void Add(Action<Args...> action) {
        if (action) list_.Add(std::move(action));
    }
    void Remove(const Action<Args...>& action) { list_.RemoveLast(action); }
    void Clear() { list_.Clear(); }
    // Room for `count` Actions: adding up to that many allocates nothing.
    void Reserve(std::size_t count) { list_.Reserve(count); }

    // Calls every Action; nothing when there is none. False when one of them
    // destroyed this MulticastAction (its owner died).
    bool Invoke(Args... args) const { return list_.Raise(args...); }
    void operator()(Args... args) const { Invoke(args...); }

    bool IsNone() const { return list_.Empty(); }
    explicit operator bool() const { return !list_.Empty(); }
    std::size_t Count() const { return list_.Count(); }

private:
    detail::HandlerList<Args...> list_;
};

}  // namespace Engine
