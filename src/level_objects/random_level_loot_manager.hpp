#pragma once
// RandomLevelLootManager: the random loot of the scene's level (made by the
// scene container with no arguments).

namespace LevelObjects {

class RandomLevelLootManager {
public:
};

}  // namespace LevelObjects
