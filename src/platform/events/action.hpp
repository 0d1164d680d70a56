#pragma once
// Action<Args...>: one callback with an identity, for the lists of callbacks
// that game services keep and remove again by equality, as the engine's
// delegates are compared.
//
// An Action is made from an object and a member function (equal to any
// Action of the same object and function), from a free function, or from a
// lambda or other callable (each such Action is its own identity, shared by
// its copies). A default Action is none; calling none throws
// NullReferenceException, as calling a null delegate does.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/object/null_reference_exception.hpp"

namespace Engine {

namespace detail {

// A member or free function pointer kept as bytes, so that one field holds
// any of them and two can be compared.
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

template <class M>
MethodKey MakeMethodKey(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member function pointer too large");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}

template <class M>
M ReadMethodKey(const MethodKey& key) {
    M method;
    std::memcpy(&method, key.data(), sizeof(M));
    return method;
}

}  // namespace detail

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}  // NOLINT: none, like a null delegate

    template <class C, class R>
    Action(C* object, R (C::*method)(Args...)) {
        BindMember(object, method);
    }
    template <class C, class R>
    Action(C* object, R (C::*method)(Args...) const) {
        BindMember(object, method);
    }
    Action(void (*function)(Args...)) {  // NOLINT: converts like a delegate
        if (function == nullptr) return;
        key_ = detail::MakeMethodKey(function);
        invoke_ = [](const Action& self, Args... args) {
            detail::ReadMethodKey<void (*)(Args...)>(self.key_)(args...);
        };
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Action> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_v<F&, Args...>)
    Action(F&& callable)  // NOLINT: converts like a delegate
        : function_(std::make_shared<std::function<void(Args...)>>(std::forward<F>(callable))) {
        invoke_ = [](const Action& self, Args... args) { (*self.function_)(args...); };
    }

    void operator()(Args... args) const {
        if (invoke_ == nullptr) throw NullReferenceException("an action that is none was called");
        invoke_(*this, args...);
    }
    explicit operator bool() const { return invoke_ != nullptr; }

    bool operator==(const Action& other) const {
        if (function_ || other.function_) return function_ == other.function_;
        return target_ == other.target_ && invoke_ == other.invoke_ && key_ == other.key_;
    }
    bool operator==(std::nullptr_t) const { return invoke_ == nullptr; }

private:
    template <class C, class M>
    void BindMember(C* object, M method) {
        if (object == nullptr || method == nullptr) return;
        target_ = const_cast<void*>(static_cast<const void*>(object));
        key_ = detail::MakeMethodKey(method);
        invoke_ = [](const Action& self, Args... args) {
            M m = detail::ReadMethodKey<M>(self.key_);
            (static_cast<C*>(self.target_)->*m)(args...);
        };
    }

    void* target_ = nullptr;
    detail::MethodKey key_{};
    void (*invoke_)(const Action&, Args...) = nullptr;
    std::shared_ptr<std::function<void(Args...)>> function_;
};

}  // namespace Engine
