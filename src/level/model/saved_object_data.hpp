#pragma once
// SavedObjectData: the root of every saved record of a placed object; `key`
// is the object's save key within its level. Records are held by reference
// (the objects and their handlers share them) and keep their concrete class
// through saving, so every record class is registered as a SavedObjectData.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace Level {

class SavedObjectData {
public:
    std::string key;

    virtual ~SavedObjectData() = default;
    // A member-wise copy of the record, of its own class.
    virtual std::shared_ptr<SavedObjectData> Clone() const = 0;

    BOOST_DESCRIBE_CLASS(SavedObjectData, (), (key), (), ())

protected:
    SavedObjectData() = default;
    SavedObjectData(const SavedObjectData&) = default;
    SavedObjectData& operator=(const SavedObjectData&) = default;
};

}  // namespace Level
