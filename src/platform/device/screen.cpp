/*
 * Keeps the screen size and the safe area in one shared state. SetResolution also resets the safe
 * area, and SetSafeArea clamps against the stored size, so a caller that sets both must set the
 * resolution first.
 */
#include "platform/device/screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.hpp"
#include "platform/util/format.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    UI::Rect safeArea{0, 0, kDefaultWidth, kDefaultHeight};
};

ScreenState& State() {
    static ScreenState state;
    static const bool registered = StaticReset::Register([] { state = ScreenState{}; });
    (void)registered;
    return state;
}

float Clamp(float value, float high) {
    // std::clamp would hand a NaN back unchanged. An infinite edge also becomes 0, not the far
    // side of the screen.
    if (!std::isfinite(value)) return 0;
    return std::clamp(value, 0.0f, high);
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    s.width = width < 1 ? 1 : width;
    s.height = height < 1 ? 1 : height;
    // Uses the corrected sizes, so a request for 0 x 0 gives a safe area of 1 x 1.
    s.safeArea = UI::Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

UI::Rect Screen::safeArea() { return State().safeArea; }

void Screen::SetSafeArea(const UI::Rect& area) {
    ScreenState& s = State();
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
    const float xMin = Clamp(area.x, w);
    const float yMin = Clamp(area.y, h);
    // Edges are clamped, not sizes: on 1080 x 1920 the area (-10, 50, 1100 x 1900) becomes (0, 50,
    // 1080 x 1870). Taking at least xMin turns a negative width into 0.
    const float xMax = std::max(xMin, Clamp(area.x + area.width, w));
    const float yMax = std::max(yMin, Clamp(area.y + area.height, h));
    const UI::Rect clamped{xMin, yMin, xMax - xMin, yMax - yMin};
    if (!(clamped == area))
        Log::Warning(
            Format("Screen: the safe area ({0}, {1}, {2} x {3}) reaches outside the {4} x {5} screen; "
                   "clamped to ({6}, {7}, {8} x {9})",
                   area.x, area.y, area.width, area.height, s.width, s.height, clamped.x, clamped.y, clamped.width,
                   clamped.height));
    s.safeArea = clamped;
}

}  // namespace Engine
