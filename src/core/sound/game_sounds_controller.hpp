#pragma once
// GameSoundsController: the scene component that pauses the game's sound
// effects while the update loop is locked and stops every sound when a new
// scene starts loading. It is made once per application from its template
// and kept across scene loads. Its work comes with the game sounds.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Core::Sounds {

class GameSoundsController : public Engine::Behaviour {
public:
    static constexpr const char* PAUSE_LOOP_SOUNDS_REASON = "Update stopped";

    BOOST_DESCRIBE_CLASS(GameSoundsController, (), (), (), ())
};

}  // namespace Core::Sounds
