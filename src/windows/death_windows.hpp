#pragma once
// The windows a level opens around the player's death.
//
// Revive windows (ReviveWindow, and NewReviveWindow of the limited
// revives): the game pauses while one is open. The revive button takes the
// revive: as the first-death free revive when the remote player difficulty
// offers it and "is_first_death_free_revive_used" is not stored yet (the
// flag is stored then), else through the rewarded ad "ad_rewarded_revive",
// whose close with a reward takes it (one without a reward leaves the
// window open). The close button refuses. Either way the window hides, and
// when it has hidden it calls its record's onRewardHide once with the
// decision (a refusal is (false, false)). A window destroyed with its
// scene calls nothing; an ad closing after its window was destroyed
// changes nothing.
//
// Death windows (DeathWindow, and NewDeathWindow, which also shows the
// revive reset timer): the game pauses while one is open; the close button
// hides it, and its record's onHided runs when it has hidden.
//
// Pointer windows (DeathPointerWindow): screen-edge pointers towards world
// targets around the record's centre object; SetAims sets the targets
// (none clears them). The game runs on while one is open.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/object.hpp"
#include "ui/widgets/ui_timer_viewer.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "windows/model/death_window_infos.hpp"

namespace Engine {
class Camera;
class Transform;
namespace UI {
class RectTransform;
}
}  // namespace Engine
namespace Core {
class BackwardTimer;
}
namespace UI {
class CustomButton;
class UiTimer;
}  // namespace UI

namespace Windows {

class BaseReviveWindow : public UI::BaseWindowWithInfo<ReviveWindowInfo> {
public:
    static constexpr const char* REWARDED_PLACE = "ad_rewarded_revive";

    bool ShouldDisableUpdate() const override { return true; }
    void Awake() override;
    void OnDestroy() override;
    void Show() override;
    void WindowShowed() override;
    void WindowHided(bool shouldDestroy) override;

    // What the buttons do.
    void TakeRevive();
    void RefuseRevive();
    bool IsRewarded() const { return isRewarded_; }
    bool IsFreeReward() const { return isFreeReward_; }
    UI::UiTimer* Timer() const { return timer.Get(); }
    UI::CustomButton* ReviveButton() const { return reviveButton.Get(); }
    // The button that refuses the revive.
    UI::CustomButton* CloseButton() const { return closeButton.Get(); }

    BOOST_DESCRIBE_CLASS(BaseReviveWindow, (UI::BaseWindowWithInfo<ReviveWindowInfo>), (), (),
                         (reviveButton, closeButton, timer))

protected:
    Engine::Ref<UI::CustomButton> reviveButton;
    Engine::Ref<UI::CustomButton> closeButton;
    Engine::Ref<UI::UiTimer> timer;

private:
    bool IsWithTimer() const { return currentWindowInfo && currentWindowInfo->isWithTimer; }
    void Decide(bool isRewarded, bool isFreeReward);
    void Timer_OnTimerEnd();

    bool isRewarded_ = false;
    bool isFreeReward_ = false;
    bool isDecided_ = false;
    bool isAdShowing_ = false;
    bool isTimeUp_ = false;
    bool hasCalledBack_ = false;
    std::vector<Engine::Subscription> clicks_;
    Engine::Subscription timerEnd_;
};

class ReviveWindow : public BaseReviveWindow {
public:
    BOOST_DESCRIBE_CLASS(ReviveWindow, (BaseReviveWindow), (), (), ())
};

class NewReviveWindow : public BaseReviveWindow {
public:
    BOOST_DESCRIBE_CLASS(NewReviveWindow, (BaseReviveWindow), (), (), ())
};

class BaseDeathWindow : public UI::BaseWindowWithInfo<DeathWindowInfo> {
public:
    bool ShouldDisableUpdate() const override { return true; }
    void Awake() override;
    void OnDestroy() override;
    UI::CustomButton* CloseButton() const { return closeButton.Get(); }

