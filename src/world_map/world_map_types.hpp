#pragma once

namespace WorldMap {

// Registers the content and saved types of this folder.
void RegisterWorldMapTypes();

}  // namespace WorldMap
