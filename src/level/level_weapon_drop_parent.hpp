#pragma once
// LevelWeaponDropParent: the level's answer to where a dropped weapon goes
// (Combat::IWeaponDropParent): the transform of the scene level manager's
// current level; none while the scene has no level manager or its manager
// has no level, so the weapon stays at the scene root. It never makes a
// level manager.
//
// Connect makes it the weapons' source; start-up calls it
// (Game::ConnectServices).
#include "combat/model/i_weapon_drop_parent.hpp"

namespace Level {

class LevelWeaponDropParent : public Combat::IWeaponDropParent {
public:
    Engine::Transform* LevelRoot() const override;

    static void Connect();
};

}  // namespace Level
