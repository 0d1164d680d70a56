#pragma once
// Player entrance checkers: report when the player character enters or
// leaves a zone. The trigger form follows the trigger contacts of its
// object's colliders (and of its rigidbody's), the collision form physical
// collisions. A collider counts as the player's when its own object carries
// a MainCharacter; other colliders are ignored, and so are a second enter
// while the player is inside and an exit while it is outside.
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/main_character.hpp"

namespace Engine {
class Collider;
class Collision;
}  // namespace Engine

namespace Units {

class PlayerEntranceChecker : public Engine::Behaviour {
public:
    Engine::Event<Units::MainCharacter*> OnPlayerEnter;
    Engine::Event<Units::MainCharacter*> OnPlayerExit;

    bool IsPlayerInTrigger() const { return isPlayerInTrigger; }
    // The character inside, or null.
    Units::MainCharacter* MainCharacter() const { return mainCharacter.Get(); }

    // Raise their event first, then remember (or forget) the character, so
    // listeners still see the previous state during the event.
    virtual void OnEnter(Units::MainCharacter* character);
    virtual void OnExit(Units::MainCharacter* character);

protected:
    PlayerEntranceChecker() = default;
    // A contact of the kind the subclass follows began or ended.
    void ContactBegan(Engine::Collider* other);
    void ContactEnded(Engine::Collider* other);

    Engine::Ref<Units::MainCharacter> mainCharacter;
    bool isPlayerInTrigger = false;
};

class TriggerPlayerEntranceChecker : public PlayerEntranceChecker {
public:
    void OnTriggerEnter(Engine::Collider* other) override { ContactBegan(other); }
    void OnTriggerExit(Engine::Collider* other) override { ContactEnded(other); }
};

class CollisionPlayerEntranceChecker : public PlayerEntranceChecker {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
};

}  // namespace Units
