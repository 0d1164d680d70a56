#pragma once
// The price button and the add-currency button.
//
// CurrencyButton: a button that shows a price in a currency. Initialize
// shows the currency's icon and the amount as a decimal integer, keeps the
// price, the currency type of the data and shouldShowShopIfNotEnough, sets
// the button text when one is given, and rebuilds the layout of each
// rectangle of layoutsToRebuild.
// - With shouldLockOnInsufficientFunds, while active, it follows the
//   wallet's change of its currency (the type it has when it becomes
//   active): a new amount below the price locks it (Lock(false)), any
//   other unlocks it; without a price nothing happens.
// - A click: with shouldShowShopIfNotEnough, a price, and less than the
//   price in the wallet, OnCurrencyButtonClicked(currencyType) is raised
//   first (the shop view opens the shop); then the usual click follows
//   (OnClick and the click sound), whether or not the player can pay.
// The wallet (CurrencyManager) is resolved from the containers on first
// use; without one the button never locks and counts the wallet as empty
// (one error line).
//
// AddCurrencyButton: shows a currency's icon and a pattern ("GET +{0}" by
// default) formatted with the amount.
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "inventory/model/currency_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Core::Currency {
class CurrencyManager;
}

namespace Inventory {
class ICurrencyUiData;
}

namespace UI {

class CurrencyButton : public CustomButton {
public:
    static Engine::Event<Inventory::CurrencyType>& OnCurrencyButtonClicked();

    void Initialize(const Inventory::ICurrencyUiData* data, int amount, bool shouldShowShopIfNotEnough,
                    const std::string& text = "");
    std::optional<int> Price() const { return amount; }
    Inventory::CurrencyType GetCurrencyType() const { return currencyType; }

    void ButtonClicked() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(CurrencyButton, (CustomButton), (), (),
                         (currencyIcon, currencyAmount, layoutsToRebuild, shouldLockOnInsufficientFunds, currencyType,
                          shouldShowShopIfNotEnough))

protected:
    Engine::Ref<Engine::UI::Image> currencyIcon;
    Engine::Ref<Engine::UI::Text> currencyAmount;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> layoutsToRebuild;
    bool shouldLockOnInsufficientFunds = false;
    Inventory::CurrencyType currencyType = Inventory::CurrencyType::None;
    bool shouldShowShopIfNotEnough = false;

private:
    Core::Currency::CurrencyManager* CurrencyManager();
    void Currency_OnChanged(int newAmount);
    void Unfollow();

    std::optional<int> amount;
    Core::Currency::CurrencyManager* currencyManager = nullptr;
    bool isManagerResolved = false;
    std::optional<Inventory::CurrencyType> followedType;
};

class AddCurrencyButton : public CustomButton {
public:
    static constexpr const char* ADDED_AMOUNT_PATTERN = "GET +{0}";

    void Initialize(const Inventory::ICurrencyUiData* currencyUiData, int currencyAmount,
                    const std::string& pattern = ADDED_AMOUNT_PATTERN);

    BOOST_DESCRIBE_CLASS(AddCurrencyButton, (CustomButton), (), (), (addedAmount, currencyImage))

protected:
    Engine::Ref<Engine::UI::Text> addedAmount;
    Engine::Ref<Engine::UI::Image> currencyImage;
};

}  // namespace UI
