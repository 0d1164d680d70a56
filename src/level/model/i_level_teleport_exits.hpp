#pragma once
// ILevelTeleportExits: the teleport exits a level's player can arrive at,
// by save key. The level's sub-levels controller implements it.
#include <string>

namespace Engine {
class Transform;
}

namespace Level {

class ILevelTeleportExits {
public:
    virtual ~ILevelTeleportExits() = default;
    // The transform of the first exit with the save key; none when no exit
    // has it.
    virtual Engine::Transform* GetExitTransform(const std::string& teleportExitKey) const = 0;
};

}  // namespace Level
