#pragma once
// SavedObjectsDataWithKey: the saved records of one kind of placed object.
// Each element is held by reference and keeps its concrete record class
// ({"type": its registered name, "data": its fields}).
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "level/model/saved_object_data.hpp"
#include "level/model/saved_object_type.hpp"

namespace Level {

struct SavedObjectsDataWithKey {
    SavedObjectType savedObjectType = SavedObjectType::None;
    std::vector<std::shared_ptr<SavedObjectData>> objectsData;
};
BOOST_DESCRIBE_STRUCT(SavedObjectsDataWithKey, (), (savedObjectType, objectsData))

}  // namespace Level
