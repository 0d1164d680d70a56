/*
 * Turns the primary pointer into a direction of length 0 to 1 and moves the ring and knob to
 * match. Update samples the pointer, stores the direction and places the pieces; FixedUpdate sends
 * the stored direction to listeners, so several physics steps in one frame repeat the same value.
 * Every way of letting go, be it pointer up, a forced release or disabling, passes through
 * Release, which raises the finish event only if the stick was held. The current stick and both
 * events are shared by all sticks.
 */
#include "windows/floating_joystick.hpp"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "persistence/model/game_remote_config.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/util/static_reset.hpp"

namespace Windows {
namespace {

struct Statics {
    Engine::Ref<FloatingJoystick> current;
    Engine::Event<glm::vec2> onJoystickStatic;
    Engine::Event<> onJoystickFinish;
};

Statics& TheStatics() {
    static Statics statics;
    // A function-local static registers the reset callback once, on first use. The reset empties
    // the shared state in place, so references to the events stay valid.
    static const bool registered = Engine::StaticReset::Register([] {
        statics.current.Reset();
        statics.onJoystickStatic.Clear();
        statics.onJoystickFinish.Clear();
    });
    (void)registered;
    return statics;
}

Engine::Ref<FloatingJoystick>& Current() { return TheStatics().current; }

}  // namespace

FloatingJoystick* FloatingJoystick::Instance() { return Current().Get(); }

Engine::Event<glm::vec2>& FloatingJoystick::OnJoystickStatic() { return TheStatics().onJoystickStatic; }

Engine::Event<>& FloatingJoystick::OnJoystickFinish() { return TheStatics().onJoystickFinish; }

void FloatingJoystick::OnEnable() { Current() = this; }

void FloatingJoystick::Start() {
    const float range = Persistence::AbTestController::GameRemoteConfig()->handleRange;
    // A range that is not finite becomes 0, which keeps the knob at the ring's centre.
    handleRange_ = std::isfinite(range) ? range : 0.0f;
    if (Engine::UI::RectTransform* ring = background.Get()) {
        ring->SetPivot(glm::vec2(0.5f));
        // Read after the pivot is centred, so the stored rest position fits the pivot in use when
        // PlacePieces restores it.
        initialAnchoredPosition_ = ring->anchoredPosition();
    }
    if (Engine::UI::RectTransform* knob = handle.Get()) {
        knob->SetAnchorMin(glm::vec2(0.5f));
        knob->SetAnchorMax(glm::vec2(0.5f));
        knob->SetPivot(glm::vec2(0.5f));
        knob->SetAnchoredPosition(glm::vec2(0.0f));
    }
    // A press may already have been taken before Start; its images then stay on.
    if (!isInputActive_) ShowImages(false);
}

void FloatingJoystick::ShowImages(bool isShown) {
    for (const Engine::Ref<Engine::UI::Image>& image : joystickImages)
        if (Engine::UI::Image* shown = image.Get()) shown->SetEnabled(isShown);
}

float FloatingJoystick::PixelRadius() const {
    if (const Engine::UI::RectTransform* ring = background.Get()) {
        const std::array<glm::vec3, 4> c = ring->GetWorldCorners();
        // Half the distance between two neighbouring corners: corners 200 pixels apart give a
        // radius of 100. A collapsed or non-finite ring falls back to the radius field.
        const float half = 0.5f * glm::length(c[3] - c[0]);
        if (std::isfinite(half) && half > 0.0f) return half;
    }
    return radius;
}

void FloatingJoystick::PlacePieces() {
    Engine::UI::RectTransform* ring = background.Get();
    if (ring == nullptr) return;
    if (isInputActive_) {
        const glm::vec3 at = ring->position();
        ring->SetPosition(glm::vec3(centre_, at.z));
    } else {
        ring->SetAnchoredPosition(initialAnchoredPosition_);
    }
    if (Engine::UI::RectTransform* knob = handle.Get()) {
        // Canvas units, unlike the pixel radius used for input. Input (1, 0), a ring 200 wide and
        // a range of 0.5 move the knob by 50.
        const glm::vec2 travel = input_ * (0.5f * ring->rect().width * handleRange_);
        knob->SetAnchoredPosition(std::isfinite(travel.x) && std::isfinite(travel.y) ? travel : glm::vec2(0.0f));
    }
}

void FloatingJoystick::OnDisable() {
    Release();
    // A stick enabled later may have taken over as current, and disabling this one must not clear
    // it.
    if (Current().Get() == this) Current().Reset();
}

void FloatingJoystick::Release() {
    input_ = glm::vec2(0.0f);
    if (!isInputActive_) return;
    // Cleared before the event is raised, so a listener that calls ForcePointerUp does not raise
    // it again.
    isInputActive_ = false;
    PlacePieces();
    ShowImages(false);
    OnJoystickFinish().Raise();
}

void FloatingJoystick::ForcePointerUp() {
    // The button may still be down; the flag keeps Update in its release branch until the pointer
    // goes up or a new press starts.
    if (isInputActive_) isReleaseForced_ = true;
    Release();
}

void FloatingJoystick::FixedUpdate() {
    if (isInputActive_) OnJoystickStatic().Raise(input_);
}

void FloatingJoystick::Update() {
    glm::vec3 pointer = Engine::Input::mousePosition();
    glm::vec2 position(pointer.x, pointer.y);
    if (Engine::Input::GetMouseButtonDown(0)) {
        centre_ = position;
        isInputActive_ = true;
        isReleaseForced_ = false;
        ShowImages(true);
    }
    if (!Engine::Input::GetMouseButton(0) || isReleaseForced_) {
        if (!Engine::Input::GetMouseButton(0)) isReleaseForced_ = false;
        Release();
        return;
    }
    const float rim = PixelRadius();
    // A press sets the centre to the pointer, so its first frame gives (0, 0). A rim of 0 also
    // gives (0, 0) instead of dividing by it.
    glm::vec2 input = rim > 0.0f ? (position - centre_) / rim : glm::vec2(0.0f);
    float magnitude = glm::length(input);
    if (!std::isfinite(magnitude) || magnitude <= std::fabs(deadZone)) {
        input = glm::vec2(0.0f);
    } else if (magnitude > 1.0f) {
        input /= magnitude;
        // The ring follows a pointer beyond its rim, which stays on the rim.
        if (!isCenterStatic) centre_ = position - input * rim;
    }
    input_ = input;
    PlacePieces();
}

}  // namespace Windows
