#pragma once
// MissionAnnouncer: the UI line of one mission on the announcers panel; the
// announcer callbacks of a mission receive it when it is spawned and hidden,
// and the shared settings records refer to it.
#include "platform/object/behaviour.hpp"

namespace Progression {

class MissionAnnouncer : public Engine::Behaviour {};

}  // namespace Progression
