#pragma once
// UiMainCharacterRenderer: renders a preview of the player character into
// the UI (the backpack window's preview): mainCharacter, the character it
// shows, which the character stats read.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/main_character.hpp"

namespace Behaviour {

class UiMainCharacterRenderer : public Engine::Behaviour {
public:
    Engine::Ref<Units::MainCharacter> mainCharacter;

    Units::MainCharacter* MainCharacter() const { return mainCharacter.Get(); }

    BOOST_DESCRIBE_CLASS(UiMainCharacterRenderer, (), (mainCharacter), (), ())
};

}  // namespace Behaviour
