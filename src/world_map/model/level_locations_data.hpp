#pragma once
// LevelLocationsData: the display data of each location of the world map (a
// settings asset reached as a singleton): its name, pictures and music, and
// the look of each difficulty, which the loading windows and the game
// sounds read.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <map>
#include <string>

#include "core/singleton/settings_asset_singleton.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

enum class LocationDifficulty : int { None = 0, Easy = 1, Medium = 2, Hard = 3 };
BOOST_DESCRIBE_ENUM(LocationDifficulty, None, Easy, Medium, Hard)

struct LocationInfo {
    std::string locationName;
    std::string additionalLocationDescription;
    Engine::Ref<Engine::Sprite> locationImage;
    Engine::Ref<Engine::Sprite> locationMissionIcon;
    LocationDifficulty locationDifficulty = LocationDifficulty::None;
    FYRNCommon::SoundManager::SoundKey backgroundMusic;
    bool isVariousValuableCargo = false;

    std::string LocationNameUpper() const;
};
BOOST_DESCRIBE_STRUCT(LocationInfo, (),
                      (locationName, additionalLocationDescription, locationImage, locationMissionIcon,
                       locationDifficulty, backgroundMusic, isVariousValuableCargo))

struct LocationDifficultyInfo {
    std::string difficultyName;
    Engine::Color difficultyMainColor = Engine::Color::white();
};
BOOST_DESCRIBE_STRUCT(LocationDifficultyInfo, (), (difficultyName, difficultyMainColor))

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
