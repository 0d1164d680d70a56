#pragma once
// UiAutoLootLocation: the auto-loot button of the location windows: a
// location with auto loot is looted from the map, for its price in
// currency, or for a rewarded ad when the price is exactly one unit.
//
// Initialize(location, repeat count, button container or none, text,
// placement): the location's auto loot and its price decide whether it is
// offered; when it is, the button is made (UpdateCurrencyButton) and the
// placement kept; the repeat count is what the analytics hear as the count
// of auto loots already done in the window. Otherwise nothing shows.
// UpdateCurrencyButton(text, container): by ad, the rewarded offer
// "ad_rewarded_auto_loot_location" is recorded and an ad button made; else
// a currency button of the price (opening the shop when the player has too
// little). It goes into the container when given, else under
// autoLootButtonTransform, with the text; it is shown and followed.
// A click by ad shows the rewarded ad; a success loots and records the
// offer again. A click by currency, with the price in the wallet, loots
// and then takes the price with the kept placement. A failed ad, too
// little currency or a location that yields nothing changes nothing.
// Looting: the items and their multiplier are rolled, "auto_loot_location"
// is sent with the location and the count (then the count grows by one),
// the items go to the inbox with the placement "map_auto_loot", and
// OnAutoLoot is raised with them.
// TryHide hides the made button.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/currency_item.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Engine {
class Transform;
}

namespace Inventory {
class IBackpackItem;
}

namespace Offers {
class InBoxManager;
}

namespace UI {
class CurrencyButton;
class CustomButton;
class CustomGroupContainer;
}  // namespace UI

namespace WorldMap {

class UiAutoLootLocation {
public:
    using Items = std::vector<std::shared_ptr<Inventory::IBackpackItem>>;

    static constexpr const char* ANALYTIC_AUTO_LOOT_LOCATION = "map_auto_loot";
    static constexpr const char* DEFAULT_BUTTON_TEXT = "AUTO";
    static constexpr const char* AD_PLACEMENT = "ad_rewarded_auto_loot_location";

    Engine::Ref<Engine::Transform> autoLootButtonTransform;
    Engine::Ref<UI::CurrencyButton> moreOneCurrencyButtonTemplate;
    Engine::Ref<UI::CustomButton> adsButtonTemplate;

    Engine::Event<const Items&, float> OnAutoLoot;

    void Initialize(LocationType location, int repeatCount, UI::CustomGroupContainer* container,
                    const std::string& buttonText, const std::string& placement);
    void UpdateCurrencyButton(const std::string& text, UI::CustomGroupContainer* container);
    void TryHide();

    bool IsAvailable() const { return isAvailable; }
    bool CanBeByAds() const { return price.amount == 1; }
    const Inventory::CurrencyItem& Price() const { return price; }
    UI::CustomButton* CreatedButton() const { return createdButton.Get(); }
    int AnalyticAutoLootCounts() const { return analyticAutoLootCounts; }

    BOOST_DESCRIBE_CLASS(UiAutoLootLocation, (),
                         (autoLootButtonTransform, moreOneCurrencyButtonTemplate, adsButtonTemplate), (), ())

private:
    void Button_OnClick();
    bool Process();

    bool isAvailable = false;
    Engine::Ref<UI::CustomButton> createdButton;
    Inventory::CurrencyItem price;
    LocationType locationType = LocationType::None;
    Offers::InBoxManager* inBoxManager = nullptr;
    std::string analyticPlacement;
    int analyticAutoLootCounts = 0;
    Engine::Subscription clicked;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace WorldMap
