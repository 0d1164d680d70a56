#pragma once
// Canvas: the root of a UI tree (its draw order among canvases), and
// CanvasGroup: an opacity and input switches applied to everything below it.
//
// A canvas is a root when no object above it carries an enabled canvas.
// A root canvas in screen-space overlay mode (the default) covers the
// screen: each canvas update lays its rect out at the screen's size divided
// by its scale factor, centred on the screen, with its scale set to the
// scale factor, so its world corners are the screen's pixels ((0, 0) at
// the lower left) and its children are laid out in canvas units. A canvas
// scaler on the root's object chooses the scale factor (canvas_scaler.hpp);
// without one it stays as set (1 by default). A world-space canvas keeps
// its authored rect and transform. A nested canvas has its parent tree's
// scale factor and is laid out as an ordinary rect. worldCamera is the
// camera a world-space canvas is seen and pointed at through (none: the
// main camera).
//
// The canvas update runs once a frame after the LateUpdate callbacks (a
// LateUpdate hook of the frame driver, Install), and at once on
// ForceUpdateCanvases: every enabled root canvas of the loaded scenes takes
// its scaler's factor and, in overlay mode, its screen rect; then every
// layout controller is rebuilt (layout_rebuilder.hpp).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/camera.hpp"

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, WorldSpace)

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<Camera> worldCamera;

    ~Canvas() override;

    bool isRootCanvas() const;
    // The root of this canvas's tree (itself when it is a root).
    Canvas* rootCanvas() const;
    // The root's scale factor; setting it sets this canvas's own (which a
    // root uses).
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    // Canvas units per sprite unit: the root's scaler's reference pixels per
    // unit, 100 without one.
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value);

    void OnEnable() override;
    void OnDisable() override;

    // Runs the canvas update now.
    static void ForceUpdateCanvases();
    // Hooks the canvas update into the frame (Platform::Initialize calls it).
    static void Install();

    BOOST_DESCRIBE_CLASS(Canvas, (), (renderMode, sortingOrder, overrideSorting, worldCamera), (), ())

private:
    void FitToScreen();

    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (), (alpha, interactable, blocksRaycasts, ignoreParentGroups), (), ())
};

}  // namespace Engine::UI
