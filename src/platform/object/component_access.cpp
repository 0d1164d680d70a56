#include "platform/object/component_access.hpp"

#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"

namespace Engine {

Component* ComponentAccess::Attach(GameObject& gameObject, std::unique_ptr<Component> component,
                                   const ComponentType& type) {
    component->gameObject_ = &gameObject;
    component->type_ = &type;
    component->SetName(gameObject.name());
    gameObject.components_.push_back(std::move(component));
    Component* added = gameObject.components_.back().get();
    ++World::Get().hierarchyVersion;
    // None yet while the object makes its transform.
    if (gameObject.transform_ != nullptr) gameObject.transform_->Notify(TransformChange::Components);
    return added;
}

void ComponentAccess::CopyBehaviourState(const Component& from, Component& to) {
    // Each copy of a tree asks this of all its components: the casts are
    // remembered per class.
    const Behaviour* a = ComponentCast<const Behaviour>::Of(&from);
    Behaviour* b = ComponentCast<Behaviour>::Of(&to);
    if (a != nullptr && b != nullptr) b->enabled_ = a->enabled_;
}

}  // namespace Engine
