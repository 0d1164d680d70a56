#pragma once
// LevelLocationsData: the display data of each location of the world map (a
// settings asset reached as a singleton): its name, pictures and music, and
// the look of each difficulty, which the loading windows, the game sounds
// and the map read.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "core/sound/sound_key.hpp"
#include "inventory/model/item_data.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

class LevelMapElementVisual;

enum class LocationDifficulty : int { None = 0, Easy = 1, Medium = 2, Hard = 3 };
BOOST_DESCRIBE_ENUM(LocationDifficulty, None, Easy, Medium, Hard)

struct LocationInfo {
    std::string locationName;
    std::string additionalLocationDescription;
    Engine::Ref<Engine::Sprite> locationImage;
    Engine::Ref<Engine::Sprite> locationMissionIcon;
    std::vector<Inventory::ItemData> levelItemsList;
    LocationDifficulty locationDifficulty = LocationDifficulty::None;
    // The template of the location's model on the map.
    Engine::Ref<LevelMapElementVisual> mapElementVisual;
    FYRNCommon::SoundManager::SoundKey backgroundMusic;
    bool isVariousValuableCargo = false;

    std::string LocationNameUpper() const;
};
BOOST_DESCRIBE_STRUCT(LocationInfo, (),
                      (locationName, additionalLocationDescription, locationImage, locationMissionIcon, levelItemsList,
                       locationDifficulty, mapElementVisual, backgroundMusic, isVariousValuableCargo))

struct LocationDifficultyInfo {
    std::string difficultyName;
    Engine::Color difficultyMainColor = Engine::Color::white();
    Engine::Ref<Engine::Sprite> normalMapSprite;
    Engine::Ref<Engine::Sprite> selectedMapSprite;
    Engine::Ref<Engine::Sprite> mapWarningBackgroundSprite;
    Engine::Ref<Engine::Sprite> mapWarningStripSprite;
};
BOOST_DESCRIBE_STRUCT(LocationDifficultyInfo, (),
                      (difficultyName, difficultyMainColor, normalMapSprite, selectedMapSprite,
                       mapWarningBackgroundSprite, mapWarningStripSprite))

class LevelLocationsData : public FyrnCommon::Singleton::SettingsAssetSingleton<LevelLocationsData> {
public:
    std::map<LocationType, LocationInfo> locationInfos;
    std::map<LocationDifficulty, LocationDifficultyInfo> locationDifficultyInfos;

    // None when the asset or its entry is missing.
    static const LocationInfo* GetLocationInfo(LocationType locationType);
    static const LocationDifficultyInfo* GetLocationDifficultyInfo(LocationDifficulty difficulty);
    // The difficulty of the location's info.
    static const LocationDifficultyInfo* GetLocationDifficultyInfo(LocationType locationType);

    BOOST_DESCRIBE_CLASS(LevelLocationsData, (), (locationInfos, locationDifficultyInfos), (), ())
};

}  // namespace WorldMap
