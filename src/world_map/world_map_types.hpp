#pragma once
// Registers the content types of the world map and travel.
namespace WorldMap {
void RegisterWorldMapTypes();
}
