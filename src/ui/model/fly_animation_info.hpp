#pragma once
// FlyAnimationInfo: the settings of a value fly animation
// (fly_value_ui_controller.hpp): how many items one reward splits into at
// most, the random bend of each item's curve, the flight and scatter
// timings, the waits, the scale an item pops up to, the render camera's
// depth in world-space mode and the time multiplier of a sped-up item.
// Of the tween records only the duration and the curve are read: the curve
// always shapes the motion.
//
// CoinAnimationCallbacks: what the caller hears, each optional: an item
// made (with its share and the item), an item starting its flight and
// landing (with its share), and the end of the whole animation.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>

#include "ui/model/tween_animation_info.hpp"

namespace UI {

class ValueItem;

class FlyAnimationInfo {
public:
    int animationsCoinsCount = 0;
    glm::vec3 minBezierOffset{0.0f};
    glm::vec3 maxBezierOffset{0.0f};
    TweenAnimationInfo moveAnimationInfo;
    TweenAnimationInfo moveToStartFlyPositionAnimationInfo;
    float delayAfterAnimation = 0.0f;
    float delayForStartFly = 0.4f;
    float delayBetweenCoins = 0.0f;
    float normalScale = 1.0f;
    int cameraDepth = 0;
    float coinsFlySpeedMultiply = 4.0f;

    BOOST_DESCRIBE_CLASS(FlyAnimationInfo, (),
                         (animationsCoinsCount, minBezierOffset, maxBezierOffset, moveAnimationInfo,
                          moveToStartFlyPositionAnimationInfo, delayAfterAnimation, delayForStartFly, delayBetweenCoins,
                          normalScale, cameraDepth, coinsFlySpeedMultiply),
                         (), ())
};

class CoinAnimationCallbacks {
public:
    std::function<void(int)> onStartFly;
    std::function<void(int, ValueItem*)> onInitialized;
    std::function<void()> animationEnded;
    std::function<void(int)> onEndFly;
};

}  // namespace UI
