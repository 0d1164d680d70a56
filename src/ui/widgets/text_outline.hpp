#pragma once
// TextOutline: an editor tool that derives a label material's outline from
// outlineWidth (half of it, relative to the label's font size) and
// outlineColor. The data is kept with the label; while the game runs
// FixWidth does nothing (there is no editor here).
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color.hpp"

namespace Engine::UI {
class Text;
}

namespace FyrnCommon::UI::Texts {

class TextOutline : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> text;
    float outlineWidth = 0;
    Engine::Color outlineColor = Engine::Color::black();

    void FixWidth() {}

    BOOST_DESCRIBE_CLASS(TextOutline, (), (text, outlineWidth, outlineColor), (), ())
};

}  // namespace FyrnCommon::UI::Texts
