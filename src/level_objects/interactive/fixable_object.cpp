/*
 * Makes a new default record on each call, keyed by the current saveKey.
 */
#include "level_objects/interactive/fixable_object.hpp"

namespace LevelObjects {

std::shared_ptr<Level::FixableObjectSavedData> FixableObject::GetDefaultData() const {
    return std::make_shared<Level::FixableObjectSavedData>(saveKey, false);
}

}  // namespace LevelObjects
