#pragma once
// MovementJoystick: the on-screen movement stick as units read it: its
// direction (Direction: horizontal and vertical, each -1 to 1). The HUD's
// FloatingJoystick (windows/) is connected as the source at start-up; with
// no source, or no stick in the scene, the direction is (0, 0).
#include <functional>
#include <glm/vec2.hpp>

namespace Units {

class MovementJoystick {
public:
    static void SetSource(std::function<glm::vec2()> source);
    static glm::vec2 Direction();
};

}  // namespace Units
