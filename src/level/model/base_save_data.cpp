/*
 * Finds, creates and migrates the saved records of placed objects. The GetData templates pass the
 * class test and the default record in as callbacks, so FindOrCreate can search without knowing
 * the concrete class. FindOrCreate, TryGetData and FindData work on the keyed lists and FindOld
 * works on the older map. FixSavedObjectDataSaving carries the map's contents over into keyed
 * lists.
 */
#include "level/model/base_save_data.hpp"

#include "level/model/enabled_object_saved_data.hpp"
#include "level/model/fixable_object_saved_data.hpp"

namespace Level {

std::shared_ptr<SavedObjectData> BaseSaveData::FindOrCreate(
    SavedObjectType type, const std::string& key, const std::function<bool(const SavedObjectData&)>& isWanted,
    const std::function<std::shared_ptr<SavedObjectData>()>& makeDefault, bool isNeedCreateIfNotExist) {
    std::vector<std::shared_ptr<SavedObjectData>>* list = TryGetData(type);
    if (list == nullptr) {
        if (!isNeedCreateIfNotExist) return nullptr;
        // The default is made before the entry, so a null default leaves no empty list behind.
        std::shared_ptr<SavedObjectData> record = makeDefault();
        if (record != nullptr) {
            SavedObjectsDataWithKey entry;
            entry.savedObjectType = type;
            entry.objectsData.push_back(record);
            savedObjectsDataWithKeys.push_back(std::move(entry));
        }
        return record;
    }
    // The loop variable is a reference to the list's own slot, so assigning to it below replaces
    // the stored record at the same position.
    for (std::shared_ptr<SavedObjectData>& record : *list) {
        if (record == nullptr || record->key != key) continue;
        if (isWanted(*record)) return record;
        const bool isFixable = type == SavedObjectType::FixableObject || type == SavedObjectType::DialogWithItemsObject;
        if (const auto* old = dynamic_cast<const EnabledObjectSavedData*>(record.get()); isFixable && old != nullptr) {
            // old points into the record that this assignment lets go of. Its flag is read while
            // the new record is being built, before the old one can be destroyed.
            record = std::make_shared<FixableObjectSavedData>(key, old->isEnabled);
            return record;
        }
        break;
    }
    if (!isNeedCreateIfNotExist) return nullptr;
    std::shared_ptr<SavedObjectData> record = makeDefault();
    if (record != nullptr) list->push_back(record);
    return record;
}

// hasList lets the caller tell two null results apart: no list for the kind gives null there,
// while a missing key gives the caller's default.
std::shared_ptr<SavedObjectData> BaseSaveData::FindOld(SavedObjectType type, std::string_view key, bool& hasList) {
    auto it = savedObjectsData.find(type);
    hasList = it != savedObjectsData.end();
    if (!hasList) return nullptr;
    for (OldSavedObject& value : it->second) {
        // Values are rebuilt one at a time on the way to the match, so those behind it stay as
        // they are. A value that is still null afterwards is passed over.
        if (value.Value() == nullptr) value.InitializeValueFromJson();
        if (value.Value() != nullptr && value.Value()->key == key) return value.Value();
    }
    return nullptr;
}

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
        // Ends after the first list of the kind, in step with TryGetData, so reading and creating
        // see the same records.
        return nullptr;
    }
    return nullptr;
}

void BaseSaveData::FixSavedObjectDataSaving() {
    // With an empty map there is nothing to carry over, and going on would replace the keyed lists
    // with an empty vector.
    if (savedObjectsData.empty()) return;
    std::vector<SavedObjectsDataWithKey> lists;
    lists.reserve(savedObjectsData.size());
    for (auto& [type, values] : savedObjectsData) {
        SavedObjectsDataWithKey list;
        list.savedObjectType = type;
        list.objectsData.reserve(values.size());
        for (OldSavedObject& value : values) {
            value.InitializeValueFromJson();
            // A value that could not be rebuilt goes in as null, so positions match the old list.
            // The searches by key skip null records.
            list.objectsData.push_back(value.Value());
        }
        lists.push_back(std::move(list));
    }
    savedObjectsDataWithKeys = std::move(lists);
    // Emptying the map makes a second call return at the top.
    savedObjectsData.clear();
}

}  // namespace Level
