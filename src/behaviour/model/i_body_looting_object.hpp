#pragma once
// IBodyLootingObject: what a dead body's loot asks of the looting objects
// it places (the level objects' BodyLootingObject implements it): the
// interaction id that makes the objects of one body one interactable, the
// interaction collider, the title of its loot window, its container (a new
// one by the object's slot settings, or one shared with the other objects
// of the body) and the event raised when its loot window closes.
#include <memory>
#include <string>

#include "platform/events/event.hpp"

namespace Engine {
class GameObject;
}
namespace Inventory {
class IBackpack;
}

namespace Behaviour {

// The identity several looting objects share as one interactable.
struct InteractionId {};

class IBodyLootingObject {
public:
    virtual ~IBodyLootingObject() = default;

    virtual Engine::GameObject* LootingGameObject() = 0;
    virtual const std::shared_ptr<const InteractionId>& MainInteractionId() const = 0;
    virtual void SetMainInteractionId(std::shared_ptr<const InteractionId> id) = 0;
    virtual void EnableCollider() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::shared_ptr<Inventory::IBackpack> CreateBackpackBySettings() const = 0;
    // Replaces the object's container (a container of another kind than
    // CreateBackpackBySettings makes is refused with an error).
    virtual void SetBackpack(std::shared_ptr<Inventory::IBackpack> container) = 0;
    virtual Inventory::IBackpack& Backpack() = 0;
    virtual bool IsEmpty() const = 0;
    virtual Engine::Event<IBodyLootingObject&>& LootWindowClosed() = 0;
};

}  // namespace Behaviour
