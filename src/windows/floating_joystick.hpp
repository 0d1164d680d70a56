#pragma once
// FloatingJoystick: the on-screen movement stick of the in-level HUD. This
// is its first form, with what the units read: the one stick of the scene
// (Instance) and its direction, fed by the primary pointer (a touch, the
// mouse or a headless input script). The stick's pieces on screen, its
// events, snapping and hint animation come with the HUD's own work.
//
// A press places the stick's centre under the pointer; while the pointer
// is held, the input is (pointer - centre) / radius, in screen pixels; an
// input of a length at or below deadZone gives (0, 0), one beyond 1 its
// direction (length 1). Releasing gives (0, 0). The input is read once a
// frame, in Update.
//
// While the pointer is held, OnJoystickStatic(direction) is raised every
// physics step; the release raises OnJoystickFinish once. ForcePointerUp
// releases the stick as a pointer-up would (a window opening over the HUD).
// The two events are the units' (units/movement_joystick.hpp), so level
// code follows them without knowing the HUD.
//
// The scene's stick is the one enabled last; it stays the Instance until it
// is disabled or destroyed. ConnectToUnits makes it the units' movement
// joystick; start-up calls it.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace Windows {

class FloatingJoystick : public Engine::Behaviour {
public:
    float radius = 100.0f;  // screen pixels from the centre to the rim
    float deadZone = 0.0f;

    // The stick of the scene, or none.
    static FloatingJoystick* Instance();
    static void ConnectToUnits();
    static Engine::Event<glm::vec2>& OnJoystickStatic();
    static Engine::Event<>& OnJoystickFinish();

    glm::vec2 Direction() const { return input_; }
    bool IsInputActive() const { return isInputActive_; }
    // Releases a held stick (OnJoystickFinish); nothing when not held.
    void ForcePointerUp();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    BOOST_DESCRIBE_CLASS(FloatingJoystick, (), (radius, deadZone), (), ())

private:
    glm::vec2 centre_{0.0f};
    glm::vec2 input_{0.0f};
    bool isInputActive_ = false;
    // Holds until the pointer goes up again after a forced release.
    bool isReleaseForced_ = false;

    void Release();
};

}  // namespace Windows
