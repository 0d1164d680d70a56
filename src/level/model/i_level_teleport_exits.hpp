#pragma once
// ILevelTeleportExits: a level's links to its parent and sub-levels as the
// level and its saver need them: whether the level is a sub-level and the
// key of its parent (the level keeps its record inside the parent's), and
// the teleport exits its player can arrive at, by save key. The level's
// sub-levels controller implements it.
#include <string>

namespace Engine {
class Transform;
}

namespace Level {

class ILevelTeleportExits {
public:
    virtual ~ILevelTeleportExits() = default;
    virtual bool IsSubLevel() const = 0;
    // The parent level's key; empty for a main level.
    virtual const std::string& ParentLevelKey() const = 0;
    // The transform of the first exit with the save key; none when no exit
    // has it.
    virtual Engine::Transform* GetExitTransform(const std::string& teleportExitKey) const = 0;
};

}  // namespace Level
