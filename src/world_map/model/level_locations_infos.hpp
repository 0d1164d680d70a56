#pragma once
// LevelLocationsInfos: the locations of the world map with their ordered
// level entries ("level_locations_infos"); the list order defines the first
// location and the search order of every lookup. It reads its own remote
// text: the engine JSON form, whose list replaces the record's (an empty
// list when the text is unreadable).
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "level/model/levels_infos.hpp"
#include "persistence/records/i_nuvokit_text_custom_parser.hpp"
#include "world_map/model/auto_loot_config.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

struct LevelItemsList {
    std::vector<Inventory::ItemData> items;
};
BOOST_DESCRIBE_STRUCT(LevelItemsList, (), (items))

// One location.
struct LevelLocationsInfo {
    LocationType locationType = LocationType::None;
    bool shouldOverrideLevelItems = false;
    LevelItemsList levelItemsList;
    Level::LevelsInfos levelsInfos;
    std::optional<AutoLootConfig> autoLootConfig;  // none: the location has no auto loot
    std::vector<std::string> hideItemsKeysInLocationWindow;
};
BOOST_DESCRIBE_STRUCT(LevelLocationsInfo, (),
                      (locationType, shouldOverrideLevelItems, levelItemsList, levelsInfos, autoLootConfig,
                       hideItemsKeysInLocationWindow))

class LevelLocationsInfos : public NuvoKit::INuvoKitTextCustomParser {
public:
    std::vector<LevelLocationsInfo> levelLocationsInfos;

    std::string GetTextValue() override;
    void CreateObject(const std::string& value) override;

    BOOST_DESCRIBE_CLASS(LevelLocationsInfos, (), (levelLocationsInfos), (), ())
};

}  // namespace WorldMap
