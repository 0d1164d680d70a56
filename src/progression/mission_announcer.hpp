#pragma once
// MissionAnnouncer: the UI line of one mission on the announcers panel; the
// announcer callbacks of a mission receive it when it is spawned and hidden.
// This is the part the shared settings records refer to; the progression
// subsystem completes it.
#include "platform/object/behaviour.hpp"

namespace Progression {

class MissionAnnouncer : public Engine::Behaviour {};

}  // namespace Progression
