#include "units/movement_joystick.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

std::function<glm::vec2()>& Source() {
    static std::function<glm::vec2()> source;
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

void MovementJoystick::SetSource(std::function<glm::vec2()> source) { Source() = std::move(source); }

glm::vec2 MovementJoystick::Direction() { return Source() ? Source()() : glm::vec2(0.0f); }

}  // namespace Units
