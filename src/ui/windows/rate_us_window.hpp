#pragma once
// RateUsWindow: asks the player for a star rating. The game keeps running
// while it is open.
//
// A press of star i (0-based) stops the window's pending star tweens (their
// id is the window), hides every star animation at once, sets the rating to
// i + 1 and lights stars 0..i one after another: star k shows (forced)
// after (k + 1) x delayBetweenStar seconds. The rate button hides the
// window (destroyed); with a rating of 0 (no star chosen), 4 or 5 it then
// saves WasOnRateUsUrl in the general savings and opens the game's store
// page (platform/device/external_links.hpp); 1 to 3 only close it. The
// later button hides the window. A star index beyond the animations lights
// the stars there are.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/model/vocabulary/base_window_info.hpp"
#include "ui/windows/base_window_with_info.hpp"

namespace UI {

class CustomButton;

class RateUsWindow : public BaseWindowWithInfo<BaseWindowInfo> {
public:
    static constexpr int STARS_COUNT_FOR_MOVE_TO_RATE = 4;

    bool ShouldDisableUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    void ChangeStar(int number);
    int CurrentRate() const { return currentRate; }

    BOOST_DESCRIBE_CLASS(RateUsWindow, (BaseWindowWithInfo<BaseWindowInfo>), (), (),
                         (laterButton, rateButton, starsButton, starsButtonAnimation, delayBetweenStar))

protected:
    Engine::Ref<CustomButton> laterButton;
    Engine::Ref<CustomButton> rateButton;
    std::vector<Engine::Ref<CustomButton>> starsButton;
    std::vector<Engine::Ref<BaseAnimation>> starsButtonAnimation;
    float delayBetweenStar = 0.1f;

private:
    void RateButton_OnClick(CustomButton* button);
    void LaterButton_OnClick(CustomButton* button);

    int currentRate = 0;
    std::vector<Engine::Subscription> starClicks;
};

}  // namespace UI
