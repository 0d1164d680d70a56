#pragma once
// SocialNetworkButton: opens a social network page and remembers that the
// player followed it ("is_followed_in_" + socialNetworkName, the integer 1
// in the store, kept for ever).
//
// When created it hides the reward badge at once when the page was
// followed, and shows it (animated) otherwise. Each click opens the page
// (platform/device/external_links.hpp; the authored url, else the build's
// page of the network) and, when not yet followed, marks the click. The
// follow is stored at the next pause or resume of the application after a
// marked click: the follow counts once the player has left the game for
// the page (a heuristic: the game cannot see the page).
#include <boost/describe/class.hpp>
#include <string>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Button;
}

namespace UI {

class BaseAnimation;

class SocialNetworkButton : public Engine::Behaviour {
public:
    static constexpr const char* IS_FOLLOWED_ON_NETWORK_PREFIX = "is_followed_in_";

    void Awake() override;
    void OnDestroy() override;

    bool IsFollowedInNetwork() const;
    void SetIsFollowedInNetwork(bool value) const;
    // The page a click opens.
    std::string Url() const;
    const std::string& Key() const { return key; }

    BOOST_DESCRIBE_CLASS(SocialNetworkButton, (), (), (), (button, url, socialNetworkName, showHideMoneyAnimation))

protected:
    Engine::Ref<Engine::UI::Button> button;
    std::string url;
    std::string socialNetworkName;
    Engine::Ref<BaseAnimation> showHideMoneyAnimation;

private:
    void Button_OnClick();
    void Application_OnPause(bool paused);

    bool isClicked = false;
    std::string key;
    Engine::Subscription pauseChanged;
};

}  // namespace UI
