#pragma once
// The device screen: its size in pixels and its safe area. Headless it is a
// portrait phone of 1080 x 1920 without notches until the front end, a
// runner flag or a test sets them.
//
// The safe area is the part of the screen not covered by notches and
// rounded corners, in pixels with the origin at the lower left. It is the
// whole screen until it is set; a new resolution makes it the whole screen
// again (a device that turns reports both anew). An area that reaches
// outside the screen is clamped to it, with one warning; one of no width
// or height is kept as set (a device may report that).
#include "platform/ui/rect.hpp"

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 pixel are taken as 1.
    static void SetResolution(int width, int height);

    static UI::Rect safeArea();
    static void SetSafeArea(const UI::Rect& area);
};

}  // namespace Engine
