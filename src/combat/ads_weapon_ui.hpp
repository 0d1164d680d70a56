#pragma once
// AdsWeaponUi: the world view that offers a weapon for a rewarded ad (a
// template of the common objects settings). This is the part the shared
// settings records refer to; the combat subsystem completes it.
#include "platform/object/behaviour.hpp"

namespace Combat {

class AdsWeaponUi : public Engine::Behaviour {};

}  // namespace Combat
