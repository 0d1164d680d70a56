#pragma once
// ModificatorsOnUnitGroupView: the status icons of a unit's UI (a template of
// the common objects settings), which the shared settings records refer to.
#include "platform/object/behaviour.hpp"

namespace Behaviour {

class ModificatorsOnUnitGroupView : public Engine::Behaviour {};

}  // namespace Behaviour
