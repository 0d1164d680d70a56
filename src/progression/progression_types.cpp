#include "progression/progression_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "progression/combo_streak_config.hpp"
#include "progression/mission_announcer.hpp"

namespace Progression {

void RegisterProgressionTypes() {
    Engine::RegisterComponent<MissionAnnouncer>("Progression.MissionAnnouncer");
    Engine::RegisterSettingsAsset<ComboStreakConfig>("Progression.ComboStreakConfig");
}
}  // namespace Progression
