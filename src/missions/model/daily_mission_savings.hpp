#pragma once
// DailyMissionSavings: the saved state of the daily missions, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called. Its members come
// with the feature that owns the keys.
#include "persistence/saving/save_manager.hpp"
namespace Missions {

class DailyMissionSavings {
public:
    DailyMissionSavings() = default;
};

}  // namespace Missions

namespace Persistence::SaveManager {
Missions::DailyMissionSavings& DailyMissionSavings();
}
