#pragma once
// TextColor: how a notification text is coloured: a plain colour, or a
// four-corner vertex gradient, and the font material.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/color.hpp"

namespace UI {

struct TextColor {
    bool shouldUseGradient = false;
    Engine::Color color = Engine::Color::white();
    Engine::UI::VertexGradient colorGradient;
    Engine::Ref<Engine::Material> material;

    // Colours `text` (its material too, when one is set).
    void ApplyTo(Engine::UI::Text& text) const {
        text.enableVertexGradient = shouldUseGradient;
        if (shouldUseGradient)
            text.colorGradient = colorGradient;
        else
            text.SetColor(color);
        if (material) text.material = material;
    }
};
BOOST_DESCRIBE_STRUCT(TextColor, (), (shouldUseGradient, color, colorGradient, material))

}  // namespace UI
