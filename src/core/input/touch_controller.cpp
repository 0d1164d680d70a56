/*
 * Polls the primary button once per update and turns its state into events. The remembered
 * position and the pointer flag carry a gesture from one frame to the next.
 */
#include "core/input/touch_controller.hpp"

#include "core/update/update_manager.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"

namespace Core {

namespace {
// On a 1920-pixel-wide screen a horizontal move of 20 pixels gives about 0.000109 and counts as a
// drag; 19 pixels give about 0.000098 and do not.
constexpr float kDragThreshold = 0.0001f;  // (a hundredth of the screen) squared
}

TouchController::TouchController()
    : screenWidth(static_cast<float>(Engine::Screen::width())),
      screenHeight(static_cast<float>(Engine::Screen::height())) {
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(this));
}

TouchController::~TouchController() {
    if (UpdateManager::IsInstanceExist()) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this));
}

void TouchController::CustomUpdate(float /*deltaTime*/) {
    bool down = Engine::Input::GetMouseButtonDown(0);
    bool up = Engine::Input::GetMouseButtonUp(0);
    glm::vec3 position = Engine::Input::mousePosition();
    if (down) {
        // Handlers run before the flag changes, so IsPointerDown still gives its earlier value
        // inside them; the same holds for the release.
        OnPressDown.Raise(glm::vec2(position));
        previousPosition = position;
        isPointerDown = true;
    }
    // Handled after the press, so a tap within one frame ends with the flag cleared.
    if (up) {
        OnPressUp.Raise(glm::vec2(position));
        isPointerDown = false;
    }
    if (down || up || !isPointerDown) return;
    glm::vec3 d = position - previousPosition;
    d.x /= screenWidth;
    d.y /= screenHeight;
    if (d.x * d.x + d.y * d.y + d.z * d.z > kDragThreshold) {
        OnDrag.Raise(position);
        // Moved on only when a drag is raised, so slow movement adds up over frames until it
        // passes the threshold.
        previousPosition = position;
    }
}

}  // namespace Core
