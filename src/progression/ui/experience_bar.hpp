#pragma once
// ExperienceBar: the HUD experience bar, an animated element with Show and
// Hide (UiAnimatedElement).
#include <boost/describe/class.hpp>

#include "ui/widgets/ui_animated_element.hpp"

namespace Progression {

class ExperienceBar : public UI::UiAnimatedElement {
public:
    BOOST_DESCRIBE_CLASS(ExperienceBar, (UI::UiAnimatedElement), (), (), ())
};

}  // namespace Progression
