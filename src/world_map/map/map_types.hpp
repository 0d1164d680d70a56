#pragma once

namespace WorldMap {

// Registers the content types of the map folder: the map scene's
// components, the exits and the locations' display data (which names the
// map models).
void RegisterMapTypes();

}  // namespace WorldMap
