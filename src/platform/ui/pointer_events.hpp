#pragma once
// The pointer notices a UI component can receive: pointer down, up and
// click over it. The event system that raycasts pointers into the UI tree
// calls them; headless, tests and scripted input call them directly.
#include <glm/vec2.hpp>

namespace Engine::UI {

struct PointerEventData {
    glm::vec2 position{0.0f};
    int pointerId = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
