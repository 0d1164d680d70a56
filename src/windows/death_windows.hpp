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
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "windows/model/death_window_infos.hpp"

namespace Engine {
class Transform;
}
namespace UI {
class CustomButton;
}

namespace Windows {

class BaseReviveWindow : public UI::BaseWindowWithInfo<ReviveWindowInfo> {
public:
    static constexpr const char* REWARDED_PLACE = "ad_rewarded_revive";

    bool ShouldDisableUpdate() const override { return true; }
    void Awake() override;
    void OnDestroy() override;
    void WindowHided(bool shouldDestroy) override;

    // What the buttons do.
    void TakeRevive();
    void RefuseRevive();
    bool IsRewarded() const { return isRewarded_; }
    bool IsFreeReward() const { return isFreeReward_; }

    BOOST_DESCRIBE_CLASS(BaseReviveWindow, (UI::BaseWindowWithInfo<ReviveWindowInfo>), (), (),
                         (reviveButton, closeButton))

protected:
    Engine::Ref<UI::CustomButton> reviveButton;
    Engine::Ref<UI::CustomButton> closeButton;

private:
    void Decide(bool isRewarded, bool isFreeReward);

    bool isRewarded_ = false;
    bool isFreeReward_ = false;
    bool isDecided_ = false;
    bool isAdShowing_ = false;
    bool hasCalledBack_ = false;
    std::vector<Engine::Subscription> clicks_;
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

class BasePointerWindow : public UI::BaseWindowWithInfo<BasePointerWindowInfo> {
public:
    bool ShouldDisableUpdate() const override { return false; }
    void SetAims(const std::vector<Engine::Transform*>& targets);
    void ClearAims() { aims_.clear(); }
    // The targets alive now.
    std::vector<Engine::Transform*> Aims() const;

    BOOST_DESCRIBE_CLASS(BasePointerWindow, (UI::BaseWindowWithInfo<BasePointerWindowInfo>), (), (), ())

private:
    std::vector<Engine::Ref<Engine::Transform>> aims_;
};

class DeathPointerWindow : public BasePointerWindow {
public:
    BOOST_DESCRIBE_CLASS(DeathPointerWindow, (BasePointerWindow), (), (), ())
};

}  // namespace Windows
