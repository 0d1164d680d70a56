/*
 * Asks the panel for its height at each call, so no value is cached here.
 */
#include "ui/hud/mission_window.hpp"

#include "progression/ui/missions_announcers_panel.hpp"

namespace UI {

float MissionWindow::GetOpenedAnnouncerHeight() const {
    const Progression::MissionsAnnouncersPanel* panel = missionsAnnouncersPanel.Get();
    return panel != nullptr ? panel->GetOpenedHeight() : 0.0f;
}

}  // namespace UI
