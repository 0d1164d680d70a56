#pragma once
// AdsLootUiView: the world view that offers loot for a rewarded ad (a template
// of the common objects settings), which the shared settings records refer
// to.
#include "platform/object/behaviour.hpp"

namespace Behaviour {

class AdsLootUiView : public Engine::Behaviour {};

}  // namespace Behaviour
