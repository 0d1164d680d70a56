#pragma once
// PreferredSizeCenterElement: keeps the elements around a centre element
// sharing the rest of the main rect's width. In the update loop while
// enabled (held by update locks unless IsIndependenceUpdate): when the
// centre's width has changed (not approximately equal to the last), the
// main rect's layout is rebuilt at once and each of changeWidthElements
// gets (main width - centre width) / their count, keeping its height.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

class PreferredSizeCenterElement : public Engine::Behaviour, public Core::IUpdate {
public:
    Engine::Ref<Engine::UI::RectTransform> mainRect;
    Engine::Ref<Engine::UI::RectTransform> centerRect;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> changeWidthElements;
    bool isIndependenceUpdate = false;

    void UpdateWidths();

    void OnEnable() override;
    void OnDisable() override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return isIndependenceUpdate; }

    BOOST_DESCRIBE_CLASS(PreferredSizeCenterElement, (),
                         (mainRect, centerRect, changeWidthElements, isIndependenceUpdate), (), (oldWidth))

private:
    float oldWidth = 0.0f;
};

}  // namespace UI
