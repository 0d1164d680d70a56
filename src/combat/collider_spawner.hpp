#pragma once
// ColliderSpawner: spawns colliders for the scene's weapons (one per scene).
// This is the part the containers make: it holds its constructor arguments;
// the combat completes it.
#include "combat/model/collider_spawner_config.hpp"

namespace Combat {

class ColliderSpawner {
public:
    explicit ColliderSpawner(const ColliderSpawnerConfig* colliderSpawnerConfig)
        : colliderSpawnerConfig(colliderSpawnerConfig) {}

    const ColliderSpawnerConfig* colliderSpawnerConfig;
};

}  // namespace Combat
