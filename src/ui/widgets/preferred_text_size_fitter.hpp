#pragma once
// PreferredTextSizeFitter: sizes a label (and the frame around it) to its
// text. FixSize: the width is the text's preferred width clamped into
// minMaxTextWidth when shouldControlWidth (applied at once, so that the
// height is measured at it), else the current width. With
// shouldControlHeight the preferred height h at that width gives the
// minimum below it, the maximum above maximum + HEIGHT_ERROR, else h (up
// to HEIGHT_ERROR over the maximum passes); else the current height stays.
// The frame, when set, gets the size plus twice the border offsets.
#include <boost/describe/class.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace UI {

class PreferredTextSizeFitter : public Engine::Behaviour {
public:
    using MinMaxValue = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;
    static constexpr float HEIGHT_ERROR = 3.0f;

    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::RectTransform> mainRectTransform;
    float textXBorderOffset = 0.0f;
    float textYBorderOffset = 0.0f;
    bool shouldControlWidth = true;
    MinMaxValue minMaxTextWidth;
    bool shouldControlHeight = true;
    MinMaxValue minMaxTextHeight;

    void FixSize();

    BOOST_DESCRIBE_CLASS(PreferredTextSizeFitter, (),
                         (text, mainRectTransform, textXBorderOffset, textYBorderOffset, shouldControlWidth,
                          minMaxTextWidth, shouldControlHeight, minMaxTextHeight),
                         (), ())
};

}  // namespace UI
