#pragma once
// ScrollRect: a scroll view. Its content rect moves inside the viewport
// (the viewport rect, else the scroll rect's own) as the player drags it,
// horizontally and/or vertically.
//
// Bounds are measured in the viewport's space; a content smaller than the
// viewport counts as the viewport's size (grown about its pivot). The
// movement type decides what happens at the edges: Unrestricted lets the
// content go anywhere; Clamped keeps the viewport inside the content;
// Elastic lets a drag pull the content past an edge with growing
// resistance and springs it back within about `elasticity` seconds of real
// time after the release. With inertia the content glides on after a
// release, its speed decaying by decelerationRate per second, and stops
// below one unit a second.
//
// normalizedPosition is (0, 0) at the content's lower left edge in view and
// (1, 1) at its upper right (horizontalNormalizedPosition,
// verticalNormalizedPosition); setting it moves the content there and stops
// its motion on that axis. onValueChanged carries the normalized position
// whenever the content or the bounds changed in a frame (the component's
// LateUpdate, on real time).
//
// A drag that another object took (a list item that decides between
// dragging itself and scrolling its list) may be passed on: OnBeginDrag,
// OnDrag and OnEndDrag take the pointer data as the item received it, and
// the content follows as if the scroll view had been dragged.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect.hpp"

namespace Engine::UI {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
BOOST_DESCRIBE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    const glm::vec2& velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }
    // The world-space height of the viewport's lower and upper edges (0
    // without a viewport rect), for telling which content lies in view.
    float ViewportWorldBottom() const;
    float ViewportWorldTop() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(ScrollRect, (),
                         (content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate),
                         (), ())

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
        glm::vec2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };

    RectTransform* ViewRect() const;
    void UpdateBounds();
    Bounds ContentBoundsInView() const;
    static void AdjustBounds(const Bounds& view, glm::vec2 pivot, glm::vec2& contentSize, glm::vec2& contentPos);
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    Bounds viewBounds_;
    Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    glm::vec2 prevPosition_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStartLocalCursor_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    bool dragging_ = false;
};

}  // namespace Engine::UI
