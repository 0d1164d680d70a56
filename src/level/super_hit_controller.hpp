#pragma once
// SuperHitController: the level's partner of the player's super hit. It
// records its calls: DisableSuperHit (the end of a super hit, with the
// holster to select again). Bound in the scene's container as
// Units::ISuperHitController.
#include <vector>

#include "platform/object/behaviour.hpp"
#include "units/model/combat_reaction_services.hpp"

namespace Level {

class SuperHitController : public Engine::Behaviour, public Units::ISuperHitController {
public:
    void DisableSuperHit(Units::BaseWeaponHolster* holster) override { disabledWith.push_back(holster); }

    // The holsters of every DisableSuperHit call, in order.
    std::vector<Units::BaseWeaponHolster*> disabledWith;
};

}  // namespace Level
