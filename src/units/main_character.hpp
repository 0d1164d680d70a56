#pragma once
// MainCharacter: the player character's component on its collider object.
// A collider belongs to the player when its own object carries one (the
// player entrance checkers look for it there). This is the part the common
// library uses; the units runtime completes it.
#include "platform/object/behaviour.hpp"

namespace Units {

class MainCharacter : public Engine::Behaviour {};

}  // namespace Units
