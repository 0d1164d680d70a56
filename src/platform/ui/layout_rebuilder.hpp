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
namespace Engine {
class Behaviour;
}

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RebuildAll();

    // Layout controllers enter while active and enabled.
    static void Register(Behaviour* controller);
    static void Unregister(Behaviour* controller);
};

}  // namespace Engine::UI
