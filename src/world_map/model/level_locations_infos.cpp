/*
 * Turns the location list into JSON text and back; reading parses a separate object and takes over
 * only its list.
 */
#include "world_map/model/level_locations_infos.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace WorldMap {

std::string LevelLocationsInfos::GetTextValue() { return Persistence::FyrnJson::ToJson(*this, true); }

void LevelLocationsInfos::CreateObject(const std::string& value) {
    levelLocationsInfos = Persistence::FyrnJson::GetFromJson(value, LevelLocationsInfos{}, true).levelLocationsInfos;
}

}  // namespace WorldMap
