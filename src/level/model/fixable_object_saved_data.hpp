#pragma once
// FixableObjectSavedData: the saved state of a fixable object or a dialog
// with items: whether its items were given, whether it was interacted with
// to open, and the indexes of the connected locks it unlocked
// (unlocked_indexes.hpp).
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/saved_object_data.hpp"
#include "level/model/unlocked_indexes.hpp"

namespace Level {

class FixableObjectSavedData : public SavedObjectData {
public:
    bool isItemsGiven = false;
    bool wasInteractedForOpen = false;
    std::string unlockedConnectedLockedObjectsIndexes;

    FixableObjectSavedData() = default;
    FixableObjectSavedData(std::string key, bool isItemsGiven) : isItemsGiven(isItemsGiven) {
        this->key = std::move(key);
    }

    std::vector<int> UnlockedConnectedLockedObjectsIndexes() const {
        return ParseUnlockedIndexes(unlockedConnectedLockedObjectsIndexes);
    }
    void AddUnlockedConnectedLockedObjectIndex(int index) {
        AppendUnlockedIndex(unlockedConnectedLockedObjectsIndexes, index);
    }

    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<FixableObjectSavedData>(*this); }

    BOOST_DESCRIBE_CLASS(FixableObjectSavedData, (SavedObjectData),
                         (isItemsGiven, wasInteractedForOpen, unlockedConnectedLockedObjectsIndexes), (), ())
};

}  // namespace Level
