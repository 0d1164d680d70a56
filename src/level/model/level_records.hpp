#pragma once
namespace Level {

// Registers the saved records of the level runtime that are held by
// reference (each keeps its class through saving).
void RegisterLevelRecords();

}  // namespace Level
