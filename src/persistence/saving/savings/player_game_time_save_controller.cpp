/*
 * Stamps the current time into the general savings at each end of a play session; it holds no
 * state itself, and a repeated call replaces the earlier stamp.
 */
#include "persistence/saving/savings/player_game_time_save_controller.hpp"

#include "core/custom_types/fyrn_date_time.hpp"
#include "persistence/saving/save_manager.hpp"
#include "persistence/saving/savings/general_savings.hpp"

namespace Persistence {

void PlayerGameTimeSaveController::Initialize() {
    SaveManager::GeneralSavings().SetEnterGameTime(FyrnCommon::CustomTypes::FyrnDateTime::Now());
}

void PlayerGameTimeSaveController::Dispose() {
    SaveManager::GeneralSavings().SetExitGameTime(FyrnCommon::CustomTypes::FyrnDateTime::Now());
}

}  // namespace Persistence
