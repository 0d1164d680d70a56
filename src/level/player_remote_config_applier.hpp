#pragma once
// PlayerRemoteConfigApplier: applies the remote difficulty settings
// ("player_difficulty_info") to the player when it is made, in this order:
// the weapon overriding data to its fist weapon, the health default
// coefficient (playerHealthMultiplier), whether it turns to the nearest
// unit while it moves and whether its nearest-unit finder's aim checks the
// attack angle (a BoolEnum of None keeps each), then the player's own
// overriding data (overrideInfos) through BaseUnit::ApplyOverrides. The
// settings are read through AbTestController (its defaults when the remote
// configuration has none). It keeps no state.
namespace Units {
class BaseCharacter;
}

namespace Level {

class PlayerRemoteConfigApplier {
public:
    explicit PlayerRemoteConfigApplier(Units::BaseCharacter* player);
};

}  // namespace Level
