#pragma once
// RectSizeAnimation: the size (size delta) of its own rectangle, between the
// begin and end sizes of the axes it changes; an axis it does not change
// keeps the rectangle's size at the moment of use.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/model/rect_delta_size.hpp"

namespace UI {

class RectSizeAnimation : public BaseAnimation {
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
    // SetInBegin only while the element is not shown and setInBegin.
    void TrySetInBegin();

    // Replace the given target values; the element jumps to its hidden
    // size when it is not shown and setInBegin.
    void RewriteWidthSize(std::optional<float> newBeginSize, std::optional<float> newEndSize);
    // The same for the height; with shouldChangeTweenIfActive a running show
    // is retargeted to the new end size without restarting.
    void RewriteHeightSize(std::optional<float> newBeginSize, std::optional<float> newEndSize,
                           bool shouldChangeTweenIfActive);

    float TargetWidthBeginSize() const;
    float TargetWidthEndSize() const;
    float TargetHeightBeginSize() const;
    float TargetHeightEndSize() const;

    BOOST_DESCRIBE_CLASS(RectSizeAnimation, (BaseAnimation),
                         (isNeedChangeWidth, widthSize, isNeedChangeHeight, heightSize), (), ())

protected:
    void SetShowImmediately() override;
    Engine::TweenPtr CreateShowTween() override;
    void SetHideImmediately() override;
    Engine::TweenPtr CreateHideTween() override;

private:
    glm::vec2 BeginSize() const { return {TargetWidthBeginSize(), TargetHeightBeginSize()}; }
    glm::vec2 EndSize() const { return {TargetWidthEndSize(), TargetHeightEndSize()}; }
    float CurrentWidth() const;
    float CurrentHeight() const;

    RectDeltaSize targetWidthSize;
    RectDeltaSize targetHeightSize;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

}  // namespace UI
