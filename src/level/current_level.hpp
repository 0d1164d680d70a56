#pragma once
// The level now running and its player character, as the code that acts
// in a level finds them: the current level of the scene's level manager
// (BaseLevelManager). None while the scene has no level manager (asking
// makes none), before the manager has made its level, or after it is gone.
namespace Units {
class MainCharacter;
}

namespace Level {

class Level;

Level* FindCurrentLevel();
// The current level's player character, or none.
Units::MainCharacter* FindCurrentLevelCharacter();

}  // namespace Level
