#include "platform/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/device/screen.hpp"
#include "platform/ui/canvas.hpp"

namespace Engine::UI {

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const float referenceWidth = referenceResolution.x > 0 ? referenceResolution.x : screenSize.x;
    const float referenceHeight = referenceResolution.y > 0 ? referenceResolution.y : screenSize.y;
    const float widthRatio = screenSize.x / referenceWidth;
    const float heightRatio = screenSize.y / referenceHeight;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Handle(Canvas& canvas) const {
    if (!canvas.isRootCanvas()) return;
    canvas.SetScaleFactor(ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
    canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

}  // namespace Engine::UI
