/*
 * Keeps no state of its own: both stamps go through SaveManager into the general savings, so a
 * process that ends without Dispose records no exit time for that run.
 */
#include "persistence/game_time/player_game_time_save_controller.hpp"

#include "core/custom_types/fyrn_date_time.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

void PlayerGameTimeSaveController::Initialize() {
    SaveManager::GeneralSavings().SetEnterGameTime(FyrnCommon::CustomTypes::FyrnDateTime::Now());
}

void PlayerGameTimeSaveController::Dispose() {
    SaveManager::GeneralSavings().SetExitGameTime(FyrnCommon::CustomTypes::FyrnDateTime::Now());
}

}  // namespace Persistence
