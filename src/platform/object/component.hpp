#pragma once
// Component: a part of a game object. Behaviour adds the enabled flag and the
// lifecycle callbacks (Awake, OnEnable, Start, OnDisable, OnDestroy) and the
// per-frame callbacks the frame driver calls.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/object/object.hpp"

namespace Engine {

class GameObject;
class Transform;
class Component;
class ObjectRemap;

// What the engine knows of a component class: how to add one to an object,
// how to copy its serialized fields, which frame and physics callbacks it
// uses, and its after-read hook.
//
// The after-read hook: a class with a public `void OnAfterDeserialize()`
// has it called once its serialized fields are set, from a content entry
// (after the entry's fields are read, or after the entry is made when it
// has none) or by Instantiate's copy (after the copy's fields are set,
// before its Awake). It converts older authored forms into current ones;
// it may not reach other objects, whose fields may not be read yet.
struct ComponentType {
    std::type_index type;
    Component* (*add)(GameObject& gameObject);
    void (*copyFields)(const Component& from, Component& to, const ObjectRemap& remap);
    std::uint8_t frameCallbacks;    // FrameCallback bits
    std::uint8_t physicsCallbacks;  // PhysicsCallback bits
    void (*afterRead)(Component& component) = nullptr;
};

enum FrameCallback : std::uint8_t {
    kUpdateCallback = 1,
    kFixedUpdateCallback = 2,
    kLateUpdateCallback = 4,
};

// The lists the engine keeps behaviours in for their frame callbacks, one
// per FrameCallback bit, in the bits' order.
enum class FrameCallbackList : std::uint8_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };
inline constexpr std::size_t kFrameCallbackListCount = 3;
inline constexpr std::array<FrameCallbackList, kFrameCallbackListCount> kFrameCallbackLists = {
    FrameCallbackList::Update, FrameCallbackList::FixedUpdate, FrameCallbackList::LateUpdate};

constexpr std::size_t IndexOf(FrameCallbackList list) { return static_cast<std::size_t>(list); }
// The FrameCallback bit of the list's callback.
constexpr std::uint8_t BitOf(FrameCallbackList list) { return static_cast<std::uint8_t>(1u << IndexOf(list)); }
static_assert(BitOf(FrameCallbackList::Update) == kUpdateCallback &&
              BitOf(FrameCallbackList::FixedUpdate) == kFixedUpdateCallback &&
              BitOf(FrameCallbackList::LateUpdate) == kLateUpdateCallback);

enum PhysicsCallback : std::uint8_t {
    kTriggerEnterCallback = 1,
    kTriggerStayCallback = 2,
    kTriggerExitCallback = 4,
    kCollisionEnterCallback = 8,
    kCollisionStayCallback = 16,
    kCollisionExitCallback = 32,
};

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const ComponentType& GetComponentType() const { return *type_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend struct ComponentAccess;
    friend struct Lifecycle;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool destroying_ = false;
};

}  // namespace Engine
