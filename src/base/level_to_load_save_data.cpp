// The level to load's static accessors, defined where LevelSavings is
// complete (they link from the base up).
#include "level/model/level_to_load_save_data.hpp"

#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Level {
namespace {

// The accessors below share this one way to the savings, so they hold no state of their own.
Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

}  // namespace

bool LevelToLoadSaveData::IsOnBase() { return Savings().LevelToLoadSaveData().isOnBase; }

// Changes one field by reading the whole record, editing the copy and storing it back. Writing a
// fresh record instead would reset currentGameLevelKey.
void LevelToLoadSaveData::SetIsOnBase(bool value) {
    LevelToLoadSaveData record = Savings().LevelToLoadSaveData();
    record.isOnBase = value;
    Savings().SetLevelToLoadSaveData(record);
}

std::string LevelToLoadSaveData::CurrentGameLevelKey() { return Savings().LevelToLoadSaveData().currentGameLevelKey; }

void LevelToLoadSaveData::SetCurrentGameLevelKey(const std::string& value) {
    LevelToLoadSaveData record = Savings().LevelToLoadSaveData();
    record.currentGameLevelKey = value;
    Savings().SetLevelToLoadSaveData(record);
}

// This flag has its own accessors in the savings and is not a field edit on the record, so SetData
// does not pass it explicitly.
bool LevelToLoadSaveData::IsCartoonEnded() { return Savings().IsCartoonEnded(); }

void LevelToLoadSaveData::SetIsCartoonEnded(bool value) { Savings().SetIsCartoonEnded(value); }

void LevelToLoadSaveData::SetData(const LevelToLoadSaveData& record) { Savings().SetLevelToLoadSaveData(record); }

}  // namespace Level
