/*
 * Converts a stored building map to the saved form in two steps that share the same text.
 * KeysInSavedForm first walks the raw JSON tree and lists the keys that need no conversion.
 * WithOldEntriesConverted then reads the text once as each type and takes every unlisted key from
 * the building reading. Nothing is written here; the caller gets the merged map.
 */
#include "base/model/building_save_forms.hpp"

#include <type_traits>

#include "base/model/building_data.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "platform/serialization/json_node.hpp"

namespace Persistence {
namespace {

// A map key as the stored JSON names it (an enum by its number).
template <class Key>
std::string KeyText(const Key& key) {
    // Must give the same text as the JSON member name, since the two are compared: an enum key of
    // value 5 becomes "5".
    if constexpr (std::is_enum_v<Key>)
        return std::to_string(static_cast<int>(key));
    else
        return key;
}

}  // namespace

template <class Key>
std::optional<std::map<Key, Base::BuildingSaveData>> BuildingSaveForms::WithOldEntriesConverted(std::string_view text) {
    std::optional<std::set<std::string>> converted = KeysInSavedForm(text);
    if (!converted) return std::nullopt;
    auto old = FyrnJson::GetFromJson(text, std::map<Key, Base::BuildingData>{}, false);
    auto buildings = FyrnJson::GetFromJson(text, std::map<Key, Base::BuildingSaveData>{}, false);
    // An entry {"buildingLevel": 2, "isBuilded": true} is unlisted, so its saved-form reading is
    // replaced by level 2, built.
    for (const auto& [key, data] : old)
        if (converted->count(KeyText(key)) == 0) buildings[key] = Base::BuildingSaveData(data);
    return buildings;
}

template std::optional<std::map<Base::BuildingType, Base::BuildingSaveData>>
BuildingSaveForms::WithOldEntriesConverted<Base::BuildingType>(std::string_view text);
template std::optional<std::map<std::string, Base::BuildingSaveData>>
BuildingSaveForms::WithOldEntriesConverted<std::string>(std::string_view text);

std::optional<std::set<std::string>> BuildingSaveForms::KeysInSavedForm(std::string_view text) {
    try {
        Engine::JsonParseOptions options;
        options.bareNumberKeys = true;
        Engine::JsonNode root = Engine::ParseJson(text, options);
        if (root.kind != Engine::JsonNode::Kind::Object) return std::nullopt;
        std::set<std::string> keys;
        // Either field is enough to list a key.
        for (const Engine::JsonMember& member : root.members)
            if (member.value.kind == Engine::JsonNode::Kind::Object &&
                (member.value.Find("isBuilt") != nullptr || member.value.Find("buildingParts") != nullptr))
                keys.insert(member.name);
        return keys;
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Persistence
