#pragma once
// FadeAnimation: the alpha of several graphics and canvas groups
// (graphicsInfo), each between its own begin (hidden) and end (shown) alpha,
// switching the members on before a show and off after a hide when asked.
// An animation authored with the legacy list (graphics), or with nothing,
// builds graphicsInfo from it (or from the graphic on its object) with its
// own beginAlpha and endAlpha when it is created.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/model/fade_graphic_info.hpp"

namespace UI {

class FadeAnimation : public BaseAnimation {
public:
    float beginAlpha = 0;
    float endAlpha = 1;
    bool isNeedEnableComponent = true;
    bool isNeedDisableComponent = true;
    std::vector<Engine::Ref<Engine::UI::Graphic>> graphics;
    std::vector<FadeGraphicInfo> graphicsInfo;

    bool CanShow() const override { return BaseAnimation::CanShow() && !graphicsInfo.empty(); }
    bool CanHide() const override { return BaseAnimation::CanHide() && !graphicsInfo.empty(); }
    void Awake() override;
    void RecalculateValues() override {}
    void SetInBegin() override;
    // The legacy list, first filled with the graphic on the object when empty.
    std::vector<Engine::Ref<Engine::UI::Graphic>>& Graphics();

    BOOST_DESCRIBE_CLASS(FadeAnimation, (BaseAnimation),
                         (beginAlpha, endAlpha, isNeedEnableComponent, isNeedDisableComponent, graphics, graphicsInfo),
                         (), ())

protected:
    void SetShowImmediately() override;
    Engine::TweenPtr CreateShowTween() override;
    void SetHideImmediately() override;
    Engine::TweenPtr CreateHideTween() override;

private:
    Engine::TweenPtr CreateFade(bool show);
};

}  // namespace UI
