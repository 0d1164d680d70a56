#pragma once
// LayoutRebuilder: runs the layout of rect trees (layout_element.hpp).
//
// Rebuilding a rect lays out its subtree in four passes: every layout
// element calculates its horizontal input (children before parents), every
// layout controller sets the horizontal extents (parents before children;
// on one object the self controllers first), then the same two vertically.
// A pass goes down only through rects that carry layout elements or
// controllers, as the engine's does.
//
// The canvas update (canvas.hpp) calls RebuildAll once a frame: every
// active and enabled layout controller (layout groups, content size
// fitters) belongs to a layout root, the topmost rect of the unbroken chain
// of parents that carry an enabled layout group; each root is rebuilt when
// what its layout reads changed since its last rebuild (the sizes its
// elements ask for, the rects' sizes, the children's sizes and order, the
// controllers' settings), shallower roots first. So a layout settles within
// the frame of a change, and positions that game code or a tween gives a
// laid-out child stay until the layout's input changes, as with the
// engine's dirty marking. ForceRebuildLayoutImmediate rebuilds one rect's
// subtree at once, whatever changed.
//
// What a layout reads is looked at only where something may have changed
// it. A rect is marked when its size, anchors, pivot or local scale
// change, when its object's children, components or activity change (or a
// behaviour on it goes on or off), and with everything below it when it
// moves to another parent or its canvas's pixel density changes; the roots
// above a marked rect (and, for the latter, below it) are looked at in the
// next rebuild. The settings that are plain fields (a text's sizing flags,
// an image's sprite, a group's padding and spacing, a fitter's modes) are
// compared with their values at the root's last look, a short list per
// root; a root that reaches a layout element or controller of another
// class, whose settings are unknown, is looked at in every rebuild. A frame
// with no mark and no such difference does no layout work. A root that is
// looked at is rebuilt only when what its layout reads differs from its
// last rebuild, as above. The passes take each rect's layout components
// and child rects from lists the rect keeps, made again when its object's
// components or children change, so they sort nothing by a cast.
#include <cstdint>

namespace Engine {
class Behaviour;
enum class TransformChange : std::uint8_t;
}  // namespace Engine

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RebuildAll();

    // Layout controllers enter while active and enabled.
    static void Register(Behaviour* controller);
    static void Unregister(Behaviour* controller);

    // How many times the frames' rebuilds have looked at a root and
    // rebuilt one (RebuildAll; ForceRebuildLayoutImmediate counts neither).
    struct Counts {
        std::uint64_t looks = 0;
        std::uint64_t rebuilds = 0;
    };
    static Counts FrameCounts();

    // Engine use (rect transforms, canvases): a change at a rect that the
    // layouts over it read; with `below`, also the layouts under it.
    static void MarkLayoutForRebuild(RectTransform& rect, bool below = false);
    static void RectChanged(RectTransform& rect, TransformChange change);
    static void RectDestroyed(RectTransform& rect);
};

}  // namespace Engine::UI
