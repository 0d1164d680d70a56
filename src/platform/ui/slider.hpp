#pragma once
// Slider: a value between minValue and maxValue that the player sets by
// pressing and dragging along the slider (selectable.hpp: only while it is
// interactable).
//
// Setting a value clamps it to the bounds (and rounds it to a whole number,
// halves to the even neighbour, with wholeNumbers); a value that differs
// from the current one is stored, shown, and raised through onValueChanged
// (not by SetValueWithoutNotify). Changing the bounds or wholeNumbers sets
// the value again. normalizedValue is the value's share of the bounds (0
// when they are equal).
//
// Shown: fillRect spans its parent from the start edge to the value's
// share (a filled image as fillRect's graphic gets the share as its fill
// amount instead), and handleRect sits at the share, along the direction.
//
// The pointer: the drag area is the parent of handleRect (else of
// fillRect; without either the slider does not follow the pointer). A
// press on the handle keeps the pointer's offset within the handle; a press
// elsewhere moves the value under the pointer at once. Dragging moves it
// with the pointer, from the first move (no drag threshold).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/selectable.hpp"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
BOOST_DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void Awake() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(Slider, (Selectable), (fillRect, handleRect, direction), (),
                         (m_MinValue, m_MaxValue, m_WholeNumbers, m_Value))

private:
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    bool ReverseValue() const;
    int Axis() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* DragArea() const;

    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    glm::vec2 offset_{0.0f};
};

}  // namespace Engine::UI
