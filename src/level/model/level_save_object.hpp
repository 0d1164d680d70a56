#pragma once
// The contract of objects that the level save restores: ISaveKeyObject
// names the object within its level (SaveKeyField names the described
// field that holds the key, for the authoring tools that write it); ILevelSaveObject<T> gives the kind of
// its record, a default record and restores the object from a record. The
// level saver calls SetupSavedData when it restores a level.
#include <memory>
#include <string>

#include "level/model/saved_object_type.hpp"

namespace Level {

class LevelSaver;

class ISaveKeyObject {
public:
    virtual ~ISaveKeyObject() = default;
    virtual const std::string& SaveKey() const = 0;
    virtual void SetSaveKey(std::string key) = 0;
    virtual const char* SaveKeyField() const { return "saveKey"; }
};

template <class T>
class ILevelSaveObject : public ISaveKeyObject {
public:
    virtual ::Level::SavedObjectType SavedObjectType() const = 0;
    virtual std::shared_ptr<T> GetDefaultData() const = 0;
    virtual void SetupSavedData(const T* savedObjectData, LevelSaver* levelSaver) = 0;
};

}  // namespace Level
