#pragma once
// CustomRectSizeAnimation: a rect size animation whose height pair is set at
// run time (SetHeightSize), used by panels that fit their height to their
// content. A new pair takes effect with the next show or hide.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/model/rect_delta_size.hpp"

namespace UI {

class CustomRectSizeAnimation : public BaseAnimation {
public:
    bool isNeedChangeWidth = false;
    RectDeltaSize widthSize;
    bool isNeedChangeHeight = false;
    RectDeltaSize heightSize;

    bool CanShow() const override { return BaseAnimation::CanShow() && rectTransform.Get() != nullptr; }
    bool CanHide() const override { return BaseAnimation::CanHide() && rectTransform.Get() != nullptr; }
    void Awake() override;
    void RecalculateValues() override {}
    void SetInBegin() override;
    void SetHeightSize(float beginSize, float endSize) { currentHeightSize = RectDeltaSize(beginSize, endSize); }
    const RectDeltaSize& CurrentHeightSize() const { return currentHeightSize; }

    BOOST_DESCRIBE_CLASS(CustomRectSizeAnimation, (BaseAnimation),
                         (isNeedChangeWidth, widthSize, isNeedChangeHeight, heightSize), (), ())

protected:
    void SetShowImmediately() override;
    Engine::TweenPtr CreateShowTween() override;
    void SetHideImmediately() override;
    Engine::TweenPtr CreateHideTween() override;

private:
    glm::vec2 BeginSize() const;
    glm::vec2 EndSize() const;

    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    RectDeltaSize currentHeightSize;
};

}  // namespace UI
