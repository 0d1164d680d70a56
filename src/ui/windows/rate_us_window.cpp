/*
 * Turns star presses into a rating and lets the rate button decide between just closing and going
 * on to the store page. Awake wires the buttons, and each star passes its list position to
 * ChangeStar, which stores the rating that RateButton_OnClick reads later. The star tweens carry
 * the window as their id, so a new press or OnDestroy can stop them together.
 */
#include "ui/windows/rate_us_window.hpp"

#include <algorithm>

#include "persistence/model/general_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/external_links.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/buttons/custom_button.hpp"

namespace UI {

void RateUsWindow::Awake() {
    BaseWindowWithInfo<BaseWindowInfo>::Awake();
    starClicks.clear();
    // Empty slots are skipped but still use up an index, so a star's number stays its position in
    // starsButton.
    for (std::size_t i = 0; i < starsButton.size(); ++i) {
        CustomButton* star = starsButton[i].Get();
        if (star == nullptr) continue;
        const int number = static_cast<int>(i);
        starClicks.push_back(star->OnClick.Subscribe([this, number](CustomButton*) { ChangeStar(number); }));
    }
    if (CustomButton* rate = rateButton.Get()) rate->OnClick.Add(this, &RateUsWindow::RateButton_OnClick);
    if (CustomButton* later = laterButton.Get()) later->OnClick.Add(this, &RateUsWindow::LaterButton_OnClick);
}

void RateUsWindow::OnDestroy() {
    BaseWindowWithInfo<BaseWindowInfo>::OnDestroy();
    starClicks.clear();
    if (CustomButton* rate = rateButton.Get()) rate->OnClick.Remove(this, &RateUsWindow::RateButton_OnClick);
    if (CustomButton* later = laterButton.Get()) later->OnClick.Remove(this, &RateUsWindow::LaterButton_OnClick);
    // Stops star sequences that are still waiting, so none fires for a destroyed window.
    Engine::Tweens::Kill(static_cast<const BaseWindow*>(this));
}

void RateUsWindow::ChangeStar(int number) {
    Engine::Tweens::Kill(static_cast<const BaseWindow*>(this));
    UI::Hide(starsButtonAnimation, true, nullptr);
    currentRate = number + 1;
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and the loop does
    // not run. With number 4 and three animations, last is 2 while the rating is still 5.
    const int last = std::min(number, static_cast<int>(starsButtonAnimation.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const Engine::Ref<BaseAnimation> star = starsButtonAnimation[static_cast<std::size_t>(i)];
        Engine::SequencePtr sequence = Engine::NewSequence();
        sequence->AppendInterval(static_cast<float>(i + 1) * delayBetweenStar);
        // The callback holds its own reference and checks it when it runs, as the animation may be
        // gone by then.
        sequence->AppendCallback([star] {
            if (BaseAnimation* animation = star.Get()) animation->Show(false, nullptr, 0, true);
        });
        sequence->SetId(static_cast<const BaseWindow*>(this));
        sequence->SetLink(gameObject());
    }
}

void RateUsWindow::RateButton_OnClick(CustomButton*) {
    // The rating is copied before Hide, which is asked to destroy the window; nothing after that
    // call touches a member.
    const int rate = currentRate;
    Hide(nullptr, true);
    if (rate >= 1 && rate < STARS_COUNT_FOR_MOVE_TO_RATE) return;
    Persistence::SaveManager::GeneralSavings().SetWasOnRateUsUrl(true);
    Engine::ExternalLinks::OpenURL(Engine::ExternalLinks::StorePage());
}

void RateUsWindow::LaterButton_OnClick(CustomButton*) { Hide(nullptr, true); }

}  // namespace UI
