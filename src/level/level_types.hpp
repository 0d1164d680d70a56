#pragma once
namespace Level {

// Registers the content types of the level runtime.
void RegisterLevelTypes();

}  // namespace Level
