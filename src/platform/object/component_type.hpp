/*
 * Builds a static ComponentType for a component class from what the compiler can see of it: which
 * callbacks it redeclares, whether it is described for field copying and whether it has an
 * after-read hook. ComponentTypeOf stores these as bit sets and plain function pointers, so code
 * holding only the record can add or copy a component without knowing T. The add function leads
 * back to the same record when it attaches the new component.
 */
#pragma once
// ComponentTypeOf<T>(): the engine's record of a component class, made on
// first use. Frame callbacks are found from the overrides the class has.
#include <memory>
#include <type_traits>

#include "platform/object/behaviour.hpp"
#include "platform/object/component_access.hpp"
#include "platform/serialization/field_copy.hpp"

namespace Engine {

namespace detail {

// A member pointer keeps the class that declares the member: &T::Update is a Behaviour pointer
// while T merely inherits it, and another type once T or a class between them redeclares it. A
// class that redeclares only LateUpdate yields kLateUpdateCallback alone. The names must be
// accessible and not overloaded in T, or this does not compile.
template <class T>
constexpr std::uint8_t FrameCallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint8_t bits = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) bits |= kUpdateCallback;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) bits |= kFixedUpdateCallback;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) bits |= kLateUpdateCallback;
        return bits;
    }
}

template <class T>
constexpr std::uint8_t PhysicsCallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using TriggerCall = void (Behaviour::*)(Collider*);
        using CollisionCall = void (Behaviour::*)(const Collision&);
        std::uint8_t bits = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCall>) bits |= kTriggerEnterCallback;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerCall>) bits |= kTriggerStayCallback;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerCall>) bits |= kTriggerExitCallback;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCall>) bits |= kCollisionEnterCallback;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionCall>) bits |= kCollisionStayCallback;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionCall>) bits |= kCollisionExitCallback;
        return bits;
    }
}

// Declared ahead because ComponentTypeOf takes its address while its body calls ComponentTypeOf.
template <class T>
Component* AddComponentOf(GameObject& gameObject);

// An inaccessible hook does not satisfy this, so a private OnAfterDeserialize is passed over
// without a compile error.
template <class T>
concept HasAfterReadHook = requires(T& t) {
    t.OnAfterDeserialize();
};

template <class T>
void AfterReadOf(Component& component) {
    static_cast<T&>(component).OnAfterDeserialize();
}

template <class T>
constexpr void (*AfterReadHookOf())(Component&) {
    if constexpr (HasAfterReadHook<T>)
        return &AfterReadOf<T>;
    else
        return nullptr;
}

// Both components must really be T, as the casts are unchecked. The hook comes last so that it
// sees the copied values.
template <class T>
void CopyComponentFields(const Component& from, Component& to, const ObjectRemap& remap) {
    ComponentAccess::CopyBehaviourState(from, to);
    if constexpr (IsDescribed<T>) {
        CopySerializedFields(static_cast<const T&>(from), static_cast<T&>(to), remap);
    }
    if constexpr (HasAfterReadHook<T>) static_cast<T&>(to).OnAfterDeserialize();
}

}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type{typeid(T),
                                    &detail::AddComponentOf<T>,
                                    &detail::CopyComponentFields<T>,
                                    detail::FrameCallbacksOf<T>(),
                                    detail::PhysicsCallbacksOf<T>(),
                                    detail::AfterReadHookOf<T>()};
    return type;
}

template <class T>
Component* detail::AddComponentOf(GameObject& gameObject) {
    return ComponentAccess::Attach(gameObject, std::make_unique<T>(), ComponentTypeOf<T>());
}

}  // namespace Engine
