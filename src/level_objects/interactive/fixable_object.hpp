#pragma once
// FixableObject: the fixable object that takes its needed items from the
// player's own containers, with its record in the level's per-visit save.
// fixableObjectName is the name a mission's text gives it. The default
// record names the save key with nothing given, nothing interacted and no
// lock opened. IsPermanent tells the level's handler which save keeps the
// record.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level_objects/interactive/base_fixable_object.hpp"

namespace LevelObjects {

class FixableObject : public BaseFixableObject<Level::FixableObjectSavedData> {
public:
    // Authored.
    std::string fixableObjectName;

    const std::string& FixableObjectName() const { return fixableObjectName; }

    Inventory::StorageType StorageTypeToCheckItems() const override { return Inventory::StorageType::Player; }
    std::shared_ptr<Level::FixableObjectSavedData> GetDefaultData() const override;
    virtual bool IsPermanent() const { return false; }

    BOOST_DESCRIBE_CLASS(FixableObject, (BaseFixableObject<Level::FixableObjectSavedData>), (fixableObjectName), (), ())
};

}  // namespace LevelObjects
