#pragma once
// BaseSaveData: the saved records of a level's placed objects, one list per
// kind (savedObjectsDataWithKeys; only the first list of a kind is used).
// savedObjectsData is the older form, a map from kind to generic saved
// values (type name and engine JSON); only the package JSON writes maps, and
// only the save migration reads it (FixSavedObjectDataSaving).
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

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

    // When the older map has entries: the keyed lists become one list per
    // map entry, in map order, each value rebuilt from its type name and
    // JSON (none for an empty or unknown type name); the map is emptied.
    void FixSavedObjectDataSaving();

    BOOST_DESCRIBE_CLASS(BaseSaveData, (), (savedObjectsData, savedObjectsDataWithKeys), (), ())
};

}  // namespace Level
