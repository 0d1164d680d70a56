#pragma once
// PlayerRemoteConfigApplier: applies the remote difficulty settings
// ("player_difficulty_info") to the player when it is made: the weapon
// overriding data to its fist weapon, the health default coefficient
// (playerHealthMultiplier), whether it turns to the nearest unit while it
// moves, and whether its aim checks the attack angle. The settings are read
// through AbTestController (its defaults when the remote configuration has
// none). It needs no disposal.
//
// The nearest-unit finder has no aim-angle check yet: the applied flag is
// kept here (ShouldCheckAimAttackAngle) for it.
#include "core/settings/bool_enum.hpp"

namespace Units {
class BaseCharacter;
}

namespace Level {

class PlayerRemoteConfigApplier {
public:
    explicit PlayerRemoteConfigApplier(Units::BaseCharacter* player);

    Core::BoolEnum ShouldCheckAimAttackAngle() const { return shouldCheckAimAttackAngle; }

private:
    Core::BoolEnum shouldCheckAimAttackAngle = Core::BoolEnum::None;
};

}  // namespace Level
