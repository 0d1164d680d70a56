#pragma once
namespace LevelObjects {

// Registers the content types of the level objects.
void RegisterLevelObjectsTypes();

}  // namespace LevelObjects
