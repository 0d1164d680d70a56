/*
 * Moves level records in and out of the shared level savings. Sub-level access loads the parent's
 * record, changes its entry list and hands the whole parent back to the savings. The permanent
 * part of a sub-level is stored apart, by the sub-level's own key, and is attached again at each
 * lookup of its entry.
 */
#include "level/level_record_storage.hpp"

#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Level {
namespace {

Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

// A blank parent made here is unknown to the savings until the caller passes it to
// SetLevelSaveData.
std::shared_ptr<LevelSaveData> ParentRecord(const std::string& parentLevelKey) {
    std::shared_ptr<LevelSaveData> parent = Savings().GetLevelSaveData(parentLevelKey);
    return parent != nullptr ? parent : std::make_shared<LevelSaveData>();
}

}  // namespace

// The result points into subLevelSaveDatas, so use it before that list changes.
SubLevelSaveData* LevelSaveData::GetSubLevelSaveData(const std::string& subLevelKey) {
    for (SubLevelSaveData& entry : subLevelSaveDatas) {
        if (entry.levelKey != subLevelKey) continue;
        if (entry.saveData != nullptr)
            entry.saveData->SetPermanentLevelSaveData(Savings().GetPermanentLevelSaveData(subLevelKey));
        return &entry;
    }
    return nullptr;
}

void LevelSaveData::SetSubLevelData(const std::string& subLevelKey, std::shared_ptr<LevelSaveData> data) {
    // This has to come before the moves below, which leave data null. When data is null on entry,
    // the stored permanent part stays as it was.
    if (data != nullptr) Savings().SetPermanentLevelSaveData(subLevelKey, data->PermanentLevelSaveData());
    for (SubLevelSaveData& entry : subLevelSaveDatas) {
        if (entry.levelKey != subLevelKey) continue;
        entry.saveData = std::move(data);
        return;
    }
    SubLevelSaveData entry;
    entry.levelKey = subLevelKey;
    entry.saveData = std::move(data);
    subLevelSaveDatas.push_back(std::move(entry));
}

std::shared_ptr<LevelSaveData> ReadLevelRecord(const std::string& levelKey) {
    return Savings().GetLevelSaveData(levelKey);
}

void WriteLevelRecord(const std::string& levelKey, const std::shared_ptr<LevelSaveData>& record) {
    Savings().SetLevelSaveData(levelKey, record);
}

std::shared_ptr<LevelSaveData> ReadSubLevelRecord(const std::string& parentLevelKey, const std::string& subLevelKey) {
    std::shared_ptr<LevelSaveData> parent = ParentRecord(parentLevelKey);
    // The test is on the entry, not its data: a cleared entry returns null here and is not
    // replaced by a fresh record.
    if (const SubLevelSaveData* entry = parent->GetSubLevelSaveData(subLevelKey)) return entry->saveData;
    auto fresh = std::make_shared<LevelSaveData>();
    parent->SetSubLevelData(subLevelKey, fresh);
    Savings().SetLevelSaveData(parentLevelKey, parent);
    // The entry is looked up again because GetSubLevelSaveData is what attaches the permanent
    // part.
    const SubLevelSaveData* entry = parent->GetSubLevelSaveData(subLevelKey);
    return entry != nullptr ? entry->saveData : fresh;
}

void WriteSubLevelRecord(const std::string& parentLevelKey, const std::string& subLevelKey,
                         const std::shared_ptr<LevelSaveData>& record) {
    std::shared_ptr<LevelSaveData> parent = ParentRecord(parentLevelKey);
    parent->SetSubLevelData(subLevelKey, record);
    Savings().SetLevelSaveData(parentLevelKey, parent);
}

}  // namespace Level
