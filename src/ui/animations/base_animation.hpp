#pragma once
// BaseAnimation: a show and hide animation that moves one property of its
// element between a hidden and a shown state (the kinds fill in the
// states). Show and Hide run a tween set up with the show or hide record,
// linked to the element's object; the completion callback runs exactly
// once when the animation completes, inside the call when it is immediate
// or the element is already in the requested state (without isForce), and
// never when the part is switched off or the tween is killed first (by a
// later Show or Hide, Stop(false) or the element's destruction). The
// animation also starts the loop animations of its object when a show
// completes and stops them when it hides.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

class BaseLoopAnimation;

class BaseAnimation : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    std::string note;
    bool shouldControlLoopAnimations = true;
    bool shouldStopLoopAnimationsOnStartHide = false;
    bool useShow = true;
    TweenAnimationInfo showUiAnimationInfo;
    bool useHide = true;
    bool useAsShow = false;
    TweenAnimationInfo hideUiAnimationInfo;
    bool setInBegin = false;

    virtual bool CanShow() const { return useShow; }
    virtual bool CanHide() const { return useHide; }
    // The creation hook: kinds prepare first, then call this.
    void Awake() override;
    // The destruction hook: stops without completing.
    void OnDestroy() override;
    virtual void RecalculateValues() = 0;
    virtual void Show(bool isImmediately = false, Callback callback = nullptr, float additionalDelay = 0,
                      bool isForce = false);
    virtual void Hide(bool isImmediately = false, Callback callback = nullptr, float additionalDelay = 0,
                      bool isForce = false);
    virtual void Stop(bool isNeedComplete);
    virtual void Complete(bool isWithCallback);
    // A forced show; when it completes showedCallback runs, then a forced
    // hide with `callback` (or `callback` at once without a hide part).
    virtual void Play(bool isImmediately, Callback callback, Callback showedCallback);
    virtual void SetInBegin() = 0;

    void TrySetInBegin();
    void AddDelay(float addedDelay);
    void ChangeShowAnimationDuration(float newDuration) { showUiAnimationInfo.SetDuration(newDuration); }
    void ChangeHideAnimationDuration(float newDuration) { HideInfo().SetDuration(newDuration); }

    float ShowDuration() const { return useShow ? showUiAnimationInfo.Duration() : 0.0f; }
    float ShowDelay() const { return useShow ? showUiAnimationInfo.Delay() : 0.0f; }
    float HideDuration() const { return useHide ? HideInfo().Duration() : 0.0f; }
    float HideDelay() const { return useHide ? HideInfo().Delay() : 0.0f; }
    float ShowTime() const { return ShowDuration() + ShowDelay(); }
    float HideTime() const { return HideDuration() + HideDelay(); }
    bool IsShow() const { return isShow; }
    const Engine::TweenPtr& ActiveTween() const { return activeTween; }
    const std::string& Note() const { return note; }

    void EditorShowAnimation(bool isImmediately) { Show(isImmediately, nullptr, 0, true); }
    void EditorHideAnimation(bool isImmediately) { Hide(isImmediately, nullptr, 0, true); }
    void EditorPlayAnimation() { Play(false, nullptr, nullptr); }

    BOOST_DESCRIBE_CLASS(BaseAnimation, (),
                         (note, shouldControlLoopAnimations, shouldStopLoopAnimationsOnStartHide, useShow,
                          showUiAnimationInfo, useHide, useAsShow, hideUiAnimationInfo, setInBegin),
                         (), ())

protected:
    BaseAnimation() = default;
    virtual void SetShowImmediately() = 0;
    virtual Engine::TweenPtr CreateShowTween() = 0;
    virtual void SetHideImmediately() = 0;
    virtual Engine::TweenPtr CreateHideTween() = 0;

    const TweenAnimationInfo& HideInfo() const { return useAsShow ? showUiAnimationInfo : hideUiAnimationInfo; }
    TweenAnimationInfo& HideInfo() { return useAsShow ? showUiAnimationInfo : hideUiAnimationInfo; }

    Engine::TweenPtr activeTween;

private:
    // Kills the running tween without its callbacks; the caller's callback
    // goes with it.
    void KillActiveTween();
    // Moves to the shown or hidden state, at once or by a tween; then the
    // loop animations follow and the caller's callback runs (Completed).
    void Run(bool isImmediately, float additionalDelay, bool show, bool stoppedAtStart, Callback callback);
    void Completed(bool show, bool stoppedAtStart, const Callback& callback);
    void StartLoopAnimations();
    void StopLoopAnimations();

    std::vector<Engine::Ref<BaseLoopAnimation>> loopAnimations;
    bool isShow = false;
    // The running tween's caller callback and what its end does.
    Callback completion;
    bool completionShows = false;
    bool completionStoppedAtStart = false;
};

}  // namespace UI
