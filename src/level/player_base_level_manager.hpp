#pragma once
// PlayerBaseLevelManager: the level manager of the player-base scene.
//
// CreateLevel: the base step (the level's windows); the key is the
// player-base level's; the current location is adjusted to it and the saved
// on-base flag set; then the level is made, initialised, followed, reported
// and announced as the game level is. When the level is finished: its key
// joins the completed level keys (once), the on-base flag is cleared when a
// game level key is saved, and the map loads behind the hint window.
#include <boost/describe/class.hpp>

#include "level/base_level_manager.hpp"
#include "platform/object/object.hpp"
#include "units/main_character.hpp"

namespace Level {

class PlayerBaseLevelManager : public BaseLevelManager {
public:
    Engine::Ref<Units::MainCharacter> mainCharacterTemplate;

    bool IsTestLevel() const override { return false; }
    void CreateLevel() override;

    BOOST_DESCRIBE_CLASS(PlayerBaseLevelManager, (BaseLevelManager), (mainCharacterTemplate), (), ())

protected:
    void OnCurrentLevelFinished() override;
};

}  // namespace Level
