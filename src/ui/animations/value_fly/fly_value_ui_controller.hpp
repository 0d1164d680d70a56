#pragma once
// FlyValueUiController: shows a reward being collected. The reward splits
// into items (value_item.hpp) that pop up at the source, scatter, wait and
// fly to the target, while the caller hears of every item with its share.
//
// StartValueAnimation(start, end, reward, callbacks, info, item, isUi,
// disableInput, canSpeedUpOnTouch, relativeTransform) runs as a routine of
// the controller and returns at once:
// - the settings are `info` when given, else the controller's own; the
//   template `item` when given, else animationCoinTemplate;
// - world-space mode (isUi false): both points are taken into the local
//   frame of renderCamera (position and rotation), whose depth becomes
//   cameraDepth;
// - n = min(reward, animationsCoinsCount) items; for n < 1 animationEnded
//   runs at once. Each item carries reward / n (whole numbers), the last
//   one the rest: 10 over 3 gives 3, 3 and 4;
// - with disableInput the controller holds the touch gate
//   (Core::TouchManager) until the end;
// - item by item: made under the controller, initialised at the source in
//   the local frame (relativeTransform, else the controller), with the
//   speed-up multiplier (the controller's own coinsFlySpeedMultiply when
//   canSpeedUpOnTouch, else 1); onInitialized(share, item); its flight
//   starts after delayForStartFly seconds of real time; the next item
//   follows after delayBetweenCoins (at once when it is 0). A press of the
//   primary pointer while items are being made (canSpeedUpOnTouch) starts
//   every waiting item at once, and every later item starts at once, sped
//   up;
// - each landing runs onEndFly(share); after the landing of the last-made
//   item and delayAfterAnimation seconds of real time, the gate is given
//   back and animationEnded runs.
//
// Destroying the controller stops its routines and its pending calls (no
// callback runs any more) and gives the touch gate back when it holds it.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"
#include "ui/animations/value_fly/value_item.hpp"
#include "ui/model/fly_animation_info.hpp"

namespace UI {

class FlyValueUiController : public Engine::Behaviour {
public:
    Engine::Ref<ValueItem> animationCoinTemplate;
    FlyAnimationInfo flyAnimationInfo;
    Engine::Ref<Engine::Camera> renderCamera;

    void StartValueAnimation(const glm::vec3& startCoinPosition, const glm::vec3& endCoinPosition, int reward,
                             CoinAnimationCallbacks coinAnimationCallbacks,
                             const FlyAnimationInfo* newFlyAnimationInfo = nullptr,
                             const ValueItem* newValueItem = nullptr, bool isUiAnimaion = true,
                             bool isNeedDisableInput = false, bool canSpeedUpOnTouch = false,
                             Engine::Transform* relativeTransform = nullptr);

    // True while the controller holds the touch gate.
    bool HoldsInput() const { return inputTaken; }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(FlyValueUiController, (), (animationCoinTemplate, flyAnimationInfo, renderCamera), (), ())

private:
    struct Run;

    Engine::Task<> AnimationRoutine(std::shared_ptr<Run> run);
    void StartItemFly(const std::shared_ptr<Run>& run, std::size_t index);
    void EndRun(const std::shared_ptr<Run>& run);

    // The identity of the pending flight-start calls.
    int beforeStartFlyDelayAnimationInfo = 0;
    bool inputTaken = false;
};

}  // namespace UI
