#pragma once
// Object: the base of everything the engine creates (game objects,
// components, settings assets), and Ref<T>, the handle game code keeps.
//
// Each object owns a small life record that outlives it. Destroying the
// object clears the record, so every Ref to it reads as empty from then on,
// as the engine's "destroyed object compares to null". A Ref that was never
// set is distinct from one whose object was destroyed (IsSet).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/object/null_reference_exception.hpp"

namespace Engine {

class Object;

namespace detail {
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    const std::shared_ptr<detail::ObjectLife>& Life() const { return life_; }

    // Instance ids restart at 1 after a platform reset.
    static void ResetInstanceIds();
    // How many objects have been destroyed so far. While it stays the same,
    // every object found alive earlier is still alive, so code that polls a
    // Ref every frame (the tween engine) may skip the look-up.
    static std::uint64_t DestructionCount() noexcept { return destructionCount_; }

protected:
    Object();
    explicit Object(std::string name);

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<detail::ObjectLife> life_;
    static inline std::uint64_t destructionCount_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {  // NOLINT: implicit like the engine's references
        if (object != nullptr) life_ = static_cast<const Object*>(object)->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.RawLife()), ptr_(other.RawPointer()) {}

    // The object, or null when never set or destroyed.
    T* Get() const noexcept { return life_ && life_->object != nullptr ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    // True once a non-null object was assigned, even if it was destroyed since.
    bool IsSet() const noexcept { return life_ != nullptr; }
    bool IsDestroyed() const noexcept { return life_ && life_->object == nullptr; }
    void Reset() noexcept {
        life_.reset();
        ptr_ = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return Get() == nullptr ? other.Get() == nullptr
                                : static_cast<const void*>(life_.get()) == other.RawLife().get();
    }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    bool operator==(const T* object) const noexcept { return Get() == object; }

    // Engine use: the life record and the stored pointer.
    const std::shared_ptr<detail::ObjectLife>& RawLife() const noexcept { return life_; }
    T* RawPointer() const noexcept { return ptr_; }

private:
    T* Checked() const {
        T* p = Get();
        if (p == nullptr) throw NullReferenceException("the object of this reference was never set or is destroyed");
        return p;
    }

    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

// The object cast to U, or an empty Ref when it is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.RawLife().get());
    }
};
