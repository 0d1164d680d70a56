#pragma once
// PlayerRemoteConfigApplier: applies the remote difficulty settings
// ("player_difficulty_info") to the player when it is made: the weapon
// overriding data to its fist weapon, the health default coefficient
// (playerHealthMultiplier), whether it turns to the nearest unit while it
// moves, and whether its aim checks the attack angle. The settings come
// from the source start-up installs (the remote configuration); without
// one, or when it gives none, the defaults apply. It needs no disposal.
//
// The nearest-unit finder has no aim-angle check yet: the applied flag is
// kept here (ShouldCheckAimAttackAngle) for it.
#include <functional>
#include <memory>

#include "core/settings/bool_enum.hpp"
#include "level/model/player_difficulty_info.hpp"

namespace Units {
class BaseCharacter;
}

namespace Level {

class PlayerRemoteConfigApplier {
public:
    using Source = std::function<std::shared_ptr<const PlayerDifficultyInfo>()>;

    explicit PlayerRemoteConfigApplier(Units::BaseCharacter* player);

    static void SetSource(Source source);

    Core::BoolEnum ShouldCheckAimAttackAngle() const { return shouldCheckAimAttackAngle; }

private:
    Core::BoolEnum shouldCheckAimAttackAngle = Core::BoolEnum::None;
};

}  // namespace Level
