#pragma once
// MissionsAnnouncersPanel: the HUD panel of the mission announcers, held by
// the mission window. GetOpenedHeight is the authored height of an opened
// announcer.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Progression {

class MissionsAnnouncersPanel : public Engine::Behaviour {
public:
    float openedHeight = 0;

    float GetOpenedHeight() const { return openedHeight; }

    BOOST_DESCRIBE_CLASS(MissionsAnnouncersPanel, (), (openedHeight), (), ())
};

}  // namespace Progression
