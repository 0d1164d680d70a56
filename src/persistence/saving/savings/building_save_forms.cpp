/*
 * Parses a stored building map and collects the names of the entries whose value is an object with
 * isBuilt or buildingParts, either one being enough.
 */
#include "persistence/saving/savings/building_save_forms.hpp"

#include "platform/serialization/json_node.hpp"

namespace Persistence {

std::optional<std::set<std::string>> BuildingSaveForms::KeysInSavedForm(std::string_view text) {
    try {
        Engine::JsonParseOptions options;
        options.bareNumberKeys = true;
        Engine::JsonNode root = Engine::ParseJson(text, options);
        // No value and an empty set differ: {} gives an empty set, so a caller may go on
        // converting, while [] or broken text gives nullopt and the caller leaves the store alone.
        if (root.kind != Engine::JsonNode::Kind::Object) return std::nullopt;
        std::set<std::string> keys;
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
