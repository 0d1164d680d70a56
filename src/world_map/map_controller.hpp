#pragma once
// MapController: the map scene's controller, which a running level asks
// whether the world map can be opened. It can once the
// completed levels reach the unlock level of the common objects, or once
// the saved level to load is no longer the first level of the first
// location; before that the game goes from level to level without the map.
namespace WorldMap {

class MapController {
public:
    static bool CanGoToMap();
};

}  // namespace WorldMap
