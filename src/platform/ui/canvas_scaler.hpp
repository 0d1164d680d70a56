#pragma once
// CanvasScaler: chooses the scale factor of the root canvas on its object
// at every canvas update (canvas.hpp), so that the canvas's rect, its
// world corners and the pointer raycasts follow it. On a nested canvas it
// does nothing.
//
//   ConstantPixelSize: the factor is scaleFactor;
//   ScaleWithScreenSize: the factor fits referenceResolution to the screen.
//     MatchWidthOrHeight blends the width ratio (match 0) and the height
//     ratio (match 1) logarithmically: 2 ^ lerp(log2(w / rw), log2(h / rh),
//     match); Expand takes the smaller ratio, Shrink the larger.
//
// The reference resolution may be changed at run time; the next canvas
// update (or Canvas::ForceUpdateCanvases) applies it. A reference size of 0
// or less on an axis counts as the screen's size on it, and match is
// clamped to 0..1. The canvas's reference pixels per unit (what a sprite's
// native size is measured in) is referencePixelsPerUnit.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "platform/object/behaviour.hpp"

namespace Engine::UI {

class Canvas;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
BOOST_DESCRIBE_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
BOOST_DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of the given size in pixels.
    float ScaleFactorFor(glm::vec2 screenSize) const;
    // Sets the factor on the canvas when it is a root (the canvas update
    // calls it).
    void Handle(Canvas& canvas) const;

    BOOST_DESCRIBE_CLASS(CanvasScaler, (),
                         (uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
                          referencePixelsPerUnit),
                         (), ())
};

}  // namespace Engine::UI
