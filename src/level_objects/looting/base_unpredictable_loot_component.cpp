/*
 * Stores the looting object and animator handed over at set-up, for derived surprises to read.
 */
#include "level_objects/looting/base_unpredictable_loot_component.hpp"

#include "level_objects/looting/looting_object.hpp"

namespace LevelObjects {

void BaseUnpredictableLootComponent::Initialize(LootingObject* bound, Engine::Animator* animator) {
    lootingObject = bound;
    lootAnimator = animator;
}

}  // namespace LevelObjects
