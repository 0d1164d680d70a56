#pragma once
// Colour operations of the common library. They work on the engine's colour
// (float channels r, g, b and a) and on UI graphics (a colour property read
// with color() and written with SetColor), so they are templates over those.
#include "platform/util/mathf.hpp"

namespace FyrnCommon::Extensions {

class ColorExtensions {
public:
    // Red, green and blue each approximately equal, and alpha too when
    // shouldUseAlpha.
    template <class Color>
    static bool Equals(const Color& c1, const Color& c2, bool shouldUseAlpha = true) {
        using Engine::Mathf::Approximately;
        return Approximately(c1.r, c2.r) && Approximately(c1.g, c2.g) && Approximately(c1.b, c2.b) &&
               (!shouldUseAlpha || Approximately(c1.a, c2.a));
    }
};

class GraphicExtensions {
public:
    // Sets the alpha of a graphic's colour, keeping red, green and blue.
    template <class Graphic>
    static void SetAlpha(Graphic& graphic, float alpha) {
        auto color = graphic.color();
        color.a = alpha;
        graphic.SetColor(color);
    }
};

}  // namespace FyrnCommon::Extensions
