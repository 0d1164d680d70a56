#pragma once
// DamageFunction: the function that gives an attack's damage when its hit
// lands (AttackDamageInfo). It is made from any callable that returns the
// damage, like std::function<int()>, and calls it the same way; an empty
// one (default, nullptr, an empty std::function or a null function pointer)
// is false.
//
// Storage: a small callable whose call cannot change it (a lambda holding
// the attack's pointer or a number, a function pointer) is kept in the
// object itself, so that making, moving and dropping one (once per attack)
// calls nothing; any other callable is kept in a std::function inside.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Combat {

class DamageFunction {
    static constexpr std::size_t kInlineSize = 2 * sizeof(void*);

    template <class F>
    static constexpr bool kStoredInline =
        sizeof(F) <= kInlineSize && alignof(F) <= alignof(void*) &&
        std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<F>&& std::is_invocable_r_v<int, const F&>;

public:
    DamageFunction() = default;
    DamageFunction(std::nullptr_t) {}  // NOLINT: none, like an empty std::function

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, DamageFunction> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<int, std::decay_t<F>&>) DamageFunction(F&& callable) {  // NOLINT: converts
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_same_v<D, std::function<int()>>) {
            if (callable == nullptr) return;  // empty, as std::function made from it would be
        }
        if constexpr (kStoredInline<D>) {
            ::new (static_cast<void*>(bytes_)) D(std::forward<F>(callable));
            call_ = [](const DamageFunction& self) -> int {
                return std::invoke(*std::launder(reinterpret_cast<const D*>(self.bytes_)));
            };
        } else {
            held_ = std::function<int()>(std::forward<F>(callable));
            call_ = [](const DamageFunction& self) -> int { return self.held_(); };
        }
    }

    // Calls the callable; an empty one throws std::bad_function_call, as an
    // empty std::function does.
    int operator()() const {
        if (call_ == nullptr) throw std::bad_function_call();
        return call_(*this);
    }
    explicit operator bool() const { return call_ != nullptr; }

private:
    alignas(void*) unsigned char bytes_[kInlineSize] = {};
    int (*call_)(const DamageFunction&) = nullptr;
    std::function<int()> held_;
};

}  // namespace Combat
