/*
 * Looks the current level up again on every LevelRoot call, so a change of level needs no new
 * Connect.
 */
#include "level/level_weapon_drop_parent.hpp"

#include "level/base_level_manager.hpp"
#include "level/level.hpp"

namespace Level {

Engine::Transform* LevelWeaponDropParent::LevelRoot() const {
    if (!BaseLevelManager::IsInstanceExist()) return nullptr;
    Level* level = BaseLevelManager::Instance()->CurrentLevel();
    return level != nullptr ? level->transform() : nullptr;
}

void LevelWeaponDropParent::Connect() {
    // Static, because SetSource receives a bare pointer to an object that has to outlive this
    // call.
    static const LevelWeaponDropParent parent;
    Combat::IWeaponDropParent::SetSource(&parent);
}

}  // namespace Level
