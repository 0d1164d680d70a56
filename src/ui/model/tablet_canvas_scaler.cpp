/*
 * Decides from the screen's proportions whether the tablet reference resolution applies, and keeps
 * the answer in one flag shared by all instances.
 */
#include "ui/model/tablet_canvas_scaler.hpp"

#include "platform/device/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/util/static_reset.hpp"

namespace UI {
namespace {

// The function-local statics register the reset once, on the first call from either IsTablet or
// Initialize.
bool& Tablet() {
    static bool isTablet = false;
    static const bool registered = Engine::StaticReset::Register([] { isTablet = false; });
    (void)registered;
    return isTablet;
}

}  // namespace

TabletCanvasScaler::TabletCanvasScaler(Engine::UI::CanvasScaler* canvasScaler) : canvasScaler(canvasScaler) {}

bool TabletCanvasScaler::IsTablet() { return Tablet(); }

void TabletCanvasScaler::Initialize() {
    // The casts keep the fraction: a 1536 x 2048 screen gives 1.333, below the threshold.
    const float ratio = static_cast<float>(Engine::Screen::height()) / static_cast<float>(Engine::Screen::width());
    const float threshold = NORMAL_RESOLUTION - ACCURACY;
    if (ratio < threshold) {
        if (Engine::UI::CanvasScaler* scaler = canvasScaler.Get()) scaler->referenceResolution = tabletResolution;
        Tablet() = true;
    }
    Engine::UI::Canvas::ForceUpdateCanvases();
}

}  // namespace UI
