/*
 * Turns raw collider contacts into enter and exit events for the player. Both contact forms feed
 * ContactBegan and ContactEnded, which drop colliders without a character and use
 * isPlayerInTrigger to let through only real changes of state, then call the virtual OnEnter or
 * OnExit.
 */
#include "units/player_entrance_checker.hpp"

#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_types.hpp"

namespace Units {
namespace {

// The character of a collider that belongs to the player: on the collider's
// own object, not its parents or its rigidbody's object.
Units::MainCharacter* CharacterOf(Engine::Collider* collider) {
    return collider != nullptr ? collider->gameObject()->GetComponent<Units::MainCharacter>() : nullptr;
}

}  // namespace

// An override has to call this base version: without it isPlayerInTrigger stays false, so later
// contacts count as new enters and no exit is reported.
void PlayerEntranceChecker::OnEnter(Units::MainCharacter* character) {
    OnPlayerEnter.Raise(character);
    mainCharacter = character;
    isPlayerInTrigger = true;
}

void PlayerEntranceChecker::OnExit(Units::MainCharacter* character) {
    OnPlayerExit.Raise(character);
    mainCharacter.Reset();
    isPlayerInTrigger = false;
}

void PlayerEntranceChecker::ContactBegan(Engine::Collider* other) {
    Units::MainCharacter* character = CharacterOf(other);
    if (character != nullptr && !isPlayerInTrigger) OnEnter(character);
}

void PlayerEntranceChecker::ContactEnded(Engine::Collider* other) {
    Units::MainCharacter* character = CharacterOf(other);
    if (character != nullptr && isPlayerInTrigger) OnExit(character);
}

void CollisionPlayerEntranceChecker::OnCollisionEnter(const Engine::Collision& collision) {
    ContactBegan(collision.collider);
}

void CollisionPlayerEntranceChecker::OnCollisionExit(const Engine::Collision& collision) {
    ContactEnded(collision.collider);
}

}  // namespace Units
