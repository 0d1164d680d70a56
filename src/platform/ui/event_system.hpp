#pragma once
// EventSystem: the UI's input system. It raycasts the primary pointer
// (platform/input/input.hpp) into the UI and sends the pointer's notices
// (pointer_events.hpp) to the handlers under it. Its enabled flag says
// whether touch input reaches the UI (the game's touch gate switches it).
//
// RaycastAll finds the graphics under a screen point: every graphic of the
// loaded scenes that is active and enabled, is a raycast target, lies under
// an enabled canvas (every canvas above it enabled) whose root is a
// screen-space overlay, is not under an enabled canvas group that blocks no
// raycasts (a group that ignores its parent groups ends the search
// upwards), and whose rect contains the point. A root canvas covers the
// screen (rect_transform_utility.hpp): the canvas update lays it out over
// the screen's pixels at its scale factor, and one not yet updated maps the
// screen onto its own rect. Hits come topmost first: by the sorting order
// of the graphic's canvas (the nearest canvas that is a root or overrides
// sorting), higher first, then by hierarchy order, later (drawn on top)
// first.
//
// Dispatch, once a frame in the system's Update, by the current system
// (the first enabled one; others stay idle). A handler of a notice is the
// first object from the topmost hit up through its parents that has an
// active and enabled component taking that notice; every such component of
// that object gets it, in component order.
//   - Down: the pointer's down handler gets OnPointerDown and is the press
//     (without one, the click handler is); the drag handler is remembered
//     and gets OnInitializePotentialDrag.
//   - Move while down: once the pointer is pixelDragThreshold pixels or more
//     from where it went down (at once when a handler switched the
//     threshold off), the drag handler gets OnBeginDrag; from then every
//     move gives OnDrag with its delta. A drag of another object than the
//     press sends the press OnPointerUp and ends its click.
//   - Up: the press gets OnPointerUp; it gets OnPointerClick when it is
//     also the click handler under the pointer now and the click was not
//     ended (nor the system switched off by an up handler); a drag gets
//     OnEndDrag.
// A press and a release in one frame (a tap) give down, up and click in
// that frame. A disabled event system dispatches nothing: a press under way
// when it is switched off loses its click, and when it comes back the
// press goes on (drags, up) or, when the pointer was released meanwhile,
// ends with OnPointerUp alone. Objects destroyed by a handler get nothing
// more; the notices go on for the others.
//
// The hits' pointers are valid until those objects are destroyed; do not
// keep them across frames.
#include <boost/describe/class.hpp>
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
    int pixelDragThreshold = 10;

    ~EventSystem() override;

    // The system that dispatches: the first of the enabled ones, or null.
    static EventSystem* current();

    // Clears `results` and fills it with the hits at eventData.position.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // Whether a press of the pointer is under way.
    bool IsPointerPressed() const { return pressed_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(EventSystem, (), (pixelDragThreshold), (), ())

private:
    GameObject* TopmostHit(glm::vec2 position);
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position);

    PointerEventData pointer_;
    bool pressed_ = false;
    std::vector<RaycastResult> hits_;  // kept for its capacity
};

}  // namespace Engine::UI
