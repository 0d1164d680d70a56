#pragma once
// SafeArea: fits a rect to the screen's safe area (the part not covered by
// notches and rounded corners; platform/device/screen.hpp) by its anchors.
//
// When created (taking its own rect when none is set) and on UpdateArea it
// reads the safe area in pixels and sets the rect's anchors to the fitted
// edges over the screen's size. On an axis that is fitted (isSafeAreaX,
// isSafeAreaY) the lower edge is the area's lower edge times the range's
// minimum and the upper edge the area's upper edge times its maximum (the
// factors scale the edges' pixel coordinates, not the insets); an axis not
// fitted spans the whole screen.
#include <boost/describe/class.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect.hpp"

namespace Engine::UI {
class RectTransform;
}

namespace UI {

class SafeArea : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    bool isSafeAreaX = false;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue scaleX{1, 1};
    bool isSafeAreaY = true;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue scaleY{1, 1};

    void Awake() override;
    void UpdateArea(bool isSafeAreaX, bool isSafeAreaY);
    // The safe area read last, in pixels.
    const Engine::UI::Rect& SafeAreaRect() const { return safeArea; }

    BOOST_DESCRIBE_CLASS(SafeArea, (), (rectTransform, isSafeAreaX, scaleX, isSafeAreaY, scaleY), (), ())

private:
    void Fit();

    Engine::UI::Rect safeArea;
};

}  // namespace UI
