#pragma once
// VersionFixServices: what the start-up save fixes ask that no part of the
// game answers: the level of a base building and its upgrade without
// spending items, the first story mission whose actions start a zombie
// wave, and the experience the current chapter needs with the setting of
// the player's experience. Each answer of this class is "the feature has
// nothing": no building, no such mission, no amount, so the fixes that need
// them leave their data alone. The game installs none; tests install their
// own (VersionChangeFixer::SetServices).
#include <optional>

#include "base/model/vocabulary/building_type.hpp"

namespace Persistence {

class VersionFixServices {
public:
    // A position in the chapter list, 0-based.
    struct MissionPosition {
        int chapterIndex = -1;
        int missionIndex = -1;
    };

    virtual ~VersionFixServices() = default;

    // The level of a base building; none when the base has no such building.
    virtual std::optional<int> BaseBuildingLevel(Base::BuildingType) { return std::nullopt; }
    // Upgrades a base building without spending items, with sound.
    virtual bool TryUpgradeBaseBuilding(Base::BuildingType) { return false; }

    // The first mission whose actions start a zombie wave.
    virtual std::optional<MissionPosition> FirstZombieWaveMission() { return std::nullopt; }

    // The experience the current chapter needs; none without missions.
    virtual std::optional<int> NeededExperiencesCountForCurrentChapter() { return std::nullopt; }
    virtual void SetExperienceCount(int) {}
};

}  // namespace Persistence
