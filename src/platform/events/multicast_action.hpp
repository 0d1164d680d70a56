#pragma once
// MulticastAction<Args...>: a callback field that holds any number of
// Actions, as a combined delegate does: Add appends, Remove takes out the
// most recently added equal Action, Set replaces them all (with one Action,
// or none). Invoke calls the Actions present when it starts, in the order
// added, so Actions added or removed meanwhile take effect from the next
// call. Invoking allocates nothing; Add, Remove and Set make a new list.
#include <memory>
#include <utility>
#include <vector>

#include "platform/events/action.hpp"

namespace Engine {

template <class... Args>
class MulticastAction {
    using List = std::vector<Action<Args...>>;

public:
    MulticastAction() = default;
    MulticastAction(Action<Args...> action) { Set(std::move(action)); }  // NOLINT: like a delegate

    void Set(Action<Args...> action) {
        if (action)
            list_ = std::make_shared<const List>(List{std::move(action)});
        else
            list_.reset();
    }
    void Add(Action<Args...> action) {
        if (!action) return;
        List next = list_ ? *list_ : List{};
        next.push_back(std::move(action));
        list_ = std::make_shared<const List>(std::move(next));
    }
    void Remove(const Action<Args...>& action) {
        if (!list_) return;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == action) {
                List next = *list_;
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
                if (next.empty())
                    list_.reset();
                else
                    list_ = std::make_shared<const List>(std::move(next));
                return;
            }
        }
    }
    void Clear() { list_.reset(); }

    // Calls every Action; nothing when there is none.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Action<Args...>& action : *snapshot) action(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool IsNone() const { return !list_; }
    explicit operator bool() const { return static_cast<bool>(list_); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }

private:
    std::shared_ptr<const List> list_;
};

}  // namespace Engine
