#pragma once

namespace Level {

// Registers the content and saved types of this folder.
void RegisterLevelTypes();

}  // namespace Level
