#pragma once
// RectTransformUtility: screen points and UI rects. A screen point (pixels,
// origin at the lower left) maps onto a root overlay canvas by its world
// corners, which the canvas update lays over the screen (canvas.hpp); a
// canvas not yet updated maps the screen onto its own rect the same way.
// World-space canvases take no screen points headless (there is no camera
// projection), so rects under them never contain one.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine::UI {

class Canvas;
class RectTransform;

class RectTransformUtility {
public:
    // The world point of the root canvas's plane under the screen point.
    static glm::vec3 ScreenPointToWorldPoint(const Canvas& rootCanvas, glm::vec2 screenPoint);
    // The point in the rect's own space (its pivot at the origin) under the
    // screen point; false when the rect lies under no overlay canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
};

}  // namespace Engine::UI
