#pragma once
// BaseSaveData: the saved records of a level's placed objects, one list per
// kind (savedObjectsDataWithKeys; only the first list of a kind is used).
// savedObjectsData is the older form, a map from kind to generic saved
// values (type name and engine JSON); only the package JSON writes maps, and
// only the save migration reads it (FixSavedObjectDataSaving).
#include <boost/describe/class.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/model/level_save_object.hpp"
#include "level/model/saved_object_data.hpp"
#include "level/model/saved_object_type.hpp"
#include "level/model/saved_objects_data_with_key.hpp"
#include "persistence/records/base_saving_generic_object.hpp"

namespace Level {

class BaseSaveData {
public:
    using OldSavedObject = Persistence::BaseSavingGenericObject<SavedObjectData>;

    std::map<SavedObjectType, std::vector<OldSavedObject>> savedObjectsData;
    std::vector<SavedObjectsDataWithKey> savedObjectsDataWithKeys;

    BaseSaveData() = default;
    BaseSaveData(const BaseSaveData&) = default;
    BaseSaveData& operator=(const BaseSaveData&) = default;
    virtual ~BaseSaveData() = default;

    // The records of the first list of the kind; null when there is none.
    std::vector<std::shared_ptr<SavedObjectData>>* TryGetData(SavedObjectType type);
    // The first record of the kind with the save key, in the keyed lists;
    // null when there is none.
    std::shared_ptr<SavedObjectData> FindData(SavedObjectType type, std::string_view key) const;

    // The object's record of class T. The first record under the object's
    // save key in its kind's list is taken when it is a T. A fixable object
    // or a dialog with items whose list holds the older EnabledObjectSavedData
    // under its key gets it replaced in place by a FixableObjectSavedData
    // (items given = the old enabled flag). Otherwise, when asked to create,
    // the object's default record (none: nothing is created) is appended to
    // the list (a new list when the kind has none) and returned; else null.
    // A record of another class under the key stays where it is.
    template <class T>
    std::shared_ptr<T> GetData(const ILevelSaveObject<T>& saveObject, bool isNeedCreateIfNotExist) {
        return std::dynamic_pointer_cast<T>(FindOrCreate(
            saveObject.SavedObjectType(), saveObject.SaveKey(),
            [](const SavedObjectData& record) { return dynamic_cast<const T*>(&record) != nullptr; },
            [&saveObject]() -> std::shared_ptr<SavedObjectData> { return saveObject.GetDefaultData(); },
            isNeedCreateIfNotExist));
    }
    // The record with creation, handed to changeData when there is one.
    // Nothing is written to the store.
    template <class T>
    void SetData(const ILevelSaveObject<T>& saveObject, const std::function<void(T&)>& changeData) {
        if (std::shared_ptr<T> record = GetData<T>(saveObject, true); record != nullptr && changeData)
            changeData(*record);
    }

    // The same over the older map form: null when the kind has no list; the
    // given default (not added) when no value of the list has the key or the
    // value under it is no T.
    template <class T>
    std::shared_ptr<T> GetData(SavedObjectType type, std::string_view savedKey,
                               std::shared_ptr<T> defaultDataIfNotExist) {
        bool hasList = false;
        std::shared_ptr<SavedObjectData> found = FindOld(type, savedKey, hasList);
        if (!hasList) return nullptr;
        std::shared_ptr<T> record = std::dynamic_pointer_cast<T>(found);
        return record != nullptr ? record : defaultDataIfNotExist;
    }
    // changeData is called only on a record the older map holds.
    template <class T>
    void SetData(SavedObjectType type, std::string_view key, const std::function<void(T&)>& changeData) {
        if (std::shared_ptr<T> record = GetData<T>(type, key, nullptr); record != nullptr && changeData)
            changeData(*record);
    }

    // When the older map has entries: the keyed lists become one list per
    // map entry, in map order, each value rebuilt from its type name and
    // JSON (none for an empty or unknown type name); the map is emptied.
    void FixSavedObjectDataSaving();

    BOOST_DESCRIBE_CLASS(BaseSaveData, (), (savedObjectsData, savedObjectsDataWithKeys), (), ())

private:
    std::shared_ptr<SavedObjectData> FindOrCreate(SavedObjectType type, const std::string& key,
                                                  const std::function<bool(const SavedObjectData&)>& isWanted,
                                                  const std::function<std::shared_ptr<SavedObjectData>()>& makeDefault,
                                                  bool isNeedCreateIfNotExist);
    // The live value of the first older value with the key (rebuilt from its
    // JSON when it has none yet); hasList tells whether the kind has a list.
    std::shared_ptr<SavedObjectData> FindOld(SavedObjectType type, std::string_view key, bool& hasList);
};

}  // namespace Level
