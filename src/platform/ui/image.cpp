/*
 * Measures the sprite in canvas units; nothing is cached, so each preferred size query measures
 * again.
 */
#include "platform/ui/image.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

glm::vec2 Image::NativeSize() const {
    const Sprite* s = sprite.Get();
    if (s == nullptr) return glm::vec2(0.0f);
    const Canvas* canvas = gameObject() != nullptr ? GetComponentInParent<Canvas>(true) : nullptr;
    const float reference = canvas != nullptr ? canvas->referencePixelsPerUnit() : 100.0f;
    const float spritePixelsPerUnit = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
    // A 200 by 50 sprite at 50 pixels per unit under a reference of 100 measures 400 by 100.
    return glm::vec2(s->width, s->height) * (reference / spritePixelsPerUnit);
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (sprite.Get() == nullptr || rect == nullptr) return;
    // Only while both anchors coincide is the size delta the size itself.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(NativeSize());
}

}  // namespace Engine::UI
