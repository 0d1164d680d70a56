#pragma once
// MovementJoystick: the on-screen movement stick as units read it: its
// direction (Direction: horizontal and vertical, each -1 to 1) and whether
// it is held (IsInputActive). The HUD's FloatingJoystick (windows/) is
// connected as the source at start-up; with no source, or no stick in the
// scene, the direction is (0, 0) and the stick is not held.
//
// The stick's two static events are raised by the stick through this seam:
// OnJoystickStatic(direction) every physics step while the stick is held,
// OnJoystickFinish when it is released (also a forced release). Both are
// cleared with the other statics between runs.
#include <functional>
#include <glm/vec2.hpp>

#include "platform/events/event.hpp"

namespace Units {

class MovementJoystick {
public:
    static void SetSource(std::function<glm::vec2()> source);
    static void SetInputActiveSource(std::function<bool()> source);
    static glm::vec2 Direction();
    static bool IsInputActive();

    static Engine::Event<glm::vec2>& OnJoystickStatic();
    static Engine::Event<>& OnJoystickFinish();
};

}  // namespace Units
