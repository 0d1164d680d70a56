#pragma once
// AbTestController: the typed accessors of the 53 remote game-configuration
// values. Each takes the key's current value from the SDK's record
// (NuvoKitDefaultConfig::Config), parses it into the record type of the
// subsystem that uses it with the key's reader, and falls back to that
// record's defaults when the value is missing (quietly) or unreadable (one
// error line: the type's name, " have error json info " and the failure).
//
// Readers: most keys are JSON read with FyrnJson in the engine or the
// package form (a text the package reader cannot read is tried with the
// engine reader); some records parse their own text
// (NuvoKit::INuvoKitTextCustomParser); flags are true only for the value 1.
//
// Caching: 22 keys and the derived ZombieRemoteConfigByUnitKey keep their
// first result until Dispose (the two cached records that parse their own
// text, SiegeHordeRemoteInfo and IgnoreLevelOverridingsRemoteInfo, only a
// result whose parse completed: a failed one answers the defaults and is
// read again next time); the VIP and intro-cartoon records survive
// Dispose for the life of the process; every other key parses again on each
// read (records by reference are then new objects on each read). Start-up
// calls Dispose before reading any key, and reads the keys only after the
// SDK reports itself initialised (until then every key gives its defaults,
// which cached keys keep until the next Dispose).
//
// Records held by reference are answered as shared pointers, so a cached
// record stays the same object across reads; value records are copies.
//
// The accessors of each subsystem's records are defined together in
// access/<folder>_remote_config_access.cpp, so that no one file compiles
// the readers of every record.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/items_values_list.hpp"
#include "skills/model/player_abilities_config.hpp"
#include "skills/model/spells_config.hpp"
#include "units/model/vignette_remote_info.hpp"

namespace Base {
class BuildingRemoteInfoList;
class BunkerRemoteSettings;
struct IdleRewardsRemoteInfo;
struct PlayerBaseRewardChestRemoteInfo;
class SiegeHordeRemoteInfo;
struct TradingRemoteInfo;
}  // namespace Base
namespace Combat {
struct ClothesRemoteConfigList;
struct WeaponRemoteConfigList;
struct WeaponsSlotsRemoteInfo;
}  // namespace Combat
namespace Crafting {
class CraftItemRemoteSettingsList;
struct ResourceConvertSettings;
}  // namespace Crafting
namespace FortuneWheel::Models {
struct FortuneWheelRemoteInfo;
}
namespace Inventory {
struct BackpackInfo;
struct BackpackInteractionsRemoteSettings;
struct NonRemovableBackpackItemsRemoteInfo;
struct RewardAidKitRemoteInfo;
struct StacksRemoteInfo;
}  // namespace Inventory
namespace Level {
class IgnoreLevelOverridingsRemoteInfo;
struct PlayerDifficultyInfo;
struct RemoteChangeLevelObjects;
struct ZombieRemoteInfo;
struct ZombiesRemoteConfig;
}  // namespace Level
namespace LevelObjects {
struct RandomLevelLootList;
struct RemoteStoryPacksSettings;
}  // namespace LevelObjects
namespace Missions {
struct DailyMissionsRemoteInfo;
struct MissionActionRemoteInfo;
class MissionChapterList;
}  // namespace Missions
namespace Offers {
struct BundlesRemoteConfigs;
}
namespace Progression {
struct CartoonRemoteConfig;
class PlayerUpgradesRemoteSettings;
struct TutorialRemoteInfo;
}  // namespace Progression
namespace Skills {
struct SpellBooksGenerationConfigs;
}
namespace Vip::Configs {
struct VipRemoteConfig;
}
namespace WorldMap {
struct EnergyRemoteInfo;
struct LevelLocationsInfo;
struct MapFogRemoteInfo;
struct RefreshingLocationsSettings;
struct TemporaryLocationsRemoteInfo;
}  // namespace WorldMap

namespace Persistence {

struct GameRemoteConfig;

class AbTestController {
public:
    template <class T>
    using Shared = std::shared_ptr<T>;

