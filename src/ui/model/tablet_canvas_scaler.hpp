#pragma once
// TabletCanvasScaler: switches a canvas scaler to a taller reference
// resolution on screens that are wide for a portrait game (tablets), so
// that layouts authored for phones keep their proportions.
//
// Initialize compares the screen's height divided by its width, in single
// precision, with NORMAL_RESOLUTION - ACCURACY (1.4777778 as a float): a
// ratio strictly below it gives the scaler the reference resolution
// tabletResolution (1440 x 1660) and sets IsTablet; in every case the
// canvases are then updated at once (Canvas::ForceUpdateCanvases). A phone
// of 16:9 or taller keeps its authored reference. IsTablet stays true for
// the rest of the run once set (a platform reset clears it). A scaler that
// is gone by then is left alone.
#include <glm/vec2.hpp>

#include "platform/object/object.hpp"

namespace Engine::UI {
class CanvasScaler;
}

namespace UI {

class TabletCanvasScaler {
public:
    static constexpr float NORMAL_RESOLUTION = 1.7777778f;
    static constexpr float ACCURACY = 0.3f;

    glm::vec2 tabletResolution{1440.0f, 1660.0f};

    explicit TabletCanvasScaler(Engine::UI::CanvasScaler* canvasScaler);

    void Initialize();

    static bool IsTablet();

private:
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;
};

}  // namespace UI
