/*
 * Decides anew in each physics step whether the body is kinematic, from the character kept by the
 * collision callbacks and the axis read in OnEnable. Since no push state is carried over, losing
 * contact or turning away stops the push at the next step. Constraints changed later count only
 * after the next enable.
 */
#include "level_objects/interactive/push_object.hpp"

#include <glm/geometric.hpp>

#include "core/update/update_manager.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

namespace {

constexpr float kMinNormalizedLength = 0.00001f;

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    // Returning zero for a tiny vector avoids dividing by zero when the character stands still.
    return length < kMinNormalizedLength ? glm::vec3(0.0f) : v / length;
}

bool IsFrozen(Engine::RigidbodyConstraints constraints, Engine::RigidbodyConstraints axis) {
    return (constraints & axis) != Engine::RigidbodyConstraints::None;
}

}  // namespace

// Covers destruction without a prior OnDisable, so the update list keeps no pointer to a dead
// object; after OnDisable the flag makes it do nothing.
PushObject::~PushObject() { Unregister(); }

void PushObject::OnEnable() {
    Engine::Rigidbody* rigidbody = body.Get();
    if (rigidbody != nullptr) {
        rigidbody->isKinematic = true;
        const Engine::RigidbodyConstraints frozen = rigidbody->constraints;
        globalMoveAxis_ = glm::vec3(IsFrozen(frozen, Engine::RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                    IsFrozen(frozen, Engine::RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                    IsFrozen(frozen, Engine::RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
    }
    if (!isRegistered_) {
        Core::UpdateManager::AddToUpdate(static_cast<Core::IFixedUpdate*>(this));
        isRegistered_ = true;
    }
}

void PushObject::OnDisable() { Unregister(); }

void PushObject::Unregister() {
    if (!isRegistered_) return;
    isRegistered_ = false;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(this));
}

void PushObject::OnCollisionEnter(const Engine::Collision& collision) {
    Units::MainCharacter* character = nullptr;
    if (InteractableObject::IsMainCharacter(collision.collider, character)) mainCharacter_ = character;
}

void PushObject::OnCollisionExit(const Engine::Collision& collision) {
    Units::MainCharacter* character = nullptr;
    if (InteractableObject::IsMainCharacter(collision.collider, character)) mainCharacter_.Reset();
}

// With moveDotProduct 0.1 the limits are 0.9 and -0.9. If only X is free, direction (1,0,0) gives
// 1 and (-1,0,0) gives -1, both pushable, while (1,0,1) gives about 0.71 and is not. A zero
// direction gives 0 and fails too.
bool PushObject::IsPushable(const glm::vec3& direction) const {
    const float d = glm::dot(Normalized(globalMoveAxis_), Normalized(direction));
    return d >= 1.0f - moveDotProduct || d <= moveDotProduct - 1.0f;
}

void PushObject::CustomFixedUpdate(float /*fixedDeltaTime*/) {
    Engine::Rigidbody* rigidbody = body.Get();
    if (rigidbody == nullptr) return;
    Units::MainCharacter* character = mainCharacter_.Get();
    // The null test comes first, so the direction is read only from a character that still exists.
    rigidbody->isKinematic = character == nullptr || !IsPushable(character->TargetMoveDirection());
}

}  // namespace LevelObjects
