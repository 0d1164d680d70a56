#pragma once
// UiRefreshLocation: the refresh part of a location window: the countdown to
// the location's next refresh and the button that forces one.
//
// CreateButton(container, settings, refreshes left, onRefresh): for a
// location whose settings allow ads, an ad button is placed in the
// container, the rewarded offer "ad_rewarded_refresh_location" recorded and
// the button activated; otherwise a currency button priced by the
// settings' refresh currency (opening the shop when the player has too
// little). Either shows "Limit {left}/{count}" (hidden below 1 left), is
// shown and followed.
// A click by ad shows the rewarded ad; on success onRefresh runs (it
// returns whether the refresh went ahead) and the button is no longer
// followed. A click by currency, with at least the price in the wallet,
// runs onRefresh and, only when the refresh went ahead, takes the price
// with the placement "refresh_location" and leaves the button; with too
// little, or a refused refresh, nothing is taken.
// ShowRefreshTimer shows the countdown; UpdateTimer writes the seconds
// left; HideRefreshView hides the countdown and takes the button out of
// its container; TryHide leaves the button and hides it when shown.
#include <boost/describe/class.hpp>
#include <functional>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "world_map/model/refreshing_locations_settings.hpp"

namespace UI {
class CustomButton;
class CustomGroupContainer;
}  // namespace UI

namespace WorldMap {

class RefreshingLocationView;
class RefreshLocationAdButton;
class RefreshLocationCurrencyButton;

class UiRefreshLocation {
public:
    static constexpr const char* AD_PLACEMENT = "ad_rewarded_refresh_location";
    static constexpr const char* CURRENCY_PLACEMENT = "refresh_location";

    Engine::Ref<RefreshingLocationView> refreshingLocationView;
    Engine::Ref<RefreshLocationAdButton> refreshLocationAdButtonTemplate;
    Engine::Ref<RefreshLocationCurrencyButton> refreshLocationCurrencyButtonTemplate;

    void CreateButton(UI::CustomGroupContainer* container, const RefreshingLocation& settings, int refreshesLeft,
                      std::function<bool()> onRefresh);
    void ShowRefreshTimer();
    void UpdateTimer(float seconds);
    void HideRefreshView();
    void TryHide();

    UI::CustomButton* RefreshLocationButton() const { return refreshLocationButton.Get(); }
    bool IsByAds() const { return refreshingLocation.canRefreshByAds; }

    BOOST_DESCRIBE_CLASS(UiRefreshLocation, (),
                         (refreshingLocationView, refreshLocationAdButtonTemplate,
                          refreshLocationCurrencyButtonTemplate),
                         (), ())

private:
    void Button_OnClick();

    Engine::Ref<UI::CustomButton> refreshLocationButton;
    std::function<bool()> onRefreshClicked;
    Engine::Ref<UI::CustomGroupContainer> container;
    RefreshingLocation refreshingLocation;
    Engine::Subscription clicked;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace WorldMap
