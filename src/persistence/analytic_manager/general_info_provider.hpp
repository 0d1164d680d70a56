#pragma once
// IGeneralInfoProvider: where the analytics read the player's situation at
// the moment of sending: the sources of GeneralInfo and its derived records,
// the story-mission cursor of the mission keys, and the item amounts of the
// resource events. The sources are services of later subsystems (and the
// savings above them), so the provider that reads them lives above them and
// start-up installs it (AnalyticManager::SetGeneralInfoProvider); tests
// install their own.
//
// Every operation has the answer "nothing there" (0, empty, none) here, so
// a provider overrides only what it can read; without an installed provider
// the analytics use this one.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "crafting/model/item_amount.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "persistence/analytics/general_info.hpp"

namespace Persistence {

// One equipped clothes item: its key, the maximum durability of its
// damage-blocking modification (none without one) and the saved durability
// fraction of the item.
struct AnalyticClothes {
    std::string key;
    std::optional<float> maxDurability;
    float durabilityPercent = 0;
};

class IGeneralInfoProvider {
public:
    virtual ~IGeneralInfoProvider() = default;

    // The name of the current quality level.
    virtual std::string CurrentQualityName() const { return {}; }
    // The running level; none between levels.
    virtual const IAnalyticLevel* CurrentLevel() const { return nullptr; }
    // Whether the location that holds the level is a time-limited one.
    virtual bool IsTimeLimitedLocation(const std::string& /*levelKey*/) const { return false; }

    // The opened-loots count stored when the current story mission started
    // (the tutorial savings).
    virtual int OpenedLootsCountOnCurrentMissionStarted() const { return 0; }
    virtual void SetOpenedLootsCountOnCurrentMissionStarted(int /*value*/) {}

    // The story-mission cursor.
    virtual int CompletedMissionsCount() const { return 0; }
    virtual int CurrentChapterIndex() const { return 0; }
    virtual const IAnalyticMissionChapter* CurrentChapterInfo() const { return nullptr; }

    virtual int PlayerLevel() const { return 0; }
    // The player character's saved health, healing included.
    virtual float PlayerHealthCount() const { return 0; }
    // The player-skill levels, by skill name.
    virtual std::map<std::string, int> SkillsByLevel() const { return {}; }
    virtual std::vector<AnalyticClothes> EquippedClothes() const { return {}; }
    // Every equipped weapon, in equipment order.
    virtual std::vector<WeaponAnalyticInfo> EquippedWeapons() const { return {}; }
    // The slot capacity summed over the player's containers.
    virtual int InventorySize() const { return 0; }
    virtual int BotsCount() const { return 0; }
    // The item stacks of the player's own containers, and of the base
    // storage (one entry per stack; keys may repeat).
    virtual std::vector<Crafting::ItemAmount> PlayerItems() const { return {}; }
    virtual std::vector<Crafting::ItemAmount> BaseStorageItems() const { return {}; }
    // Snake_case building type to building level.
    virtual std::map<std::string, int> BuildingsLevels() const { return {}; }
    // The amount of an item over the storages of a storage-type mask (-1:
    // every storage).
    virtual int GetItemAmount(const std::string& /*itemKey*/, std::int64_t /*storageTypeMask*/) const { return 0; }
};

}  // namespace Persistence
