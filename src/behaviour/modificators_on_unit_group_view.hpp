#pragma once
// ModificatorsOnUnitGroupView: the status icons of a unit's UI (a template of
// the common objects settings). This is the part the shared settings records
// refer to; the unit behaviour subsystem completes it.
#include "platform/object/behaviour.hpp"

namespace Behaviour {

class ModificatorsOnUnitGroupView : public Engine::Behaviour {};

}  // namespace Behaviour
