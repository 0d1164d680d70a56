#pragma once
// BuildingSaveForms: tells the two stored forms of a building map apart for
// the save migration. Older builds stored buildings in the building form
// ({buildingLevel, isBuilded, ...}); the saved form has isBuilt and
// buildingParts. A conversion converts only the older entries, so running it
// again (after an interrupted start) changes nothing.
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Persistence {

class BuildingSaveForms {
public:
    // The keys of the map's entries that are already in the saved form; none
    // when the text is not a JSON object (nothing may be converted then).
    static std::optional<std::set<std::string>> KeysInSavedForm(std::string_view text);
};

}  // namespace Persistence
