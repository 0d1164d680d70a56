#pragma once
// MissionWindow: the HUD window of the mission announcers panel, opened
// with the overlay; the mission announcer controller closes it when it has
// no mission to show. It never pauses the game. GetOpenedAnnouncerHeight is
// the panel's opened announcer height (0 without a panel), used to place
// other HUD elements below it.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "ui/windows/base_window.hpp"

namespace Progression {
class MissionsAnnouncersPanel;
}

namespace UI {

class MissionWindow : public BaseWindow {
public:
    bool ShouldDisableUpdate() const override { return false; }

    Progression::MissionsAnnouncersPanel* MissionsAnnouncersPanel() const { return missionsAnnouncersPanel.Get(); }
    float GetOpenedAnnouncerHeight() const;

    BOOST_DESCRIBE_CLASS(MissionWindow, (BaseWindow), (), (), (missionsAnnouncersPanel))

protected:
    Engine::Ref<Progression::MissionsAnnouncersPanel> missionsAnnouncersPanel;
};

}  // namespace UI
