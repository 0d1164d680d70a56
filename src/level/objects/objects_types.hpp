#pragma once
// The content names of the level objects controller's folder.

namespace Level {

void RegisterLevelObjectsControllerTypes();

}  // namespace Level
