/*
 * Builds game objects around a transform that is never null and routes changes of their state to
 * the lifecycle. Switching an object on or off, or adding a behaviour to an active one, can run
 * callbacks before the call returns. Layer changes just raise a world counter.
 */
#include "platform/object/game_object.hpp"

#include "platform/object/hierarchy.hpp"
#include "platform/object/lifecycle.hpp"
#include "platform/object/world.hpp"
#include "platform/scene/scene.hpp"

namespace Engine {

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name) : GameObject(std::move(name), ComponentTypeOf<Transform>()) {}

GameObject::GameObject(std::string name, const ComponentType& transformType) : Object(std::move(name)) {
    transformType.add(*this);
    // Relies on add having appended to components_. If the given type is no Transform, its
    // component is discarded and a plain Transform takes the first place.
    transform_ = dynamic_cast<Transform*>(components_.back().get());
    if (transform_ == nullptr) {
        components_.clear();
        ComponentAccess::Attach(*this, std::make_unique<Transform>(), ComponentTypeOf<Transform>());
        transform_ = static_cast<Transform*>(components_.back().get());
    }
}

// Popping from the back keeps the first component, the Transform, until last. No OnDisable or
// OnDestroy is called from here.
GameObject::~GameObject() {
    // Children first, then components; every Ref to them empties.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    return Hierarchy::AttachToActiveScene(std::make_unique<GameObject>(std::move(name)));
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++World::Get().layerVersion;
}

// Under an inactive parent this just stores the flag: the refresh finds activeInHierarchy_ still
// false and stops.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

Component* GameObject::AddComponent(const ComponentType& type) {
    Component* component = type.add(*this);
    AfterComponentAdded(*component);
    return component;
}

// On an inactive object nothing runs yet; the later activation lists the components and wakes this
// one.
void GameObject::AfterComponentAdded(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component); b != nullptr && activeInHierarchy_)
        Lifecycle::RefreshComponent(*b);
}

// ---------------------------------------------------------------- Component

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

}  // namespace Engine
