/*
 * Turns the screen's pixel safe area into anchor fractions for one rect; both entry points end in
 * the same fit, which reads the screen afresh.
 */
#include "ui/adaptation/safe_area.hpp"

#include "platform/device/screen.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

void SafeArea::Awake() {
    if (!rectTransform) rectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
    Fit();
}

void SafeArea::UpdateArea(bool fitX, bool fitY) {
    isSafeAreaX = fitX;
    isSafeAreaY = fitY;
    Fit();
}

void SafeArea::Fit() {
    // Stored before the rect check, so SafeAreaRect is updated even without a rect.
    safeArea = Engine::Screen::safeArea();
    Engine::UI::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const float left = isSafeAreaX ? safeArea.xMin() * scaleX.minValue : 0;
    const float right = isSafeAreaX ? safeArea.xMax() * scaleX.maxValue : width;
    const float bottom = isSafeAreaY ? safeArea.yMin() * scaleY.minValue : 0;
    const float top = isSafeAreaY ? safeArea.yMax() * scaleY.maxValue : height;
    // With width 1000, area edges 50 and 950 and factors of 1, the x anchors are 0.05 and 0.95.
    rect->SetAnchorMin({left / width, bottom / height});
    rect->SetAnchorMax({right / width, top / height});
}

}  // namespace UI
