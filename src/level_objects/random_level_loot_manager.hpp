#pragma once
// RandomLevelLootManager: the random loot of the scene's level (made by the
// scene container with no arguments). It keeps the save keys of the
// containers that take no random loot (the ones a story pack fills).
#include <string>
#include <vector>

namespace LevelObjects {

class RandomLevelLootManager {
public:
    void IgnoreRandomLootForLootingObjects(const std::vector<std::string>& keys) { ignoredLootingObjects = keys; }
    const std::vector<std::string>& IgnoredLootingObjects() const { return ignoredLootingObjects; }

private:
    std::vector<std::string> ignoredLootingObjects;
};

}  // namespace LevelObjects
