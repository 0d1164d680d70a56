/*
 * Registers the folder's components and its settings asset with the engine, each under a fixed
 * text name.
 */
#include "progression/progression_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/mission_announcer.hpp"
#include "progression/model/combo_streak_config.hpp"
#include "progression/tutorial_blackout_manager.hpp"
#include "progression/ui/experience_bar.hpp"
#include "progression/ui/missions_announcers_panel.hpp"
#include "ui/animations/base_animation.hpp"

namespace Progression {

// The names are plain strings, so renaming a class does not change the name it is registered
// under.
void RegisterProgressionTypes() {
    Engine::RegisterComponent<MissionAnnouncer>("Progression.MissionAnnouncer");
    // Derives from SettingsAsset, so it goes through the asset registration instead of the
    // component one.
    Engine::RegisterSettingsAsset<ComboStreakConfig>("Progression.ComboStreakConfig");
    Engine::RegisterComponent<ExperienceBar>("Progression.ExperienceBar");
    Engine::RegisterComponent<MissionsAnnouncersPanel>("Progression.MissionsAnnouncersPanel");
    Engine::RegisterComponent<TutorialBlackoutManager>("Progression.TutorialBlackoutManager");
}

}  // namespace Progression
