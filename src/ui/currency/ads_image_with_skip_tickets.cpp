/*
 * Chooses between the ticket icon and the ad icon from a cached ticket count. Awake reads the
 * count from the wallet, SkipTickets_OnChanged replaces it, and CheckAvailability looks only at
 * the cached value.
 */
#include "ui/currency/ads_image_with_skip_tickets.hpp"

#include "core/logging/custom_debug.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "platform/ui/image.hpp"
#include "ui/model/currency_view_services.hpp"

namespace FyrnCommon::UI::Images {

using Inventory::CurrencyType;

void AdsImageWithSkipTickets::Awake() {
    AdsImage::Awake();
    currencyManager = ::UI::ResolveFromContainers<Core::Currency::CurrencyManager>();
    if (currencyManager == nullptr) {
        // With the pointer null the count keeps its initial 0, so checks take the ad branch and
        // OnDestroy has nothing to unsubscribe.
        FyrnApplication::Debug::CustomDebug::LogError(
            "AdsImageWithSkipTickets: no currency manager in the containers; the player holds no skip tickets");
        return;
    }
    currencyManager->GetModel().SubscribeToCurrencyChangedEvent(
        CurrencyType::SkipTickets, Engine::Action<int>(this, &AdsImageWithSkipTickets::SkipTickets_OnChanged));
    // Only stores the count; the icons follow at the next CheckAvailability.
    skipTicketsAmount = currencyManager->GetModel().GetAmount(CurrencyType::SkipTickets);
}

void AdsImageWithSkipTickets::OnDestroy() {
    AdsImage::OnDestroy();
    if (currencyManager != nullptr)
        currencyManager->GetModel().UnsubscribeFromCurrencyChangedEvent(
            CurrencyType::SkipTickets, Engine::Action<int>(this, &AdsImageWithSkipTickets::SkipTickets_OnChanged));
    currencyManager = nullptr;
}

void AdsImageWithSkipTickets::CheckAvailability(bool shouldForceCheckAvailable) {
    // One ticket is enough: a count of 0 runs the ad icon's check, a count of 1 bypasses it.
    if (skipTicketsAmount < 1) {
        if (Engine::UI::Image* ticket = skipTicketImage.Get()) ticket->gameObject()->SetActive(false);
        AdsImage::CheckAvailability(shouldForceCheckAvailable);
        isByTickets = false;
    } else {
        if (Engine::UI::Image* ticket = skipTicketImage.Get()) ticket->gameObject()->SetActive(true);
        SetNoAdsGroupShown(false);
        SetAdsImageShown(false);
        KillWaitingTween();
        isByTickets = true;
    }
    // Raised after isByTickets is set, so a handler that asks IsByTickets gets the same value as
    // its argument. It is raised even when the state did not change.
    OnStateChanged.Raise(isByTickets);
}

void AdsImageWithSkipTickets::SkipTickets_OnChanged(int amount) {
    skipTicketsAmount = amount;
    CheckAvailability(true);
}

}  // namespace FyrnCommon::UI::Images
