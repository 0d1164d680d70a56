#pragma once
// BuildingsDataHandler: the static owner of the base buildings' state: every
// building's level, which the analytics read. The levels start empty and are
// set by their owners.
#include <map>
#include <string>

namespace Base {

class BuildingsDataHandler {
public:
    // Snake_case building type to building level, for every base building.
    static std::map<std::string, int> GetAllBuildingsCurrentData();

    // Sets every building's level.
    static void SetBuildingsLevels(std::map<std::string, int> levels);
};

}  // namespace Base
