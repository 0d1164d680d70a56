#pragma once
// EquipmentPanel: the HUD panel of the equipped items, held by the game
// window, which activates and deactivates its object.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Combat {

class EquipmentPanel : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(EquipmentPanel, (), (), (), ())
};

}  // namespace Combat
