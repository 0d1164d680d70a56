/*
 * Finds the collider's concrete kind at run time and copies the matching dimensions onto it.
 * Initialize has to supply the collider first, since it is not part of the described data.
 */
#include "core/geometry/collider_resizer.hpp"

#include <string>

#include "core/logging/custom_debug.hpp"
#include "platform/object/game_object.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Core {

void ColliderResizer::Resize() {
    Engine::Collider* target = collider.Get();
    if (target == nullptr) return;
    // The casts also accept classes derived from the box or sphere collider.
    if (auto* box = dynamic_cast<Engine::BoxCollider*>(target)) {
        box->center = center;
        box->size = boxSize;
    } else if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(target)) {
        sphere->center = center;
        sphere->radius = radius;
    } else {
        // The collider's text form is its object's name and its type's full name.
        const std::string& name = target->gameObject()->name();
        // typeid of the dereferenced pointer gives the collider's real type, so the log names the
        // unsupported kind rather than the base class.
        std::string textForm = name + " (" + Engine::TypeRegistry::FullNameOf(typeid(*target)) + ")";
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "No suitable switch override in class ColliderResizer"
            " for collider type of " +
            textForm + name);
    }
}

}  // namespace Core
