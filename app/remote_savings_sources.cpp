/*
 * Registers two getters for remote values with the savings defaults.
 */
#include "app/remote_savings_sources.hpp"

#include "base/model/siege_horde_remote_info.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/remote_savings_defaults.hpp"

namespace Game {

void InstallRemoteSavingsDefaults() {
    using Persistence::AbTestController;
    // Matched by position: the revive count comes first, the first-horde flag second. Nothing is
    // fetched while this runs.
    Persistence::RemoteSavingsDefaults::SetSources(
        [] { return AbTestController::PlayerDifficultyInfo()->maxReviveCount; },
        [] { return AbTestController::SiegeHordeRemoteInfo()->shouldSkipTutorialHorde; });
}

}  // namespace Game
