#pragma once
// Engine-internal: ComponentAccess, the two operations on a component that
// the type record of its class (component_type.hpp) needs.
#include <memory>

#include "platform/object/component.hpp"

namespace Engine {

struct ComponentAccess {
    // Appends a new component to the object's list (no lifecycle yet).
    static Component* Attach(GameObject& gameObject, std::unique_ptr<Component> component, const ComponentType& type);
    // The enabled flag of a behaviour goes with its copy.
    static void CopyBehaviourState(const Component& from, Component& to);
};

}  // namespace Engine
