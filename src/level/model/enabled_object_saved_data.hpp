#pragma once
// EnabledObjectSavedData: the saved state of a placed object that is only
// there or gone (a placed weapon, a checkpoint), and the base of the
// records of enemies and static level objects. It is also the older record
// of fixable objects and dialogs with items, which the record lookup turns
// into their current record (base_save_data.hpp).
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/saved_object_data.hpp"

namespace Level {

class EnabledObjectSavedData : public SavedObjectData {
public:
    bool isEnabled = false;

    EnabledObjectSavedData() = default;
    EnabledObjectSavedData(std::string key, bool isEnabled) : isEnabled(isEnabled) { this->key = std::move(key); }

    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<EnabledObjectSavedData>(*this); }

    BOOST_DESCRIBE_CLASS(EnabledObjectSavedData, (SavedObjectData), (isEnabled), (), ())
};

}  // namespace Level
