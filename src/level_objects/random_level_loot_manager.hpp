#pragma once
// RandomLevelLootManager: the random loot of the scene's level (made by the
// scene container with no arguments). Its work comes with the level objects.

namespace LevelObjects {

class RandomLevelLootManager {
public:
};

}  // namespace LevelObjects