    // In the order of the remote keys.
    static std::vector<WorldMap::LevelLocationsInfo> LevelLocationsInfo();  // "level_locations_infos"
    static Shared<Missions::MissionChapterList> MissionChapterList();       // "mission_chapters_list", cached
    static std::string LevelsRemoteInfoJson();                              // "levels_difficulty", unparsed
    static Shared<Level::PlayerDifficultyInfo> PlayerDifficultyInfo();      // cached
    static Shared<Vip::Configs::VipRemoteConfig> VipRemoteInfo();           // kept across Dispose
    static Shared<Level::ZombiesRemoteConfig> ZombiesRemoteConfig();        // cached
    static Shared<WorldMap::TemporaryLocationsRemoteInfo> TemporaryLocationsRemoteInfo();
    static Shared<Inventory::BackpackInfo> PlayerBaseStorageInfo();
    static Shared<Crafting::CraftItemRemoteSettingsList> CraftedItemsRemoteSettings();  // a new record per read
    static Shared<Base::BuildingRemoteInfoList> BuildingRemoteInfoList();               // cached
    static Shared<Crafting::ResourceConvertSettings> ResourceConvertSettings();         // cached
    static Shared<WorldMap::RefreshingLocationsSettings> RefreshingLocationsSettings();
    static Shared<Inventory::BackpackInteractionsRemoteSettings> BackpackInteractionsRemoteSettings();  // cached
    static Shared<Progression::CartoonRemoteConfig> CartoonRemoteConfig();  // kept across Dispose
    static bool IsInteractInAttackZoneEnabled();
    static bool IsSoundsEnabled();
    static bool ShouldStackFireModificator();
    static Shared<WorldMap::EnergyRemoteInfo> EnergyRemoteInfo();
    static Shared<Missions::MissionActionRemoteInfo> MissionActionRemoteInfo();
    static Shared<Progression::PlayerUpgradesRemoteSettings> PlayerSkillsRemoteSettings();
    static Shared<Combat::WeaponRemoteConfigList> WeaponRemoteConfigs();    // cached
    static Shared<Combat::ClothesRemoteConfigList> ClothesRemoteConfigs();  // cached
    static Shared<Persistence::GameRemoteConfig> GameRemoteConfig();
    static Shared<Inventory::StacksRemoteInfo> StacksRemoteInfo();
    static Shared<FortuneWheel::Models::FortuneWheelRemoteInfo> FortuneWheelRemoteInfo();
    static Shared<Progression::TutorialRemoteInfo> TutorialRemoteInfos();
    static Shared<Base::SiegeHordeRemoteInfo> SiegeHordeRemoteInfo();  // cached
    static Shared<Base::PlayerBaseRewardChestRemoteInfo> PlayerBaseRewardChestRemoteInfo();
    // Never none: a missing or unreadable value gives the record's defaults,
    // as every other key.
    static Shared<Skills::SpellBooksGenerationConfigs> SpellBooksGenerationConfigs();
    static Shared<Inventory::RewardAidKitRemoteInfo> RewardAidKitRemoteInfo();
    static Shared<Base::BunkerRemoteSettings> BunkerRemoteSettings();  // a new record per read
    static int MissionNumberForCanDeleteFromBackpack();
    static bool IsTryCraftButtonEnabled();
    static Shared<LevelObjects::RandomLevelLootList> RandomLevelLootList();
    static Shared<Level::IgnoreLevelOverridingsRemoteInfo> IgnoreLevelOverridingsRemoteInfo();            // cached
    static Shared<Inventory::NonRemovableBackpackItemsRemoteInfo> NonRemovableBackpackItemsRemoteInfo();  // cached
    static Shared<Offers::BundlesRemoteConfigs> BundlesRemoteConfigs();          // "offers_remote_configs", cached
    static Shared<Base::TradingRemoteInfo> TradingRemoteInfo();                  // cached
    static Shared<Missions::DailyMissionsRemoteInfo> DailyMissionsRemoteInfo();  // cached
    static Shared<Base::IdleRewardsRemoteInfo> IdleRewardsRemoteInfo();          // cached
    static Shared<Level::RemoteChangeLevelObjects> RemoteChangeLevelObjects();
    static bool ShouldUseNewForceOnDeathLogic();
    static bool ShouldShowRepairAllButton();
    static Shared<WorldMap::MapFogRemoteInfo> MapFogRemoteInfo();            // cached
    static Units::VignetteRemoteInfo VignetteRemoteInfo();                   // cached
    static Shared<Combat::WeaponsSlotsRemoteInfo> WeaponsSlotsRemoteInfo();  // cached
    static Skills::PlayerAbilitiesConfig PlayerAbilitiesConfigs();           // "skills_configs"
    static Skills::SpellsConfig SpellsConfig();                              // "spells_configs"
    static bool IsSwapSurvivorsInteractions();
    static bool IsDailyMissionsButtonAvailable();
    static bool IsEquipWeaponTutorialAvailable();
    static Shared<LevelObjects::RemoteStoryPacksSettings> RemoteStoryPacksSettings();  // cached
    static std::vector<Inventory::ItemValue> ItemsValuesList();                        // cached

    // The entries of ZombiesRemoteConfig by their unit key, leaving out
    // entries without one; cached. For a unit key listed twice the first
    // entry stays and the repetition is logged.
    static Shared<std::map<std::string, Level::ZombieRemoteInfo>> ZombieRemoteConfigByUnitKey();

    // Empties every cache except the VIP and intro-cartoon records.
    static void Dispose();

private:
    struct State;
    static State& Caches();
};

}  // namespace Persistence
