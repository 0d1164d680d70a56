#pragma once
// BuildingSaveForms: tells the two stored forms of a building map apart for
// the save migration. Older builds stored buildings in the building form
// ({buildingLevel, isBuilded, ...}); the saved form has isBuilt and
// buildingParts. A conversion converts only the older entries, so running it
// again (after an interrupted start) changes nothing.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/model/building_save_data.hpp"
#include "base/model/vocabulary/building_type.hpp"

namespace Persistence {

class BuildingSaveForms {
public:
    // The keys of the map's entries that are already in the saved form; none
    // when the text is not a JSON object (nothing may be converted then).
    static std::optional<std::set<std::string>> KeysInSavedForm(std::string_view text);

    // The stored map (package JSON) with every entry still in the building
    // form turned into a saved building and the entries already in the saved
    // form kept as they are; none when the text is not a JSON object, so
    // that an absent or unreadable map is left as it is. Made for the two
    // maps the store holds: by building type and by level key.
    template <class Key>
    static std::optional<std::map<Key, Base::BuildingSaveData>> WithOldEntriesConverted(std::string_view text);
};

extern template std::optional<std::map<Base::BuildingType, Base::BuildingSaveData>>
BuildingSaveForms::WithOldEntriesConverted<Base::BuildingType>(std::string_view text);
extern template std::optional<std::map<std::string, Base::BuildingSaveData>>
BuildingSaveForms::WithOldEntriesConverted<std::string>(std::string_view text);

}  // namespace Persistence
