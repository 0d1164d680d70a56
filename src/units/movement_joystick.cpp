/*
 * Keeps the stick's two source callbacks and two events in one static record. Direction and held
 * state are pulled from the sources on each call, while the events are raised and subscribed to
 * through the references returned here.
 */
#include "units/movement_joystick.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

struct Seam {
    std::function<glm::vec2()> source;
    std::function<bool()> inputActive;
    Engine::Event<glm::vec2> onJoystickStatic;
    Engine::Event<> onJoystickFinish;
};

Seam& TheSeam() {
    static Seam seam;
    // Registered once, on first access. The events are cleared in place: references obtained
    // earlier stay valid, but listeners must subscribe again.
    static const bool registered = Engine::StaticReset::Register([] {
        seam.source = nullptr;
        seam.inputActive = nullptr;
        seam.onJoystickStatic.Clear();
        seam.onJoystickFinish.Clear();
    });
    (void)registered;
    return seam;
}

}  // namespace

void MovementJoystick::SetSource(std::function<glm::vec2()> source) { TheSeam().source = std::move(source); }

void MovementJoystick::SetInputActiveSource(std::function<bool()> source) { TheSeam().inputActive = std::move(source); }

// The source's vector is passed on unchanged, with no clamping here.
glm::vec2 MovementJoystick::Direction() { return TheSeam().source ? TheSeam().source() : glm::vec2(0.0f); }

bool MovementJoystick::IsInputActive() { return TheSeam().inputActive ? TheSeam().inputActive() : false; }

Engine::Event<glm::vec2>& MovementJoystick::OnJoystickStatic() { return TheSeam().onJoystickStatic; }

Engine::Event<>& MovementJoystick::OnJoystickFinish() { return TheSeam().onJoystickFinish; }

}  // namespace Units
