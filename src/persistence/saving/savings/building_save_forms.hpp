#pragma once
// BuildingSaveForms: tells the two stored forms of a building map apart for
// the save migration. Older builds stored buildings in the building form
// ({buildingLevel, isBuilded, ...}); the saved form has isBuilt and
// buildingParts. A conversion converts only the older entries, so running it
// again (after an interrupted start) changes nothing.
//
// Heavy (FyrnJson templates): include it from .cpp files.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/building_data.hpp"
#include "base/building_save_data.hpp"
#include "persistence/json/fyrn_json.hpp"

namespace Persistence {

class BuildingSaveForms {
public:
    // The keys of the map's entries that are already in the saved form; none
    // when the text is not a JSON object (nothing may be converted then).
    static std::optional<std::set<std::string>> KeysInSavedForm(std::string_view text);

    // The stored map (package JSON) with every entry still in the building
    // form turned into a saved building and the entries already in the saved
    // form kept as they are; none when the text is not a JSON object, so
    // that an absent or unreadable map is left as it is.
    template <class Key>
    static std::optional<std::map<Key, Base::BuildingSaveData>> WithOldEntriesConverted(std::string_view text) {
        std::optional<std::set<std::string>> converted = KeysInSavedForm(text);
        if (!converted) return std::nullopt;
        auto old = FyrnJson::GetFromJson(text, std::map<Key, Base::BuildingData>{}, false);
        auto buildings = FyrnJson::GetFromJson(text, std::map<Key, Base::BuildingSaveData>{}, false);
        for (const auto& [key, data] : old)
            if (converted->count(KeyText(key)) == 0) buildings[key] = Base::BuildingSaveData(data);
        return buildings;
    }

private:
    // A map key as the stored JSON names it (an enum by its number).
    template <class Key>
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return std::to_string(static_cast<int>(key));
        else
            return key;
    }
};

}  // namespace Persistence
