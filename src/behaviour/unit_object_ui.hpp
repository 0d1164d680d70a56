#pragma once
// UnitObjectUi: the UI stack shown above a unit (a template of the common
// objects settings). This is the part the shared settings records refer to;
// the unit behaviour subsystem completes it.
#include "platform/object/behaviour.hpp"

namespace Behaviour {

class UnitObjectUi : public Engine::Behaviour {};

}  // namespace Behaviour
