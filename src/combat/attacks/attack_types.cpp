/*
 * Registers the melee attack with the engine under a fixed name; changing the string breaks
 * lookups by the old name.
 */
#include "combat/attacks/melee_attack_component.hpp"
#include "combat/combat_types.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/content_registration.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

void RegisterAttackTypes() { Engine::RegisterComponent<MeleeAttackComponent>("Combat.MeleeAttackComponent"); }

}  // namespace Combat
