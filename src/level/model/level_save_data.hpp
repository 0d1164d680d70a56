#pragma once
// LevelSaveData: the saved state of one level (sub-levels live inside their
// parent's record). PermanentLevelSaveData is attached in memory when the
// record is read; it is stored under its own key, never in this record.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/vocabulary/item_info.hpp"
#include "level/model/base_save_data.hpp"
#include "level/model/permanent_level_save_data.hpp"
#include "level/model/sub_level_save_data.hpp"

namespace Level {

class LevelSaveData : public BaseSaveData {
public:
    // Item keys; duplicates allowed.
    std::vector<std::string> craftedQuestItems;
    bool isAfterRevive = false;
    glm::vec3 deathPosition{0.0f};
    bool shouldUsePlayerPosition = false;
    glm::vec3 playerPosition{0.0f};
    std::string checkPointSaveKey;
    std::vector<SubLevelSaveData> subLevelSaveDatas;
    std::vector<Combat::ItemInfo> movedToVipItems;
    bool isLevelFinished = false;

    void AddCraftedQuestItem(const std::string& key) { craftedQuestItems.push_back(key); }
    void SetPlayerPosition(const glm::vec3& position) {
        playerPosition = position;
        shouldUsePlayerPosition = true;
    }

    // The first entry of the sub-level, or null; an entry with data gets the
    // sub-level's permanent part attached, read from its own key. Defined
    // with the level records' storage (level/level_record_storage.cpp), over
    // the level savings.
    SubLevelSaveData* GetSubLevelSaveData(const std::string& subLevelKey);
    // Writes the data's permanent part (when it has one) under the
    // sub-level's own key, then sets the entry's data (a new entry when the
    // sub-level has none). Defined beside GetSubLevelSaveData.
    void SetSubLevelData(const std::string& subLevelKey, std::shared_ptr<LevelSaveData> data);

    const std::shared_ptr<::Level::PermanentLevelSaveData>& PermanentLevelSaveData() const {
        return permanentLevelSaveData_;
    }
    void SetPermanentLevelSaveData(std::shared_ptr<::Level::PermanentLevelSaveData> value) {
        permanentLevelSaveData_ = std::move(value);
    }

    BOOST_DESCRIBE_CLASS(LevelSaveData, (BaseSaveData),
                         (craftedQuestItems, isAfterRevive, deathPosition, shouldUsePlayerPosition, playerPosition,
                          checkPointSaveKey, subLevelSaveDatas, movedToVipItems, isLevelFinished),
                         (), ())

private:
    std::shared_ptr<::Level::PermanentLevelSaveData> permanentLevelSaveData_;
};

}  // namespace Level
