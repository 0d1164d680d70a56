#pragma once
// Graphic: the base of every drawn UI element (images, texts): a colour
// (white by default; its alpha is the element's opacity) and whether
// pointer raycasts hit it. The enabled flag of the behaviour switches the
// drawing on and off. Headless nothing is drawn; the state is what tests
// and the game read.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/util/color.hpp"

namespace Engine::UI {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The element's rect transform, or null on an object without one.
    RectTransform* rectTransform() const;

    BOOST_DESCRIBE_CLASS(Graphic, (), (color, raycastTarget), (), ())

protected:
    Graphic() = default;
};

}  // namespace Engine::UI
