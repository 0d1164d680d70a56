#pragma once
// VersionFixServices: what the start-up save fixes ask of the features they
// mend (missions, experience, the base, the player's storage and equipment,
// the remote configuration). The start-up sequence installs the game's
// implementation with VersionChangeFixer::SetServices; each answer of this
// base class stands for "the feature has nothing": no remote record, no
// chapters, no radio station, nothing stored, so the fixes that need a
// feature leave its data alone.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/model/vocabulary/building_type.hpp"
#include "missions/model/vocabulary/mission_number.hpp"
#include "skills/model/spells_config.hpp"
#include "world_map/model/map_fog_remote_info.hpp"

namespace Persistence {

class VersionFixServices {
public:
    struct StoryPack {
        std::string key;
        // The mission-number start condition; none for another condition.
        std::optional<Missions::MissionNumber> startMission;
    };
    // A position in the chapter list, 0-based.
    struct MissionPosition {
        int chapterIndex = -1;
        int missionIndex = -1;
    };

    virtual ~VersionFixServices() = default;

    // The remote map-fog record's radio tower rolls; none without the record.
    virtual std::optional<std::vector<WorldMap::RadioTowerRollInfo>> RadioTowerRollInfos() { return std::nullopt; }
    // The level of a base building; none when the base has no such building.
    virtual std::optional<int> BaseBuildingLevel(Base::BuildingType) { return std::nullopt; }
    // Upgrades a base building without spending items, with sound.
    virtual bool TryUpgradeBaseBuilding(Base::BuildingType) { return false; }

    // The remote story packs.
    virtual std::vector<StoryPack> StoryPacks() { return {}; }

    // The number of missions of each remote chapter, in order.
    virtual std::vector<int> ChapterMissionCounts() { return {}; }
    // The current story mission's position; none when there is none.
    virtual std::optional<MissionPosition> CurrentMission() { return std::nullopt; }
    // The first mission whose actions start a zombie wave.
    virtual std::optional<MissionPosition> FirstZombieWaveMission() { return std::nullopt; }

    // The experience the current chapter needs; none without missions.
    virtual std::optional<int> NeededExperiencesCountForCurrentChapter() { return std::nullopt; }
    virtual void SetExperienceCount(int) {}

    // Whether any of the player's storages holds the item.
    virtual bool PlayerStorageContains(const std::string&) { return false; }
    // Adds one item to the player's storage; false when it did not fit.
    virtual bool TryAddItemToPlayerStorage(const std::string&) { return false; }

    // The remote spells configuration's replacements of accessories; none
    // when that configuration is off.
    virtual std::optional<std::vector<Skills::SaveUpgradeEntity>> SpellReplacements() { return std::nullopt; }
    // Whether the item key is a clothing item of the Accessory equipment type.
    virtual bool IsAccessoryClothing(const std::string&) { return false; }
    // Removes every Accessory clothing item from the pocket backpack, the
    // extra bag, the base storage, the VIP storage and the equipped items
    // (saving what changed), calling `removed` once per item taken away.
    virtual void RemoveAccessories(const std::function<void(const std::string& itemKey)>& removed) { (void)removed; }
    // Whether the level key is in the level catalogue.
    virtual bool IsLevelKeyValid(const std::string&) { return false; }
};

}  // namespace Persistence
