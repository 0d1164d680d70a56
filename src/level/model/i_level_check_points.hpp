#pragma once
// ILevelCheckPoints: the check points of a level, by save key, as the level
// saver asks for them. The level's objects controller implements it.
#include <glm/vec3.hpp>
#include <optional>
#include <string>

namespace Level {

class ILevelCheckPoints {
public:
    virtual ~ILevelCheckPoints() = default;
    // The spawn position of the first check point with the save key; none
    // when no check point has it.
    virtual std::optional<glm::vec3> CheckPointSpawnPosition(const std::string& saveKey) const = 0;
};

}  // namespace Level
