/*
 * Folds the answers of an object's layout elements into one size. Each query passes a getter for
 * its axis to a shared walk over the components, where the highest priority with a usable answer
 * wins. Nothing is kept between calls, so a result follows the components as they stand.
 */
#include "platform/ui/layout_utility.hpp"

#include <algorithm>
#include <climits>

#include "platform/object/game_object.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {
namespace {

template <class Get>
float LayoutProperty(const RectTransform& rect, Get get) {
    const GameObject* go = rect.gameObject();
    if (go == nullptr) return 0;
    float value = 0;
    int priority = INT_MIN;
    for (const auto& component : go->Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr) continue;
        if (!IsActiveAndEnabled(*component)) continue;
        const int p = element->layoutPriority();
        if (p < priority) continue;
        const float v = get(*element);
        // Skipped before the priority is raised, so an element without an opinion hides no other:
        // if priority 1 answers -1 and priority 0 answers 30, the result is 30.
        if (!(v >= 0)) continue;  // no opinion (negative or NaN)
        if (p > priority) {
            value = v;
            // A higher priority replaces the value even when its own is smaller; size decides only
            // between equal priorities.
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // The two sizes may come from different elements: min 50 and preferred 30 give 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace Engine::UI
