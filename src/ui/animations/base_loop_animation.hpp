#pragma once
// BaseLoopAnimation: a component that keeps its element moving while it is
// on screen by playing one cycle as a tween and, when the cycle completes,
// starting the next. The cycle's shape comes from animationInfo: most kinds
// tween a progress from 0 to 1 and map it onto their property, so the
// authored curve decides whether a cycle pulses out and back or moves once.
// Every cycle waits the record's delay again: one period is Delay() plus
// Duration().
//
// A loop keeps its cycle tween and plays it again for the next cycle, so
// a running loop makes nothing new. With shouldUseCachedTween the tween is
// also kept across a stop and a new start; otherwise a start after a stop
// makes a new one, as does any start once the kept tween has died
// (stopped, or its object gone).
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/tween/tween.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

class BaseLoopAnimation : public Engine::Behaviour {
public:
    Engine::Event<> OnStarted;
    Engine::Event<> OnEnded;

    bool IsAnimationStopped() const { return isAnimationStopped; }
    bool CanStartByOtherAnimation() const { return canStartByOtherAnimation; }
    float Duration() const { return animationInfo.Duration(); }
    float Delay() const { return animationInfo.Delay(); }

    // The activation hook: on the first activation starts the animation
    // when beginOnStart (at once, or after startDelay seconds of real time).
    void Start() override;
    virtual void StartAnimation();
    virtual void StopAnimation(bool shouldComplete);
    virtual void ResetAnimation() = 0;
    void OnDestroy() override;

    bool beginOnStart = true;
    bool shouldUseCachedTween = false;
    bool shouldLoopAnimation = true;
    TweenAnimationInfo animationInfo;
    float startDelay = 0;
    bool canStartByOtherAnimation = true;

    BOOST_DESCRIBE_CLASS(BaseLoopAnimation, (),
                         (beginOnStart, shouldUseCachedTween, shouldLoopAnimation, animationInfo, startDelay,
                          canStartByOtherAnimation),
                         (), ())

protected:
    BaseLoopAnimation() = default;
    // The tween of one cycle (not yet set up); none when the kind has none.
    virtual Engine::TweenPtr CreateOneCycleTween() = 0;
    // Makes a kept cycle tween play again from its beginning, delay included.
    virtual void PrepareCachedTween(const Engine::TweenPtr& tween);
    // A progress tween from 0 to 1 over Duration() that hands every value
    // to `apply`.
    Engine::TweenPtr ProgressTween(std::function<void(float)> apply) const;

    bool isAnimationStopped = true;
    Engine::TweenPtr currentTween;
    Engine::TweenPtr startDelayTween;

private:
    void OnCycleEnd();

    bool continuingLoop_ = false;  // the next cycle of a loop is being started
};

}  // namespace UI
