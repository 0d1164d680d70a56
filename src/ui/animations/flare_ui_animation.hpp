#pragma once
// FlareUiAnimation: a flare that sweeps across its element, each cycle from
// the minimum corner of the two ranges to the maximum corner. Locking it
// completes the running cycle and stops it; unlocking starts it again when
// it was running (or asked to start while locked).
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_loop_animation.hpp"
#include "ui/model/i_lockable.hpp"

namespace UI {

class FlareUiAnimation : public BaseLoopAnimation, public ILockable {
public:
    Engine::Ref<Engine::UI::RectTransform> flareRectTransform;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue minMaxPositionX;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue minMaxPositionY;

    Engine::Event<bool>& OnLockStateChanged() override { return onLockStateChanged; }
    void Lock() override;
    void Unlock() override;
    Engine::UI::RectTransform* FlareRectTransform() const { return flareRectTransform.Get(); }

    void StartAnimation() override;
    void StopAnimation(bool shouldComplete) override;
    void ResetAnimation() override;

    bool IsLocked() const { return isLocked; }

    BOOST_DESCRIBE_CLASS(FlareUiAnimation, (BaseLoopAnimation), (flareRectTransform, minMaxPositionX, minMaxPositionY),
                         (), ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override;

private:
    Engine::Event<bool> onLockStateChanged;
    glm::vec2 startPosition{0.0f};
    bool shouldContinueOnUnlock = false;
    bool isLocked = false;
};

}  // namespace UI
