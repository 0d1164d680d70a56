#include "level/model/base_save_data.hpp"

namespace Level {

std::vector<std::shared_ptr<SavedObjectData>>* BaseSaveData::TryGetData(SavedObjectType type) {
    for (SavedObjectsDataWithKey& list : savedObjectsDataWithKeys)
        if (list.savedObjectType == type) return &list.objectsData;
    return nullptr;
}

std::shared_ptr<SavedObjectData> BaseSaveData::FindData(SavedObjectType type, std::string_view key) const {
    for (const SavedObjectsDataWithKey& list : savedObjectsDataWithKeys) {
        if (list.savedObjectType != type) continue;
        for (const std::shared_ptr<SavedObjectData>& record : list.objectsData)
            if (record != nullptr && record->key == key) return record;
        return nullptr;
    }
    return nullptr;
}

void BaseSaveData::FixSavedObjectDataSaving() {
    if (savedObjectsData.empty()) return;
    std::vector<SavedObjectsDataWithKey> lists;
    lists.reserve(savedObjectsData.size());
    for (auto& [type, values] : savedObjectsData) {
        SavedObjectsDataWithKey list;
        list.savedObjectType = type;
        list.objectsData.reserve(values.size());
        for (OldSavedObject& value : values) {
            value.InitializeValueFromJson();
            list.objectsData.push_back(value.Value());
        }
        lists.push_back(std::move(list));
    }
    savedObjectsDataWithKeys = std::move(lists);
    savedObjectsData.clear();
}

}  // namespace Level
