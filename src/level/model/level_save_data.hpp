#pragma once
// LevelSaveData: the saved state of one level (sub-levels live inside their
// parent's record). PermanentLevelSaveData is attached in memory when the
// record is read; it is stored under its own key, never in this record.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/base_save_data.hpp"
#include "level/model/moved_to_vip_item.hpp"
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
    std::vector<MovedToVipItem> movedToVipItems;
    bool isLevelFinished = false;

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
