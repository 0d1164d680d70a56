#pragma once
// Animator: plays an animation controller. For now it carries the playback
// speed that pausing code reads and writes.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Engine {

class Animator : public Behaviour {
public:
    float speed = 1.0f;  // playback speed; 0 holds the animation

    BOOST_DESCRIBE_CLASS(Animator, (), (speed), (), ())
};

}  // namespace Engine
