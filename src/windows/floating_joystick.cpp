#include "windows/floating_joystick.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/input/input.hpp"
#include "platform/object/object.hpp"
#include "platform/util/static_reset.hpp"
#include "units/movement_joystick.hpp"

namespace Windows {
namespace {

Engine::Ref<FloatingJoystick>& Current() {
    static Engine::Ref<FloatingJoystick> current;
    static const bool registered = Engine::StaticReset::Register([] { current.Reset(); });
    (void)registered;
    return current;
}

}  // namespace

FloatingJoystick* FloatingJoystick::Instance() { return Current().Get(); }

void FloatingJoystick::ConnectToUnits() {
    Units::MovementJoystick::SetSource([] {
        FloatingJoystick* stick = Instance();
        return stick != nullptr ? stick->Direction() : glm::vec2(0.0f);
    });
    Units::MovementJoystick::SetInputActiveSource([] {
        FloatingJoystick* stick = Instance();
        return stick != nullptr && stick->IsInputActive();
    });
}

Engine::Event<glm::vec2>& FloatingJoystick::OnJoystickStatic() { return Units::MovementJoystick::OnJoystickStatic(); }

Engine::Event<>& FloatingJoystick::OnJoystickFinish() { return Units::MovementJoystick::OnJoystickFinish(); }

void FloatingJoystick::OnEnable() { Current() = this; }

void FloatingJoystick::OnDisable() {
    Release();
    if (Current().Get() == this) Current().Reset();
}

void FloatingJoystick::Release() {
    input_ = glm::vec2(0.0f);
    if (!isInputActive_) return;
    isInputActive_ = false;
    OnJoystickFinish().Raise();
}

void FloatingJoystick::ForcePointerUp() {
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
    }
    if (!Engine::Input::GetMouseButton(0) || isReleaseForced_) {
        if (!Engine::Input::GetMouseButton(0)) isReleaseForced_ = false;
        Release();
        return;
    }
    glm::vec2 input = radius > 0.0f ? (position - centre_) / radius : glm::vec2(0.0f);
    float magnitude = glm::length(input);
    if (!std::isfinite(magnitude) || magnitude <= std::fabs(deadZone))
        input = glm::vec2(0.0f);
    else if (magnitude > 1.0f)
        input /= magnitude;
    input_ = input;
}

}  // namespace Windows
