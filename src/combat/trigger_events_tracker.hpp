#pragma once
// TriggerEventsTracker: the trigger that tells when another collider enters or
// leaves it; the common objects settings refer to one for each ad view. This
// is the part the shared settings records refer to; the combat subsystem
// completes it.
#include "platform/object/behaviour.hpp"

namespace Combat {

class TriggerEventsTracker : public Engine::Behaviour {};

}  // namespace Combat
