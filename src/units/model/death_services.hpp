#pragma once
// What the death of a unit calls in the subsystems above units, as units
// see it: the loot-body and outline unit components (unit behaviour) and
// the layer changer (level runtime) implement these interfaces; units never
// include those subsystems.
#include <functional>
#include <glm/vec3.hpp>

namespace Engine {
class Mesh;
class Transform;
}  // namespace Engine

namespace Units {

// The loot-body unit component.
class ILootBodyUnitComponent {
public:
    virtual ~ILootBodyUnitComponent() = default;
    // Prepares the body's looting object (after a delay) and reports
    // whether it holds loot. It blocks the body's hiding while the body
    // carries loot (DeathUnitComponent::BlockBodyHiding) and unblocks when
    // the body is looted out or cannot be looted.
    virtual void TryStartLooting(std::function<void(bool hasLootObjects)> callback) = 0;
    // One more looting point on the body: a broken part or a sliced half
    // (its mesh, the transform it follows, its local position there).
    virtual void AddAdditionalLootingBodyPart(Engine::Mesh* mesh, Engine::Transform* parent,
                                              const glm::vec3& localPosition) = 0;
    // Whether the whole body gets its own looting point (off once the body
    // was sliced into halves that carry their own).
    virtual void SetShouldCreateMainBodyLoot(bool shouldCreateMainBodyLoot) = 0;
};

// The outline unit component.
class IOutlineUnitComponent {
public:
    virtual ~IOutlineUnitComponent() = default;
    // The death outline animation, or the loot outline when the body holds loot.
    virtual void StartKillAnimation(bool hasLoot) = 0;
};

// A set of objects whose layers switch together (a unit's objects at its
// death, a weapon's renderers in a hand). ChangeLayers() toggles each
// between the layer it had and its target layer; ChangeLayers(layer)
// remembers each object's current layer and moves it to `layer`.
class ILayerChanger {
public:
    virtual ~ILayerChanger() = default;
    virtual void ChangeLayers() = 0;
    virtual void ChangeLayers(int layer) = 0;
};

}  // namespace Units
