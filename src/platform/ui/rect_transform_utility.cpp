/*
 * Maps a screen point onto the root canvas's plane by its fraction of the screen, then into a
 * rect's own space by the inverse transform. The containment test builds on both steps, so it
 * compares in local space and follows the rect's rotation and scale.
 */
#include "platform/ui/rect_transform_utility.hpp"

#include <array>

#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

glm::vec3 RectTransformUtility::ScreenPointToWorldPoint(const Canvas& rootCanvas, glm::vec2 screenPoint) {
    const auto* rect = dynamic_cast<const RectTransform*>(rootCanvas.transform());
    if (rect == nullptr) return glm::vec3(screenPoint, 0.0f);
    const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
    const glm::vec3 lowerLeft = corners[0];
    const glm::vec3 upperRight = corners[2];
    // On a screen 800 wide with canvas corners at x 0 and 400, a point at 200 gives 0.25 and lands
    // at 100. Points off the screen are not clamped and land beyond the corners.
    const glm::vec2 t(screenPoint.x / static_cast<float>(Screen::width()),
                      screenPoint.y / static_cast<float>(Screen::height()));
    return glm::vec3(lowerLeft.x + t.x * (upperRight.x - lowerLeft.x), lowerLeft.y + t.y * (upperRight.y - lowerLeft.y),
                     lowerLeft.z);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              glm::vec2& localPoint) {
    const GameObject* go = rect.gameObject();
    const Canvas* canvas = go != nullptr ? go->GetComponentInParent<Canvas>(true) : nullptr;
    if (canvas == nullptr) return false;
    const Canvas* root = canvas->rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceOverlay) return false;
    localPoint = glm::vec2(rect.InverseTransformPoint(ScreenPointToWorldPoint(*root, screenPoint)));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    // The point is written only on success, so the order of the two tests matters. Edges count as
    // inside.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace Engine::UI
