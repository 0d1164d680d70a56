#pragma once
// FloatingJoystick: the on-screen movement stick of the in-level HUD: the
// one stick of the scene (Instance) and its direction, fed by the primary
// pointer (a touch, the mouse or a headless input script), and its pieces
// on screen.
//
// A press places the stick's centre under the pointer; while the pointer
// is held, the input is (pointer - centre) / radius, in screen pixels; an
// input of a length at or below deadZone gives (0, 0), one beyond 1 its
// direction (length 1). Releasing gives (0, 0). The input is read once a
// frame, in Update. The radius is half the ring's width on screen when the
// stick has a ring (background), else the `radius` field.
//
// The pieces: `background` is the ring, which floats: a press moves it
// under the pointer, and a pointer beyond the rim drags it along so the
// pointer stays on the rim (unless isCenterStatic); a release puts it back
// where it stood at start. `handle` is the knob, a child of the ring: its
// anchored position is input x the ring's radius (in canvas units) x
// HandleRange, which start-up reads from the remote configuration
// ("game_remote_config"). The images of `joystickImages` are shown only
// while the stick is held. At start the ring's pivot and the knob's anchors
// and pivot are centred and the knob put on the ring's centre. Pieces that
// are missing or destroyed are left out; the input works without them.
//
// While the pointer is held, OnJoystickStatic(direction) is raised every
// physics step; the release raises OnJoystickFinish once. ForcePointerUp
// releases the stick as a pointer-up would (a window opening over the HUD).
// Both events are static: they are heard whichever stick is the scene's.
//
// The scene's stick is the one enabled last; it stays the Instance until it
// is disabled or destroyed.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Windows {

class FloatingJoystick : public Engine::Behaviour {
public:
    float radius = 100.0f;  // screen pixels from the centre to the rim, without a ring
    float deadZone = 0.0f;
    bool isCenterStatic = false;
    Engine::Ref<Engine::UI::RectTransform> background;
    Engine::Ref<Engine::UI::RectTransform> handle;
    std::vector<Engine::Ref<Engine::UI::Image>> joystickImages;

    // The stick of the scene, or none.
    static FloatingJoystick* Instance();
    static Engine::Event<glm::vec2>& OnJoystickStatic();
    static Engine::Event<>& OnJoystickFinish();

    glm::vec2 Direction() const { return input_; }
    bool IsInputActive() const { return isInputActive_; }
    float HandleRange() const { return handleRange_; }
    void SetHandleRange(float range) { handleRange_ = range; }
    // Releases a held stick (OnJoystickFinish); nothing when not held.
    void ForcePointerUp();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    BOOST_DESCRIBE_CLASS(FloatingJoystick, (), (radius, deadZone, isCenterStatic, background, handle, joystickImages),
                         (), ())

private:
    glm::vec2 centre_{0.0f};
    glm::vec2 input_{0.0f};
    glm::vec2 initialAnchoredPosition_{0.0f};
    float handleRange_ = 0.0f;
    bool isInputActive_ = false;
    // Holds until the pointer goes up again after a forced release.
    bool isReleaseForced_ = false;

    void Release();
    // The rim's distance from the centre in screen pixels.
    float PixelRadius() const;
    void ShowImages(bool isShown);
    // The ring at centre_ and the knob at the input.
    void PlacePieces();
};

}  // namespace Windows
