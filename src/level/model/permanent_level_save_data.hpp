#pragma once
// PermanentLevelSaveData: the part of a level's state that survives a reset
// of the level: the open counts of its looting objects and the records that
// their handlers mark as permanent. Stored under its own key, never inside
// the level record.
#include <boost/describe/class.hpp>
#include <vector>

#include "level/model/base_save_data.hpp"
#include "level/model/looting_object_openings_save_data.hpp"

namespace Level {

class PermanentLevelSaveData : public BaseSaveData {
public:
    std::vector<LootingObjectOpeningsSaveData> levelLootingObjectSaveDatas;

    BOOST_DESCRIBE_CLASS(PermanentLevelSaveData, (BaseSaveData), (levelLootingObjectSaveDatas), (), ())
};

}  // namespace Level
