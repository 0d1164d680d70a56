#pragma once
// LevelsOpeningController: the registry of opened levels (saved under
// "opened_levels_keys") and of one open checker per closed level of the
// location list; whether a level is open (and why not), which level follows
// another in the opening order (the locations' entries in list order), and
// which locations open at the player's experience level.
//
// Initialize: loads the opened levels unless loaded, takes the list,
// rebuilds the opening order, makes the checkers unless made, and waits for
// the first level creation, where every checker runs its start check in
// order. Dispose forgets all of it; Initialize may run again and rebuilds
// from the store.
//
// OpenLevel: a sub-level stands for its parent; an opened key changes
// nothing; otherwise the key is recorded and stored at once, its checker is
// removed and disposed, and OnLevelOpened is raised. The location service
// follows OnLevelOpened with the first subscription (start-up), so the
// level becomes its location's current level before the other listeners
// hear of it.
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "world_map/model/level_locations_infos.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Level {

class LevelsOpeningController {
public:
    static Engine::Event<const std::string&>& OnLevelOpened();

    static void Initialize(const std::vector<WorldMap::LevelLocationsInfo>& levelLocationsInfos);
    static void Dispose();
    static bool IsInitialized();

    // False for a key in no location list (sub-levels included), with an
    // empty description; a closed level's description is "Current level is
    // lower then recommended.\n" and its open rule's.
    static bool IsLevelOpened(const std::string& levelKey, std::string& closedLevelDescription);
    static void OpenLevel(const std::string& levelKey);
    // The key of the entry after the first entry of the key in the opening
    // order; "" for the last entry or a key not listed.
    static std::string GetNextLevelKey(const std::string& levelKey);
    // The never visited locations whose lowest experience level of an open
    // rule equals the player's level.
    static std::vector<WorldMap::LocationType> OpeningOnCurrentLevelLocations();
    static std::vector<WorldMap::LocationType> AvailableLocations();

    // The keys of the closed levels that have a checker, in order (for tests
    // and the debug menu).
    static std::vector<std::string> CheckerLevelKeys();
};

}  // namespace Level
