#pragma once
// ContentSizeFitter: sizes its own rect, on each axis it fits, to the min
// or preferred size of the layout elements on its object (a text, an
// image, a layout group; layout_utility.hpp), keeping its anchors. It is a
// layout controller of the canvas update while active and enabled
// (layout_rebuilder.hpp), and sets its rect before any layout group of its
// object lays out the children.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/ui/layout_element.hpp"

namespace Engine::UI {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ~ContentSizeFitter() override;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (), (horizontalFit, verticalFit), (), ())

private:
    void HandleSelfFittingAlongAxis(int axis);
};

}  // namespace Engine::UI
