#pragma once
// TouchController: turns the primary pointer (platform/input/input.hpp)
// into press, drag and release events for the popups that close or follow
// on touches. Made, it registers with the update loop as an independent
// update (it runs while updates are locked); destroyed, it leaves.
//
// Each frame: a press raises OnPressDown (screen x, y) and remembers the
// position; a release raises OnPressUp (a press and a release in one frame
// raise both, and no drag). Otherwise, while the pointer is down, a move of
// more than one hundredth of the screen since the remembered position
// (measured in screen widths and heights) raises OnDrag with the pointer
// position and remembers it. The screen size is read once, when the
// controller is made.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"

namespace Core {

class TouchController : public IUpdate {
public:
    TouchController();
    ~TouchController() override;
    TouchController(const TouchController&) = delete;
    TouchController& operator=(const TouchController&) = delete;

    Engine::Event<glm::vec2> OnPressDown;
    Engine::Event<glm::vec3> OnDrag;
    Engine::Event<glm::vec2> OnPressUp;

    bool IsPointerDown() const { return isPointerDown; }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return true; }

private:
    glm::vec3 previousPosition{0.0f};
    bool isPointerDown = false;
    float screenWidth;
    float screenHeight;
};

}  // namespace Core
