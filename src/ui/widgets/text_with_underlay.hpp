#pragma once
// TextWithUnderlay: a label with an underlay copy (a shadow) placed offset
// below it. SetText and SetSize apply to both texts. The copy is authored
// in the template (the editor action that makes it in the original has no
// counterpart here).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Text;
}

namespace UI {

class TextWithUnderlay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> normalText;
    Engine::Ref<Engine::UI::Text> underlayText;
    glm::vec3 offset{0.0f};

    void SetText(const std::string& text);
    void SetSize(float size);

    BOOST_DESCRIBE_CLASS(TextWithUnderlay, (), (normalText, underlayText, offset), (), ())
};

}  // namespace UI
