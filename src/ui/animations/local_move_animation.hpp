#pragma once
// LocalMoveAnimation: the anchored position of its own rectangle. With
// isEndOffset false the element slides in from its placed position plus
// the offset to where it was placed; with isEndOffset true it slides from
// where it was placed to that position plus the offset.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

class LocalMoveAnimation : public BaseAnimation {
public:
    glm::vec2 offset{0.0f};
    bool isEndOffset = false;

    bool CanShow() const override { return BaseAnimation::CanShow() && rectTransform.Get() != nullptr; }
    bool CanHide() const override { return BaseAnimation::CanHide() && rectTransform.Get() != nullptr; }
    void Awake() override;
    void RecalculateValues() override;
    void SetInBegin() override;
    // Recomputes both positions from the stored start with a new offset.
    void RewriteOffset(const glm::vec2& newOffset);
    const glm::vec2& EndPosition() const { return endPosition; }
    const glm::vec2& BeginPosition() const { return beginPosition; }

    BOOST_DESCRIBE_CLASS(LocalMoveAnimation, (BaseAnimation), (offset, isEndOffset), (), ())

protected:
    void SetShowImmediately() override;
    Engine::TweenPtr CreateShowTween() override;
    void SetHideImmediately() override;
    Engine::TweenPtr CreateHideTween() override;

private:
    void ComputePositions();

    glm::vec2 currentOffset{0.0f};
    glm::vec2 beginPosition{0.0f};
    glm::vec2 startAnchoredPosition{0.0f};
    glm::vec2 endPosition{0.0f};
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

}  // namespace UI