    BOOST_DESCRIBE_CLASS(BaseDeathWindow, (UI::BaseWindowWithInfo<DeathWindowInfo>), (), (), (closeButton))

protected:
    Engine::Ref<UI::CustomButton> closeButton;

private:
    Engine::Subscription click_;
};

class DeathWindow : public BaseDeathWindow {
public:
    BOOST_DESCRIBE_CLASS(DeathWindow, (BaseDeathWindow), (), (), ())
};

class NewDeathWindow : public BaseDeathWindow {
public:
    BOOST_DESCRIBE_CLASS(NewDeathWindow, (BaseDeathWindow), (), (), ())
};

class ReviveCountResetTimer : public UI::UiTimerViewer {
public:
    ReviveCountResetTimer();
    ~ReviveCountResetTimer() override;

    void Awake() override;
    void OnDestroy() override;
    // The running countdown; none when nothing was started.
    Core::BackwardTimer* Countdown() const;

    BOOST_DESCRIBE_CLASS(ReviveCountResetTimer, (UI::UiTimerViewer), (), (), (textPattern))

protected:
    std::string textPattern;

private:
    void Countdown_OnEnd();
    void HideElement();

    std::unique_ptr<Core::BackwardTimer> countdown_;
};

// One arrow of a pointer window: rotatePoint turns, pointerRect moves.
class AimPointer : public Engine::Behaviour {
public:
    Engine::Transform* RotatePoint() const { return rotatePoint.Get(); }
    Engine::UI::RectTransform* PointerRect() const { return pointerRect.Get(); }
    // Sets the z angle of rotatePoint to the degrees, keeping its other
    // angles.
    void RotatePointer(float newAngle);

    BOOST_DESCRIBE_CLASS(AimPointer, (), (), (), (rotatePoint, pointerRect))

protected:
    Engine::Ref<Engine::Transform> rotatePoint;
    Engine::Ref<Engine::UI::RectTransform> pointerRect;
};

class BasePointerWindow : public UI::BaseWindowWithInfo<BasePointerWindowInfo> {
public:
    static constexpr float MOVE_TO_END_POSITION_TIME = 0.2f;

    bool ShouldDisableUpdate() const override { return false; }
    void Awake() override;
    void ShowWithInfo(std::shared_ptr<BasePointerWindowInfo> info) override;
    void Update() override;
    virtual void MoveEnemyPointer(AimPointer& pointer, const glm::vec3& centerPosition,
                                  const glm::vec3& targetPosition);

    // The targets to point at (null entries and destroyed targets are
    // skipped; none clears them).
    void SetAims(const std::vector<Engine::Transform*>& targets);
    void ClearAims() { SetAims({}); }
    // The targets alive now.
    std::vector<Engine::Transform*> Aims() const;
    // The arrow of a target; none when the target has none.
    AimPointer* PointerOf(const Engine::Transform* target) const;
    bool IsEnableAim() const { return isEnableAim_; }

    BOOST_DESCRIBE_CLASS(BasePointerWindow, (UI::BaseWindowWithInfo<BasePointerWindowInfo>), (), (),
                         (pointerViewportYUpOffset, pointerViewportYDownOffset, pointerViewportXOffset, viewportLimits,
                          targetPointerTemplate))

protected:
    float pointerViewportYUpOffset = 0;
    float pointerViewportYDownOffset = 0;
    float pointerViewportXOffset = 0;
    glm::vec4 viewportLimits{0, 0, 1, 1};
    Engine::Ref<AimPointer> targetPointerTemplate;

private:
    using Aim = std::pair<Engine::Ref<Engine::Transform>, Engine::Ref<AimPointer>>;

    AimPointer* TakeFreePointer();

    Engine::Ref<Engine::Transform> centerAround_;
    Engine::Ref<Engine::Camera> mainCamera_;
    std::vector<Aim> currentAims_;
    std::vector<Aim> newAims_;
    std::vector<Engine::Ref<AimPointer>> activePointersPool_;
    std::vector<Engine::Ref<AimPointer>> pointersPool_;
    bool isEnableAim_ = true;
};

class DeathPointerWindow : public BasePointerWindow {
public:
    BOOST_DESCRIBE_CLASS(DeathPointerWindow, (BasePointerWindow), (), (), ())
};

}  // namespace Windows
