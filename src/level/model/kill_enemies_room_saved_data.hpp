#pragma once
// KillEnemiesRoomSavedData: the saved state of a kill-enemies room: whether
// its fight is running and whether it was won.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/saved_object_data.hpp"

namespace Level {

class KillEnemiesRoomSavedData : public SavedObjectData {
public:
    bool isInProgress = false;
    bool isCompleted = false;

    KillEnemiesRoomSavedData() = default;
    explicit KillEnemiesRoomSavedData(std::string key) { this->key = std::move(key); }

    std::shared_ptr<SavedObjectData> Clone() const override {
        return std::make_shared<KillEnemiesRoomSavedData>(*this);
    }

    BOOST_DESCRIBE_CLASS(KillEnemiesRoomSavedData, (SavedObjectData), (isInProgress, isCompleted), (), ())
};

}  // namespace Level
