/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Changes go
 * through Set, which clamps, redraws and raises the event, except for the silent clamp in Awake.
 * Pointer input is turned into a share of the drag area's length, flipped for reversed directions,
 * and then handed to SetNormalizedValue.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/util/mathf.hpp"

namespace Engine::UI {
namespace {

RectTransform* ParentRect(const RectTransform* rect) {
    if (rect == nullptr || rect->gameObject() == nullptr || rect->gameObject()->Parent() == nullptr) return nullptr;
    return dynamic_cast<RectTransform*>(rect->gameObject()->Parent()->transform());
}

}  // namespace

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    // Set redraws only if the value itself changed. A new range shifts the share even of an
    // unchanged value, hence the separate redraw.
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    const float low = std::min(m_MinValue, m_MaxValue);
    const float high = std::max(m_MinValue, m_MaxValue);
    // The bounds may be given in reverse, but std::clamp needs them in order. NaN would pass
    // through a clamp, so it becomes the lower bound.
    float value = std::isnan(input) ? low : std::clamp(input, low, high);
    if (m_WholeNumbers) value = std::nearbyint(value);
    return value;
}

void Slider::Set(float input, bool sendCallback) {
    const float value = ClampValue(input);
    if (value == m_Value) return;
    m_Value = value;
    // The visuals are brought up to date first, so handlers of the event see the slider in its new
    // state.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Raise(value);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float value) {
    const float t = std::clamp(value, 0.0f, 1.0f);
    // Works for a reversed range as well: from 10 to 0, a share of 0.25 gives 7.5.
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * t);
}

bool Slider::ReverseValue() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::Awake() {
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float share = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        auto* image = fill->gameObject()->GetComponent<Image>();
        if (image != nullptr && image->type == ImageType::Filled)
            image->SetFillAmount(share);
        else if (ReverseValue())
            anchorMin[axis] = 1 - share;
        else
            anchorMax[axis] = share;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        // Both anchors meet in one point on this axis, so the handle keeps its size and only its
        // place changes.
        anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1 - share : share;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

RectTransform* Slider::DragArea() const {
    if (RectTransform* area = ParentRect(handleRect.Get())) return area;
    return ParentRect(fillRect.Get());
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = DragArea();
    if (area == nullptr) return;
    const int axis = Axis();
    const Rect bounds = area->rect();
    if (bounds.size()[axis] <= 0) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) return;
    local -= bounds.position();
    // Removing the grab offset keeps a held handle from jumping. In an area 200 long, a pointer at
    // 110 that took the handle 10 off its pivot gives 100 / 200 = 0.5.
    const float share = std::clamp((local - offset_)[axis] / bounds.size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(ReverseValue() ? 1 - share : share);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    // The offset is kept for the whole drag. A press on the handle stores where it was taken and
    // leaves the value alone; a press elsewhere moves the value to the pointer at once.
    offset_ = glm::vec2(0.0f);
    RectTransform* handle = handleRect.Get();
    glm::vec2 local;
    if (handle != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, local)) {
        offset_ = local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace Engine::UI
