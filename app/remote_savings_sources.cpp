#include "app/remote_savings_sources.hpp"

#include "base/siege_horde_remote_info.hpp"
#include "level/player_difficulty_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/savings/remote_savings_defaults.hpp"

namespace Game {

void InstallRemoteSavingsDefaults() {
    using Persistence::AbTestController;
    Persistence::RemoteSavingsDefaults::SetSources(
        [] { return AbTestController::PlayerDifficultyInfo()->maxReviveCount; },
        [] { return AbTestController::SiegeHordeRemoteInfo()->shouldSkipTutorialHorde; });
}

}  // namespace Game
