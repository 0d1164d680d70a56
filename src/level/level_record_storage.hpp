#pragma once
// Where a level's record lives, as plain functions over the level savings
// (the level hands the pair that fits it to its saver; tests call them
// without a scene).
//
// A normal level keeps its record under its own key, with its permanent
// part attached when read; writing none deletes the record and keeps the
// permanent part.
//
// A sub-level's record is an entry of its parent's record. Reading it the
// first time adds a new entry and writes the parent's record at once, so
// the entry exists before anything in the sub-level is saved; an entry that
// was cleared reads as none. Writing stores the entry (its permanent part
// under the sub-level's own key) and writes the parent's record; writing
// none leaves the entry without data.
#include <memory>
#include <string>

#include "level/model/level_save_data.hpp"

namespace Level {

std::shared_ptr<LevelSaveData> ReadLevelRecord(const std::string& levelKey);
void WriteLevelRecord(const std::string& levelKey, const std::shared_ptr<LevelSaveData>& record);

std::shared_ptr<LevelSaveData> ReadSubLevelRecord(const std::string& parentLevelKey, const std::string& subLevelKey);
void WriteSubLevelRecord(const std::string& parentLevelKey, const std::string& subLevelKey,
                         const std::shared_ptr<LevelSaveData>& record);

}  // namespace Level
