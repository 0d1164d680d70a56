#pragma once
// LevelUpController: the level-up of the player's experience (made by the
// scene container with no arguments).

namespace Progression {

class LevelUpController {
public:
};

}  // namespace Progression
