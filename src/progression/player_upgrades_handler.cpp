/*
 * Holds two separate static tables, levels by skill and results by key and stat, which the setters
 * fill and the getters read. Results are not computed from the levels: changing one table leaves
 * the other as it was.
 */
#include "progression/player_upgrades_handler.hpp"

#include "platform/util/static_reset.hpp"

namespace Progression {
namespace {

std::map<std::string, int>& StoredLevels() {
    static std::map<std::string, int> levels;
    static const bool registered = Engine::StaticReset::Register([] { levels.clear(); });
    (void)registered;
    return levels;
}

struct ResultValue {
    float value = 0;
    bool isPercent = false;
};

std::map<std::pair<std::string, Units::CharacterStatType>, ResultValue>& StoredResults() {
    static std::map<std::pair<std::string, Units::CharacterStatType>, ResultValue> results;
    static const bool registered = Engine::StaticReset::Register([] { results.clear(); });
    (void)registered;
    return results;
}

}  // namespace

std::map<std::string, int> PlayerUpgradesHandler::GetSkillsLevelsForAnalytic() { return StoredLevels(); }
void PlayerUpgradesHandler::InitializeCharacter(Units::BaseObject* mainCharacter) {
    // The upgrades of each key apply their levels to the character; there
    // are no keys yet.
    (void)mainCharacter;
}

// Replaces the whole table, so a skill missing from the new map loses its level.
void PlayerUpgradesHandler::SetSkillsLevels(std::map<std::string, int> levels) { StoredLevels() = std::move(levels); }

float PlayerUpgradesHandler::GetSkillResultValue(const std::string& key, Units::CharacterStatType statType,
                                                 bool& isPercent) {
    // Set first so that both early returns leave a defined flag beside the 0.
    isPercent = false;
    if (key.empty()) return 0;
    auto found = StoredResults().find({key, statType});
    // Key and stat must both match: after 15 with isPercent true is set for one stat, another stat
    // of the same key still gives 0 and false.
    if (found == StoredResults().end()) return 0;
    isPercent = found->second.isPercent;
    return found->second.value;
}

void PlayerUpgradesHandler::SetSkillResultValue(const std::string& key, Units::CharacterStatType statType, float value,
                                                bool isPercent) {
    // A second call for the same pair overwrites the value; it does not add to it.
    StoredResults()[{key, statType}] = {value, isPercent};
}

}  // namespace Progression
