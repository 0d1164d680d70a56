#pragma once
// Private to platform/ui: what the layout passes (layout_rebuilder.cpp) keep
// of a rect's object, so that a pass sorts no component and no child by a
// cast. A rect transform holds it once a pass has visited it; its parts are
// made again after a component of the object is added or removed, its
// children after the object's children change.
#include <cstdint>
#include <vector>

namespace Engine {
class Behaviour;
class Component;
}  // namespace Engine

namespace Engine::UI {
class ContentSizeFitter;
class HorizontalOrVerticalLayoutGroup;
class ILayoutController;
class ILayoutElement;
class LayoutGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Engine::detail {

// The kinds of layout component whose plain-field settings a root compares
// (layout_rebuilder.cpp); Other is any other element or controller class,
// whose settings are unknown.
enum class LayoutWatchKind : std::uint8_t { None, Text, Image, Fitter, LinearGroup, Other };

struct RectLayoutCache {
    // A component of the object that is a layout element or controller (or
    // both), in the object's component order.
    struct Part {
        Component* component = nullptr;
        const Behaviour* behaviour = nullptr;  // its isActiveAndEnabled counts; null: always on
        UI::ILayoutElement* element = nullptr;
        UI::ILayoutController* controller = nullptr;
        const UI::ContentSizeFitter* fitter = nullptr;
        const UI::LayoutGroup* group = nullptr;  // also an ILayoutGroup, enabled or not
        const UI::HorizontalOrVerticalLayoutGroup* linear = nullptr;
        bool selfController = false;
        bool isGroup = false;  // an ILayoutGroup
        LayoutWatchKind kind = LayoutWatchKind::None;
    };

    std::vector<Part> parts;
    std::vector<UI::RectTransform*> children;  // the child objects with a rect transform, in sibling order
    bool partsKnown = false;
    bool childrenKnown = false;
};

}  // namespace Engine::detail
