/*
 * Supplies what the stand-still interaction reads from a usable object, and the shared test for
 * whether a collider belongs to the player.
 */
#include "level_objects/interactive/interactable_object.hpp"

#include "behaviour/interaction/character_interaction_component.hpp"
#include "core/model/common_objects_data.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

InteractableObject::InteractableObject() { playAnimationInfo_.animationType = Units::AnimationType::Interacting; }

InteractableObject::~InteractableObject() = default;

glm::vec3 InteractableObject::Position() const { return transform()->position(); }

Engine::Transform* InteractableObject::SpawnUiTransform() const {
    return progressUiTransform ? progressUiTransform.Get() : transform();
}

Behaviour::InteractedObjectData* InteractableObject::InteractedObjectData() {
    // The object owns the record and hands out a plain pointer, valid only while the object lives.
    // The UI point is also fixed here, so changing progressUiTransform later does not move it.
    if (!interactedObjectData_) {
        Engine::Transform* point = SpawnUiTransform();
        interactedObjectData_ = std::make_unique<::Behaviour::InteractedObjectData>(
            Core::CommonObjectsData::GetInteractableData(InteractionType()), point, point);
    }
    return interactedObjectData_.get();
}

bool InteractableObject::IsMainCharacter(const Engine::Collider* collider, Units::MainCharacter*& character) {
    // The output is written on both outcomes, null when the test fails, so callers never keep an
    // old character.
    character = collider != nullptr ? collider->gameObject()->GetComponent<Units::MainCharacter>() : nullptr;
    return character != nullptr;
}

}  // namespace LevelObjects
