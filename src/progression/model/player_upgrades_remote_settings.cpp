/*
 * Converts the settings to and from JSON text through FyrnJson, with the same flag in both
 * directions.
 */
#include "progression/model/player_upgrades_remote_settings.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Progression {

std::string PlayerUpgradesRemoteSettings::GetTextValue() { return Persistence::FyrnJson::ToJson(*this, true); }

void PlayerUpgradesRemoteSettings::CreateObject(const std::string& value) {
    // Bad text yields the empty fallback, so it clears the old list.
    playerSkillRemoteSettingsList =
        Persistence::FyrnJson::GetFromJson(value, PlayerUpgradesRemoteSettings{}, true).playerSkillRemoteSettingsList;
}

}  // namespace Progression
