#pragma once
// RaycasterHelper: the cast of a collider's shape. A capsule, sphere or box
// collider (tested in that order) gives the matching raycaster built from
// it; any other collider, or none, gives none and the error
// "Unknown collider type <collider>" in the game's debug log.
#include <memory>

#include "combat/model/i_physics_raycaster.hpp"

namespace Engine {
class Collider;
}  // namespace Engine

namespace CustomRaycasts {

class RaycasterHelper {
public:
    static std::unique_ptr<IPhysicsRaycaster> GetPhysicsRaycaster(Engine::Collider* collider);
};

}  // namespace CustomRaycasts
