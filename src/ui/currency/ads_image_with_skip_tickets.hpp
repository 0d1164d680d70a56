#pragma once
// AdsImageWithSkipTickets: the ad icon of a rewarded-ad button that turns
// into a skip-ticket icon while the player holds skip tickets (a ticket is
// then spent instead of an ad, see AdsController).
//
// When created: the ad icon's creation step, then the wallet (the
// application's CurrencyManager) is resolved, its SkipTickets change event
// followed and the current amount kept. CheckAvailability: with fewer than
// 1 ticket the ticket image hides, the ad icon's own check runs and
// IsByTickets is false; otherwise the ticket image shows, the no-ads group
// and the ad image hide, the pending check is stopped and IsByTickets is
// true. OnStateChanged(IsByTickets) is raised after every check. A change
// of the ticket amount keeps the new amount and forces a check. When
// destroyed: the ad icon's destruction step, then the wallet is no longer
// followed. Without a wallet the player holds no tickets (one error line).
#include <boost/describe/class.hpp>

#include "platform/events/action.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/widgets/ads_image.hpp"

namespace Engine::UI {
class Image;
}

namespace Core::Currency {
class CurrencyManager;
}

namespace FyrnCommon::UI::Images {

class AdsImageWithSkipTickets : public AdsImage {
public:
    Engine::Event<bool> OnStateChanged;
    Engine::Ref<Engine::UI::Image> skipTicketImage;

    bool IsByTickets() const { return isByTickets; }
    int SkipTicketsAmount() const { return skipTicketsAmount; }

    void Awake() override;
    void OnDestroy() override;
    void CheckAvailability(bool shouldForceCheckAvailable) override;

    BOOST_DESCRIBE_CLASS(AdsImageWithSkipTickets, (AdsImage), (skipTicketImage), (), ())

private:
    void SkipTickets_OnChanged(int amount);

    int skipTicketsAmount = 0;
    Core::Currency::CurrencyManager* currencyManager = nullptr;
    bool isByTickets = false;
};

}  // namespace FyrnCommon::UI::Images
