// The level savings' getter whose default comes from the remote
// configuration (declared in persistence/model/level_savings.hpp): it reads
// AbTestController, which the persistence runtime may call and the savings
// model may not.
#include "level/model/player_difficulty_info.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/remote/ab_test_controller.hpp"

namespace Persistence {

int LevelSavings::ReviveCountLeft() const {
    const auto difficulty = AbTestController::PlayerDifficultyInfo();
    return CustomPrefs::GetInt(REVIVE_COUNT_LEFT, difficulty ? difficulty->maxReviveCount : 0);
}

}  // namespace Persistence
