#pragma once
// EventSystem: the UI's input system. Its enabled flag says whether touch
// input reaches the UI (the game's touch gate switches it); sending pointer
// events to handlers comes with the window framework.
//
// RaycastAll finds the graphics under a screen point: every graphic of the
// loaded scenes that is active and enabled, is a raycast target, lies under
// an enabled canvas (every canvas above it enabled) and is not under an
// enabled canvas group that blocks no raycasts (a group that ignores its
// parent groups ends the search upwards), and whose rect contains the
// point. Canvases are screen-space overlays: a root canvas's rect covers
// the screen, its lower-left corner at the screen's (0, 0) and its size
// the screen's size in pixels, whatever its own size. Hits come topmost
// first: by the sorting order of the graphic's canvas (the nearest canvas
// that is a root or overrides sorting), higher first, then by hierarchy
// order, later (drawn on top) first.
//
// The hits' pointers are valid until those objects are destroyed; do not
// keep them across frames.
#include <glm/vec2.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/ui/pointer_events.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    // Position in drawing order among the loaded objects (higher on top).
    int depth = 0;
    glm::vec2 screenPosition{0.0f};
};

class EventSystem : public Behaviour {
public:
    // Clears `results` and fills it with the hits at eventData.position.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
};

}  // namespace Engine::UI
