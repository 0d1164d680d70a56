#pragma once
// Action<Args...>: one callback with an identity, for the lists of callbacks
// that game services keep and remove again by equality, as the engine's
// delegates are compared.
//
// An Action is made from an object and a member function (equal to any
// Action of the same object and function), from a free function, or from a
// lambda or other callable (each such Action is its own identity, shared by
// its copies; a small callable whose call cannot change it is kept in the
// Action itself, a larger one in a block the copies share). A default
// Action is none; calling none throws
// NullReferenceException, as calling a null delegate does.
//
// An Action of a member of an engine object (anything derived from Object)
// follows the object's life record: once the object is destroyed its memory
// is gone, so calling the Action does nothing (TargetDestroyed tells).
//
// A call reads everything it needs from the Action before it enters the
// function, so the Action may be moved or destroyed by the call itself (the
// handler lists rely on this).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/object/null_reference_exception.hpp"

namespace Engine {

class Object;

namespace detail {

// The number that stands for the identity of an Action made from a callable
// (never 0).
std::uint64_t NextActionIdentity();

}  // namespace detail

template <class... Args>
class Action {
    static constexpr std::size_t kInlineSize = 3 * sizeof(void*);

    // A callable kept in the Action itself: small, copied by its bytes, and
    // unable to change its state through a call (so that the copies, which
    // share one identity, also behave as one).
    template <class F>
    static constexpr bool kStoredInline =
        sizeof(F) <= kInlineSize && alignof(F) <= alignof(void*) &&
        std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<F>&& std::is_invocable_v<const F&, Args...>;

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
        Write(1 * sizeof(void*), function);
        invoke_ = [](const Action& self, Args... args) {
            self.template Read<void (*)(Args...)>(1 * sizeof(void*))(args...);
        };
    }
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Action> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<std::decay_t<F>&, Args...>) Action(F&& callable)  // NOLINT: converts like a delegate
        : identity_(detail::NextActionIdentity()) {
        using D = std::decay_t<F>;
        if constexpr (kStoredInline<D>) {
            D copy(std::forward<F>(callable));
            std::memcpy(bytes_, &copy, sizeof(D));
            invoke_ = [](const Action& self, Args... args) {
                // Called from a copy on the stack: the call may move or
                // destroy the Action that holds it.
                alignas(D) unsigned char local[sizeof(D)];
                std::memcpy(local, self.bytes_, sizeof(D));
                (*std::launder(reinterpret_cast<const D*>(local)))(args...);
            };
        } else {
            held_ = std::make_shared<D>(std::forward<F>(callable));
            invoke_ = [](const Action& self, Args... args) {
                (*static_cast<D*>(const_cast<void*>(self.held_.get())))(args...);
            };
        }
    }

    void operator()(Args... args) const {
        if (invoke_ == nullptr) throw NullReferenceException("an action that is none was called");
        if (TargetDestroyed()) return;
        invoke_(*this, args...);
    }
    explicit operator bool() const { return invoke_ != nullptr; }
    // True when the Action's object is an engine object that was destroyed.
    bool TargetDestroyed() const noexcept {
        return identity_ == 0 && held_ && *static_cast<Object* const*>(held_.get()) == nullptr;
    }
    // True when a call needs nothing that destroying this Action (even its
    // last copy) during the call would free: a member function, a free
    // function or a callable kept in the Action itself, which the call
    // copies out before entering it. False for a callable held in a block
    // the copies share: a caller whose Action may be dropped, replaced or
    // destroyed with its owner by the call itself calls that one from a copy.
    bool CallableInline() const noexcept { return identity_ == 0 || !held_; }
    // The function a call enters, for a caller that calls one Action often
    // and decides once, when it is given or replaced, how to call it.
    // Non-null when the call needs none of the checks operator() makes and
    // nothing that destroying the Action during the call would free: a free
    // function, a member of an object that is no engine object, or a
    // callable kept in the Action itself. `invoker(action, args...)` then
    // does what `action(args...)` does. Null for none, for a member of an
    // engine object (whose life a call checks) and for a callable held in a
    // shared block: call those through operator(), the last from a copy.
    using Invoker = void (*)(const Action&, Args...);
    Invoker DirectInvoker() const noexcept { return held_ ? nullptr : invoke_; }
    // The identity of an Action made from a callable, shared by its copies;
    // 0 for the other kinds.
    std::uint64_t Identity() const noexcept { return identity_; }

    bool operator==(const Action& other) const {
        if (identity_ != 0 || other.identity_ != 0) return identity_ == other.identity_;
        return invoke_ == other.invoke_ && std::memcmp(bytes_, other.bytes_, kInlineSize) == 0;
    }
    bool operator==(std::nullptr_t) const { return invoke_ == nullptr; }

private:
    template <class C, class M>
    void BindMember(C* object, M method) {
        static_assert(sizeof(M) <= kInlineSize - sizeof(void*), "member function pointer too large");
        if (object == nullptr || method == nullptr) return;
        C* target = object;
        Write(0, target);
        Write(sizeof(void*), method);
        if constexpr (std::is_base_of_v<Object, C>) {
            // The object pointer of the life record, which its destructor clears.
            const auto& life = object->Life();
            held_ = std::shared_ptr<Object* const>(life, &life->object);
        }
        invoke_ = [](const Action& self, Args... args) {
            C* target = self.template Read<C*>(0);
            M m = self.template Read<M>(sizeof(void*));
            (target->*m)(args...);
        };
    }

    template <class T>
    void Write(std::size_t at, T value) {
        std::memcpy(bytes_ + at, &value, sizeof(T));
    }
    template <class T>
    T Read(std::size_t at) const {
        T value;
        std::memcpy(static_cast<void*>(&value), bytes_ + at, sizeof(T));
        return value;
    }

    // A member Action: the object, then the member function pointer; a free
    // function: its pointer after an empty object; a small callable: its
    // bytes. Zero elsewhere, so that two Actions compare by these bytes.
    alignas(void*) unsigned char bytes_[kInlineSize] = {};
    void (*invoke_)(const Action&, Args...) = nullptr;
    std::uint64_t identity_ = 0;
    // A larger callable, shared by the copies; or, for a member of an engine
    // object, the object pointer of its life record (null once destroyed).
    std::shared_ptr<const void> held_;
};

}  // namespace Engine
