#pragma once
// The HUD components that the game window holds and exposes: the floating
// joystick, the super-hit button, the weapon holster view and the heal-item
// button. Their behaviour belongs to the game windows, combat and units
// subsystems, which complete them; the UI framework only names them.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Windows {

class FloatingJoystick : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(FloatingJoystick, (), (), (), ())
};

class SuperHitButton : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(SuperHitButton, (), (), (), ())
};

class WeaponHolsterView : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(WeaponHolsterView, (), (), (), ())
};

class UseHealItemButton : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(UseHealItemButton, (), (), (), ())
};

}  // namespace Windows
