#pragma once
// BuildingsDataHandler: the static owner of the base buildings' state. This
// is the part that the analytics read (every building's level); the base
// completes it. Until then the levels are set by whoever needs them
// (tests), and start empty.
#include <map>
#include <string>

namespace Base {

class BuildingsDataHandler {
public:
    // Snake_case building type to building level, for every base building.
    static std::map<std::string, int> GetAllBuildingsCurrentData();

    // Stand-in for the buildings.
    static void SetBuildingsLevels(std::map<std::string, int> levels);
};

}  // namespace Base
