#pragma once
// PlayerObjectOldSavedData: the player's health as older builds saved it,
// a record of kind Player under the key "main_character" inside the player
// record; read only by the save migration.
#include <boost/describe/class.hpp>
#include <memory>

#include "level/model/player_object_saved_data.hpp"
#include "level/model/saved_object_data.hpp"

namespace Level {

class PlayerObjectOldSavedData : public SavedObjectData {
public:
    static constexpr const char* MAIN_CHARACTER_KEY = "main_character";

    float healthCount = 1.0f;
    float healedHealthCount = 0.0f;

    std::shared_ptr<SavedObjectData> Clone() const override {
        return std::make_shared<PlayerObjectOldSavedData>(*this);
    }
    // Both counts copied.
    PlayerObjectSavedData ConvertToNew() const {
        PlayerObjectSavedData data;
        data.healthCount = healthCount;
        data.healedHealthCount = healedHealthCount;
        return data;
    }

    BOOST_DESCRIBE_CLASS(PlayerObjectOldSavedData, (SavedObjectData), (healthCount, healedHealthCount), (), ())
};

}  // namespace Level
