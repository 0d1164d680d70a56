/*
 * Turns a click into a stored follow in two steps: Button_OnClick sets isClicked in memory, then
 * Application_OnPause writes the flag to CustomPrefs and clears the mark. The stored flag also
 * decides the badge state in Awake and whether a later click is marked.
 */
#include "ui/buttons/social_network_button.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "platform/device/application.hpp"
#include "platform/device/external_links.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/button.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

void SocialNetworkButton::Awake() {
    // Must come before the IsFollowedInNetwork call below, which reads the store under this key.
    key = std::string(IS_FOLLOWED_ON_NETWORK_PREFIX) + socialNetworkName;
    if (!button) button = GetComponent<Engine::UI::Button>();
    if (BaseAnimation* badge = showHideMoneyAnimation.Get()) {
        if (IsFollowedInNetwork())
            badge->Hide(true, nullptr, 0, true);
        else
            badge->Show(false, nullptr, 0, true);
    }
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &SocialNetworkButton::Button_OnClick);
    pauseChanged = Engine::Application::pauseChanged().Subscribe([this](bool paused) { Application_OnPause(paused); });
}

void SocialNetworkButton::OnDestroy() {
    // The subscribed lambda holds a raw this, so it has to end with the component.
    pauseChanged.Reset();
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &SocialNetworkButton::Button_OnClick);
}

bool SocialNetworkButton::IsFollowedInNetwork() const { return Persistence::CustomPrefs::GetInt(key, 0) == 1; }

void SocialNetworkButton::SetIsFollowedInNetwork(bool value) const {
    Persistence::CustomPrefs::SetInt(key, value ? 1 : 0);
}

std::string SocialNetworkButton::Url() const {
    return url.empty() ? Engine::ExternalLinks::SocialPage(socialNetworkName) : url;
}

void SocialNetworkButton::Button_OnClick() {
    // Marked before the page opens, so a pause that follows at once finds the mark. A page already
    // followed is never marked, and its clicks cause no further write.
    if (!isClicked && !IsFollowedInNetwork()) isClicked = true;
    Engine::ExternalLinks::OpenURL(Url());
}

void SocialNetworkButton::Application_OnPause(bool) {
    if (!isClicked) return;
    SetIsFollowedInNetwork(true);
    isClicked = false;
}

}  // namespace UI
