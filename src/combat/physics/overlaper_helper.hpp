#pragma once
// OverlaperHelper: the overlap query of a collider's shape. A capsule,
// sphere or box collider (tested in that order) gives the matching query
// built from it; any other collider, or none, gives none and the error
// "Unknown collider type <collider>" in the game's debug log.
#include <memory>

#include "combat/model/i_physics_overlaper.hpp"

namespace CustomOverlaps {

class OverlaperHelper {
public:
    static std::unique_ptr<IPhysicsOverlaper> GetPhysicsOverlaper(Engine::Collider* collider);
};

}  // namespace CustomOverlaps
