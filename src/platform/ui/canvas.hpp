#pragma once
// Canvas: the root of a UI tree (its draw order among canvases), and
// CanvasGroup: an opacity and input switches applied to everything below it.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Engine::UI {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    BOOST_DESCRIBE_CLASS(Canvas, (), (sortingOrder, overrideSorting), (), ())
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
