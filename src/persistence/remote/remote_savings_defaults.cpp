// The savings defaults of the remote configuration (declared in
// persistence/saving/remote_savings_defaults.hpp).
#include "persistence/saving/remote_savings_defaults.hpp"

#include "base/model/siege_horde_remote_info.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"

namespace Persistence {

// A missing record gives 0. The local holds one result, so the test and the read use the same
// record.
int RemoteSavingsDefaults::MaxReviveCount() {
    const auto difficulty = AbTestController::PlayerDifficultyInfo();
    return difficulty ? difficulty->maxReviveCount : 0;
}

bool RemoteSavingsDefaults::ShouldSkipTutorialHorde() {
    // Without a siege record the answer is false, so the tutorial horde is not skipped.
    const auto siege = AbTestController::SiegeHordeRemoteInfo();
    return siege ? siege->shouldSkipTutorialHorde : false;
}

}  // namespace Persistence
