/*
 * Two buttons that put a currency's icon and an amount on screen; the price button also compares
 * its price with the wallet. Initialize stores the price and the currency type, and both the click
 * check and the wallet callback read them later. The wallet is looked up on first need and then
 * shared by the click path and the enable and disable pair. Following starts in OnEnable and ends
 * in OnDisable or OnDestroy, through one remembered currency type.
 */
#include "ui/currency/currency_buttons.hpp"

#include "core/logging/custom_debug.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "inventory/model/currency_ui_data.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/format.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/model/currency_view_services.hpp"

namespace UI {

using Inventory::CurrencyType;

Engine::Event<CurrencyType>& CurrencyButton::OnCurrencyButtonClicked() {
    static Engine::Event<CurrencyType> event;
    // The static initializer registers the reset once, however often the event is asked for. The
    // lambda needs no capture because the event is static too.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

Core::Currency::CurrencyManager* CurrencyButton::CurrencyManager() {
    if (!isManagerResolved) {
        // Set before the lookup, so a failed lookup is remembered as well: later calls return null
        // without searching or logging again.
        isManagerResolved = true;
        currencyManager = ResolveFromContainers<Core::Currency::CurrencyManager>();
        if (currencyManager == nullptr)
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                "CurrencyButton: no currency manager in the containers");
    }
    return currencyManager;
}

void CurrencyButton::Initialize(const Inventory::ICurrencyUiData* data, int price, bool showShopIfNotEnough,
                                const std::string& text) {
    if (data != nullptr) {
        if (Engine::UI::Image* icon = currencyIcon.Get()) icon->sprite = data->Icon();
        currencyType = data->CurrencyType();
    }
    if (Engine::UI::Text* label = currencyAmount.Get()) label->SetText(std::to_string(price));
    // Until this assignment the price is empty, which makes clicks skip the wallet check and
    // wallet changes leave the lock alone. A price of 0 counts as a price.
    amount = price;
    shouldShowShopIfNotEnough = showShopIfNotEnough;
    if (!text.empty()) SetText(text);
    // Done last, because the new icon, amount and text can change the sizes the layouts are built
    // from.
    for (const Engine::Ref<Engine::UI::RectTransform>& rect : layoutsToRebuild)
        if (Engine::UI::RectTransform* r = rect.Get()) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

void CurrencyButton::ButtonClicked() {
    if (shouldShowShopIfNotEnough && amount) {
        Core::Currency::CurrencyManager* wallet = CurrencyManager();
        const int held = wallet != nullptr ? wallet->GetModel().GetAmount(currencyType) : 0;
        // With a price of 50, holding 30 raises the event, while holding exactly 50 goes straight
        // to the usual click.
        if (held < *amount) {
            // A handler of the event may destroy this button, so the reference is checked before
            // the base class is called on it.
            const Engine::Ref<CurrencyButton> self(this);
            OnCurrencyButtonClicked().Raise(currencyType);
            if (!self) return;
        }
    }
    CustomButton::ButtonClicked();
}

void CurrencyButton::OnEnable() {
    if (!shouldLockOnInsufficientFunds) return;
    Core::Currency::CurrencyManager* wallet = CurrencyManager();
    if (wallet == nullptr) return;
    // Initialize can change currencyType while the button is active; the copy lets Unfollow
    // unsubscribe from the type that was really subscribed.
    followedType = currencyType;
    wallet->GetModel().SubscribeToCurrencyChangedEvent(*followedType,
                                                       Engine::Action<int>(this, &CurrencyButton::Currency_OnChanged));
}

void CurrencyButton::OnDisable() { Unfollow(); }

void CurrencyButton::OnDestroy() {
    Unfollow();
    CustomButton::OnDestroy();
}

// Clearing followedType makes a second call harmless, as when OnDisable is followed by OnDestroy.
void CurrencyButton::Unfollow() {
    if (!followedType || currencyManager == nullptr) return;
    currencyManager->GetModel().UnsubscribeFromCurrencyChangedEvent(
        *followedType, Engine::Action<int>(this, &CurrencyButton::Currency_OnChanged));
    followedType.reset();
}

void CurrencyButton::Currency_OnChanged(int newAmount) {
    if (!amount) return;
    if (newAmount < *amount)
        Lock(false);
    else
        Unlock(false);
}

void AddCurrencyButton::Initialize(const Inventory::ICurrencyUiData* currencyUiData, int currencyAmount,
                                   const std::string& pattern) {
    if (currencyUiData != nullptr)
        if (Engine::UI::Image* image = currencyImage.Get()) image->sprite = currencyUiData->Icon();
    if (Engine::UI::Text* label = addedAmount.Get()) label->SetText(Engine::Format(pattern, currencyAmount));
}

}  // namespace UI
