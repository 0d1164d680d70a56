#pragma once

namespace LevelObjects {

// Registers the content and saved types of this folder.
void RegisterLevelObjectsTypes();

}  // namespace LevelObjects
