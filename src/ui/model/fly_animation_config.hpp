#pragma once
// FlyAnimationConfig: the authored settings of a fly animation
// (FlyAnimationController): how many items fly at most, where each gathers
// near the source and lands near the target, how the curve of its flight
// bends, the waits per item, and the scales with their timings. The record
// is copied into the controller and into every item; the tween records are
// held by value as every TweenAnimationInfo is (they are read, never
// changed, by the flight). startDrawPoint, endDrawPoint and drawStep are
// the editor's preview of the curves: nothing reads them at run time.
#include <boost/describe/class.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

struct FlyAnimationConfig {
    using MinMaxVector3 = FyrnCommon::CustomTypes::MinMaxType::MinMaxVector3;

    int maxFlyElementsCount = 0;
    MinMaxVector3 minMaxBezierOffset;
    MinMaxVector3 startFlyPositionOffsets;
    bool shouldSetStartPositionImmediately = false;
    TweenAnimationInfo moveToStartFlyPositionAnimationInfo;
    MinMaxVector3 endPositionOffsets;
    TweenAnimationInfo moveToEndPositionAnimationInfo;
    float delayBeforeSetStartPosition = 0.0f;
    float delayBeforeFlyToEnd = 0.0f;
    float delayBetweenItemsToSetStartPosition = 0.0f;
    float delayBetweenItemsToEndFly = 0.0f;
    float startScale = 1.0f;
    float beforeFlyToEndScale = 1.0f;
    float endScale = 1.0f;
    TweenAnimationInfo beforeFlyToEndScaleAnimationInfo;
    TweenAnimationInfo endScaleAnimationInfo;
    Engine::Ref<Engine::Transform> startDrawPoint;
    Engine::Ref<Engine::Transform> endDrawPoint;
    float drawStep = 0.05f;
};
BOOST_DESCRIBE_STRUCT(FlyAnimationConfig, (),
                      (maxFlyElementsCount, minMaxBezierOffset, startFlyPositionOffsets,
                       shouldSetStartPositionImmediately, moveToStartFlyPositionAnimationInfo, endPositionOffsets,
                       moveToEndPositionAnimationInfo, delayBeforeSetStartPosition, delayBeforeFlyToEnd,
                       delayBetweenItemsToSetStartPosition, delayBetweenItemsToEndFly, startScale, beforeFlyToEndScale,
                       endScale, beforeFlyToEndScaleAnimationInfo, endScaleAnimationInfo, startDrawPoint, endDrawPoint,
                       drawStep))

}  // namespace UI
