#pragma once
// TweenAnimationInfo: the authored timing of one tween: duration, start
// delay (fixed or drawn from a range on every read), ease (a library ease,
// or the curve when the ease is the custom-curve ease, the default) and
// whether it runs on real time. Run-time overrides of the duration and the
// delay win over the authored values without changing them.
//
// The record never makes, starts or kills a tween: the caller makes one
// with Duration() as its duration and then calls Setup. Records are held by
// value in their owner's fields; code that must share one record between
// animations passes it by reference.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>

#include "core/custom_types/min_max_type.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {
class GameObject;
}

namespace UI {

class TweenAnimationInfo {
public:
    bool isRandomDelay = false;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue minMaxDelay;
    float delay = 0;
    float duration = 0.2f;
    Engine::Ease ease = Engine::Ease::Custom;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool isNeedIgnoreTimeScale = false;
    std::optional<float> currentDuration;
    std::optional<float> currentDelay;

    TweenAnimationInfo() = default;
    TweenAnimationInfo(float duration, float delay) : delay(delay), duration(duration) {}

    // The override when set, else the authored duration.
    float Duration() const { return currentDuration ? *currentDuration : duration; }
    void SetDuration(float value) { currentDuration = value; }
    // The override when set; else a new draw from minMaxDelay on every read
    // when isRandomDelay; else the authored delay.
    float Delay() const;
    void SetDelay(float value) { currentDelay = value; }
    const Engine::AnimationCurve& Curve() const { return curve; }
    bool IsNeedIgnoreTimeScale() const { return isNeedIgnoreTimeScale; }

    // Applies ease (or curve), delay (one read of Delay() plus
    // additionalDelay) and time mode to the tween; returns it.
    template <class T>
    std::shared_ptr<T> Setup(std::shared_ptr<T> tween, float additionalDelay = 0) const {
        if (tween) Apply(*tween, additionalDelay);
        return tween;
    }
    // The same, then links the tween to the scene object.
    template <class T>
    std::shared_ptr<T> Setup(std::shared_ptr<T> tween, Engine::GameObject* linkObject,
                             float additionalDelay = 0) const {
        if (tween) {
            Apply(*tween, additionalDelay);
            tween->SetLink(linkObject);
        }
        return tween;
    }
    // The same, then identifies the tween by the object or text `id`.
    template <class T>
    std::shared_ptr<T> Setup(std::shared_ptr<T> tween, const Engine::TweenId& id, float additionalDelay = 0) const {
        if (tween) {
            Apply(*tween, additionalDelay);
            tween->SetId(id);
        }
        return tween;
    }

    void Apply(Engine::Tween& tween, float additionalDelay) const;

    // The authored fields; the two overrides are run-time state.
    BOOST_DESCRIBE_CLASS(TweenAnimationInfo, (),
                         (isRandomDelay, minMaxDelay, delay, duration, ease, curve, isNeedIgnoreTimeScale), (), ())
};

}  // namespace UI
