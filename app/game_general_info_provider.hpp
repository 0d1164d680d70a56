#pragma once
// GameGeneralInfoProvider: the analytics' sources of the player's situation
// (IGeneralInfoProvider), read from the game's services: the level manager,
// the tutorial savings, the missions, the experience and skill upgrades,
// the main character's saved health, the equipment and clothes, the player
// storage, the bots and the buildings, and the quality settings' current
// level name. Start-up installs it.
//
// Not connected yet, so answering "nothing there": whether a level's
// location is time-limited (the world map's locations connect it).
#include "persistence/analytic_manager/general_info_provider.hpp"

namespace Game {

class GameGeneralInfoProvider : public Persistence::IGeneralInfoProvider {
public:
    std::string CurrentQualityName() const override;
    const Persistence::IAnalyticLevel* CurrentLevel() const override;
    int OpenedLootsCountOnCurrentMissionStarted() const override;
    void SetOpenedLootsCountOnCurrentMissionStarted(int value) override;
    int CompletedMissionsCount() const override;
    int CurrentChapterIndex() const override;
    const Persistence::IAnalyticMissionChapter* CurrentChapterInfo() const override;
    int PlayerLevel() const override;
    float PlayerHealthCount() const override;
    std::map<std::string, int> SkillsByLevel() const override;
    std::vector<Persistence::AnalyticClothes> EquippedClothes() const override;
    std::vector<Persistence::WeaponAnalyticInfo> EquippedWeapons() const override;
    int InventorySize() const override;
    int BotsCount() const override;
    std::vector<Crafting::ItemAmount> PlayerItems() const override;
    std::vector<Crafting::ItemAmount> BaseStorageItems() const override;
    std::map<std::string, int> BuildingsLevels() const override;
    int GetItemAmount(const std::string& itemKey, std::int64_t storageTypeMask) const override;
};

}  // namespace Game
