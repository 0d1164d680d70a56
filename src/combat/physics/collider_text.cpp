/*
 * Builds the text from the object's name and the type found at run time by typeid, so a base
 * pointer still shows the concrete collider.
 */
#include "combat/physics/collider_text.hpp"

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Combat {

std::string ColliderText(const Engine::Collider* collider) {
    if (collider == nullptr) return {};
    return Engine::Log::Printable(collider->gameObject()->name()) + " (" +
           Engine::TypeRegistry::FullNameOf(typeid(*collider)) + ")";
}

}  // namespace Combat
