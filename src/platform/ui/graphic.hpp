#pragma once
// Graphic: the base of every drawn UI element (images, texts): a colour
// (white by default; its alpha is the element's opacity; content field
// "m_Color"), the material it is drawn with (none: the default one) and
// whether pointer raycasts hit it. The enabled flag of the behaviour
// switches the drawing on and off. Headless nothing is drawn; the state is
// what tests and the game read.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/util/color.hpp"

namespace Engine::UI {

class RectTransform;

class Graphic : public Behaviour {
public:
    bool raycastTarget = true;
    Ref<Material> material;

    const Color& color() const { return m_Color; }
    void SetColor(const Color& c) { m_Color = c; }
    float alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }
    // The element's rect transform, or null on an object without one.
    RectTransform* rectTransform() const;

    BOOST_DESCRIBE_CLASS(Graphic, (), (raycastTarget, material), (), (m_Color))

protected:
    Graphic() = default;

private:
    Color m_Color = Color::white();
};

}  // namespace Engine::UI
