/*
 * Converts the bunker switch to and from its remote text; reading takes the flag from a temporary
 * record defaulting to true.
 */
#include "base/model/bunker_remote_settings.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Base {

std::string BunkerRemoteSettings::GetTextValue() { return Persistence::FyrnJson::ToJson(*this, true); }

void BunkerRemoteSettings::CreateObject(const std::string& value) {
    isCodeAvailable = Persistence::FyrnJson::GetFromJson(value, BunkerRemoteSettings{}, true).isCodeAvailable;
}

}  // namespace Base
