#pragma once
// DamageOverTimeZoneCollider: a zone that damages the units inside it over
// time (a template of the shared AI settings). This is the part the shared
// settings records refer to; the combat subsystem completes it.
#include "platform/object/behaviour.hpp"

namespace Combat {

class DamageOverTimeZoneCollider : public Engine::Behaviour {};

}  // namespace Combat
