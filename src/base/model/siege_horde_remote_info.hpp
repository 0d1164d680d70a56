#pragma once
// SiegeHordeRemoteInfo: the horde siege of the player base
// ("siege_horde_remoteInfo"): whether it exists, the tutorial horde, the
// timed hordes per difficulty, and the building requirements and reward of
// the first defeated horde.
//
// It reads its own remote text: the engine JSON form, after which each
// horde's spawn position getter is re-created from its {type, json} form.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/model/horde_difficulty_type.hpp"
#include "base/model/vocabulary/building_part_link.hpp"
#include "base/model/vocabulary/building_type.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "core/json/json_object_custom_save_info.hpp"
#include "inventory/model/item_data.hpp"
#include "level/model/i_position_getter.hpp"
#include "level/model/vocabulary/enemy_type_key.hpp"
#include "persistence/records/i_nuvokit_text_custom_parser.hpp"
#include "units/model/vocabulary/enemy_skin_index.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Base {

struct SiegeBuildingRequirementInfo {
    BuildingType buildingType = BuildingType::None;
    bool shouldSpecifyParts = false;
    int groupsCountToUpgrade = 0;  // used only when shouldSpecifyParts
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(SiegeBuildingRequirementInfo, (), (buildingType, shouldSpecifyParts, groupsCountToUpgrade, level))

struct PassedHordeInfo {
    BuildingPartLink buildingPartLink;
    float decreaseHealthFactor = 1;  // the share of full health the part loses
};
BOOST_DESCRIBE_STRUCT(PassedHordeInfo, (), (buildingPartLink, decreaseHealthFactor))

// The parts damaged when a horde passes.
struct PassedHordeInfoList {
    std::vector<PassedHordeInfo> passedHordeInfos;
    int maxObjectsToDamage = 1;
};
BOOST_DESCRIBE_STRUCT(PassedHordeInfoList, (), (passedHordeInfos, maxObjectsToDamage))

struct HordeSpawnInfo {
    Level::EnemyTypeKey enemyTypeLinkIndex;
    bool isRewriteSkins = false;
    bool isRewriteMultipliers = false;
    Units::EnemySkinsIndexList enemySkinsIndexList;
    float healthMultiplier = 1;
    float damageMultiplier = 1;
    int spawnCount = 0;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue delayToSpawnBetweenEnemies;
};
BOOST_DESCRIBE_STRUCT(HordeSpawnInfo, (),
                      (enemyTypeLinkIndex, isRewriteSkins, isRewriteMultipliers, enemySkinsIndexList, healthMultiplier,
                       damageMultiplier, spawnCount, delayToSpawnBetweenEnemies))

struct WaveHordeSpawnInfo {
    std::vector<HordeSpawnInfo> hordeSpawnInfo;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue startWaveRandomDelay;
};
BOOST_DESCRIBE_STRUCT(WaveHordeSpawnInfo, (), (hordeSpawnInfo, startWaveRandomDelay))

// The waves of a horde. The position getter travels in `saveInfo`, its
// {type, json} form.
struct HordeSpawnInfoList {
    std::shared_ptr<LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter> positionGetter;
    std::vector<Units::EnemySkinIndex> enemySkinIndexes;
    float healthMultiplier = 1;
    float damageMultiplier = 1;
    std::vector<WaveHordeSpawnInfo> waveInfos;
    Core::JsonObjectCustomSaveInfo saveInfo;

    // Re-creates the position getter from saveInfo (engine JSON); nothing
    // changes when its type is empty, and the list has no getter when none
    // can be created.
    void InitializeFromJson();
};
BOOST_DESCRIBE_STRUCT(HordeSpawnInfoList, (),
                      (enemySkinIndexes, healthMultiplier, damageMultiplier, waveInfos, saveInfo))

// One horde of the siege.
class HordeInfo {
public:
    virtual ~HordeInfo() = default;

    std::string hordeName;
    bool isRewriteHordePassedInfoList = false;
    PassedHordeInfoList passedHordeInfoList;
    WorldMap::LocationType fromLocation = WorldMap::LocationType::None;
    WorldMap::LocationType toLocation = WorldMap::LocationType::None;
    bool isInfinityStayOnBase = false;
    float secondsToStayOnBase = 0;
    HordeSpawnInfoList hordeSpawnInfoList;
    bool shouldPassAfterPlayerDeath = true;

    void InitializeFromJson() { hordeSpawnInfoList.InitializeFromJson(); }

    BOOST_DESCRIBE_CLASS(HordeInfo, (),
                         (hordeName, isRewriteHordePassedInfoList, passedHordeInfoList, fromLocation, toLocation,
                          isInfinityStayOnBase, secondsToStayOnBase, hordeSpawnInfoList, shouldPassAfterPlayerDeath),
                         (), ())
};

class TimeHordeInfo : public HordeInfo {
public:
    float secondsToCameToPlayerBase = 0;

    BOOST_DESCRIBE_CLASS(TimeHordeInfo, (HordeInfo), (secondsToCameToPlayerBase), (), ())
};

struct HordeRemoteInfo {
    std::optional<TimeHordeInfo> hordeInfo;  // none: an entry with no horde
};
BOOST_DESCRIBE_STRUCT(HordeRemoteInfo, (), (hordeInfo))

// The timed hordes of one difficulty, with their default damage list.
struct HordeRemoteInfoList {
    HordeDifficultyType difficultyType = HordeDifficultyType::None;
    PassedHordeInfoList passedHordeInfoList;
    std::vector<HordeRemoteInfo> randomHordeRemoteInfos;
};
BOOST_DESCRIBE_STRUCT(HordeRemoteInfoList, (), (difficultyType, passedHordeInfoList, randomHordeRemoteInfos))

class SiegeHordeRemoteInfo : public NuvoKit::INuvoKitTextCustomParser {
public:
    bool isNewHordesEnabled = false;
    bool shouldSkipTutorialHorde = false;
    std::vector<SiegeBuildingRequirementInfo> buildingLevelInfo;
    std::vector<Inventory::ItemData> rewardForBuildings;
    HordeRemoteInfo tutorialHordeInfo;
    std::vector<HordeRemoteInfoList> hordeRemoteInfos;

    // The engine JSON form of the record.
    std::string GetTextValue() override;
    // Reads the text in the engine form into a fresh record (an empty or
    // unreadable text, logged, gives the defaults), takes its fields and
    // re-creates the position getters of every horde.
    void CreateObject(const std::string& value) override;
    // CreateObject that tells whether the text was read: false after the
    // one error line of an unreadable text, the record then at its
    // defaults. An empty text reads as the defaults.
    bool TryCreateObject(const std::string& value);

    BOOST_DESCRIBE_CLASS(SiegeHordeRemoteInfo, (),
                         (isNewHordesEnabled, shouldSkipTutorialHorde, buildingLevelInfo, rewardForBuildings,
                          tutorialHordeInfo, hordeRemoteInfos),
                         (), ())
};

}  // namespace Base
