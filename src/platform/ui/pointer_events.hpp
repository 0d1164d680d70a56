#pragma once
// The pointer notices a UI component can receive, and the pointer's data
// that comes with them. The event system (event_system.hpp) sends them to
// the handlers under the primary pointer; tests and code may call them
// directly.
//
//   IPointerDownHandler, IPointerUpHandler: the pointer went down over the
//     object, and the pointer that went down over it went up (anywhere);
//   IPointerClickHandler: down and up over the same object;
//   IInitializePotentialDragHandler: the pointer went down over an object
//     that may be dragged (it may switch off the drag threshold);
//   IBeginDragHandler, IDragHandler, IEndDragHandler: the pointer moved
//     beyond the drag threshold while down, each move after that (with its
//     delta), and its release.
#include <glm/vec2.hpp>

#include "platform/object/object.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

struct PointerEventData {
    // Screen pixels, origin at the lower left.
    glm::vec2 position{0.0f};
    // The move since the last notice of this press.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    int pointerId = 0;
    // The topmost object under the pointer when the notice was made.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press (its down or click handler), and the
    // one that takes the drag; empty when none.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Whether an up over the pressed object still counts as a click: a drag
    // of another object, or the event system switched off, ends it.
    bool eligibleForClick = false;
    bool useDragThreshold = true;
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

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
