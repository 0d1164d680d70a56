#pragma once
// BaseWorldPositionLinkedUiElement: the base of the UI elements kept over a
// world point; the world notification item of the common objects settings is
// one. This is the part the shared settings records refer to; the world map
// subsystem completes it.
#include "platform/object/behaviour.hpp"

namespace WorldMap {

class BaseWorldPositionLinkedUiElement : public Engine::Behaviour {};

}  // namespace WorldMap
