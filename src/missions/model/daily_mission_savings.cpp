/*
 * Hands out the DailyMissionSavings object by reference, obtained through SaveManager's Instance
 * template.
 */
#include "missions/model/daily_mission_savings.hpp"

#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Missions::DailyMissionSavings& SaveManager::DailyMissionSavings() { return Instance<Missions::DailyMissionSavings>(); }

}  // namespace Persistence
