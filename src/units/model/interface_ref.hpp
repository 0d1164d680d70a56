#pragma once
// InterfaceRef<I>: a handle to a scene object (or any engine object) used
// through one of its interfaces. Like Ref, it reads as none once the object
// is destroyed, so an interface pointer is never handed out for freed
// memory. Copying it allocates nothing.
#include <type_traits>

#include "platform/object/object.hpp"

namespace Units {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // The object behind `value` must be an Engine::Object (checked: a value
    // that is not one gives none).
    InterfaceRef(I* value) {  // NOLINT: implicit like a reference
        if (value == nullptr) return;
        if (auto* object = dynamic_cast<Engine::Object*>(value)) {
            object_ = Engine::Ref<Engine::Object>(object);
            value_ = value;
        }
    }

    // A value whose class is known to be an Engine::Object converts to it
    // statically: the same object as above, without the cast at run time.
    template <class U, class = std::enable_if_t<!std::is_same_v<U, I> && std::is_convertible_v<U*, I*> &&
                                                std::is_convertible_v<U*, Engine::Object*>>>
    InterfaceRef(U* value) {  // NOLINT: implicit like a reference
        if (value == nullptr) return;
        object_ = Engine::Ref<Engine::Object>(static_cast<Engine::Object*>(value));
        value_ = value;
    }

    I* Get() const { return object_ ? value_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& other) const { return Get() == other.Get(); }
    bool operator==(const I* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        object_.Reset();
        value_ = nullptr;
    }

private:
    Engine::Ref<Engine::Object> object_;
    I* value_ = nullptr;
};

}  // namespace Units
