#pragma once
// UiNicknameView: a bot's nickname in its unit's UI stack. It always counts
// as shown and never raises OnShow; Hide (the stack's removal) plays the
// hide animation (forced), then raises OnHidden and calls back (at once
// without an animation).
#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class UiNicknameView : public Units::UnitUiElement {
public:
    Engine::Ref<UI::BaseAnimation> showHideAnimation;
    int priorityInUnitUi = 0;
    float topYOffset = 0;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::Text> nicknameText;

    void SetNickname(const std::string& text);

    Engine::UI::RectTransform* RectTransform() const override;
    float TopYOffset() const override { return topYOffset; }
    float BottomYOffset() const override { return 0; }
    int Priority() const override { return priorityInUnitUi; }
    bool IsShown() const override { return true; }
    void Hide(bool isImmediate, std::function<void()> callback) override;
    void Dispose() override {}

    BOOST_DESCRIBE_CLASS(UiNicknameView, (),
                         (showHideAnimation, priorityInUnitUi, topYOffset, rectTransform, nicknameText), (), ())
};

}  // namespace Behaviour
