#pragma once
// SuperHitController: the level's partner of the player's super hit.
// DisableSuperHit, called when a super hit ends with the holster to select
// again, records each call (disabledWith).
#include <vector>

#include "platform/object/behaviour.hpp"

namespace Units {
class BaseWeaponHolster;
}

namespace Level {

class SuperHitController : public Engine::Behaviour {
public:
    void DisableSuperHit(Units::BaseWeaponHolster* holster) { disabledWith.push_back(holster); }

    // The holsters of every DisableSuperHit call, in order.
    std::vector<Units::BaseWeaponHolster*> disabledWith;
};

}  // namespace Level
