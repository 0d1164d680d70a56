#pragma once
// MainCharacter: the player character. It takes every move request as it
// comes (the level's player-movement controller sends the joystick input
// while the character is alive and not jumping) and restores its health
// from the saved player record. A collider belongs to the player when its
// own object carries the MainCharacter (the player entrance checkers look
// for it there).
#include <boost/describe/class.hpp>

#include "level/model/player_object_saved_data.hpp"
#include "units/base_character.hpp"

namespace Level {
class LevelSaver;
}

namespace Units {

class MainCharacter : public BaseCharacter {
public:
    // The save key of the player's record in old level saves.
    static constexpr const char* MAIN_CHARACTER_SAVE_KEY = "main_character";

    // Always moves: the request is stored as it is.
    bool TrySetTargetMoveDirection(const glm::vec3& direction) override;
    // Health = saved health + healed health. A record whose health is 0 or
    // less (never set, -1, or saved after a death) leaves full health,
    // whatever was healed since (the sum gave a nearly empty start).
    void SetupSavedData(const Level::PlayerObjectSavedData* savedObjectData, Level::LevelSaver* levelSaver);

    BOOST_DESCRIBE_CLASS(MainCharacter, (BaseCharacter), (), (), ())
};

}  // namespace Units
