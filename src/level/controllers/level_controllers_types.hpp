#pragma once

namespace Level {

// Registers the content types of this folder.
void RegisterLevelControllersTypes();

}  // namespace Level
