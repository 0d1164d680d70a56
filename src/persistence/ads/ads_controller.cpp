/*
 * Pays for a rewarded ad with a skip ticket when the player has one and otherwise asks for the
 * real ad. ShowRewarded and TrackRewardedOffer both decide by SkipTicketsAmount, which reads the
 * wallet through the cached CurrencyManager, so no ad offer is reported while a ticket would
 * replace the ad.
 */
#include "persistence/ads/ads_controller.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

constexpr const char* LOG_PREFIX = "[ADS:] ";

// Returns a reference to the static pointer, so that callers can fill or clear the cache through
// it. The static bool makes the reset handler register once, on the first call.
Core::Currency::CurrencyManager*& CachedCurrencyManager() {
    static Core::Currency::CurrencyManager* currencyManager = nullptr;
    static const bool registered = Engine::StaticReset::Register([] { currencyManager = nullptr; });
    (void)registered;
    return currencyManager;
}

}  // namespace

Core::Currency::CurrencyManager* AdsController::CurrencyManager() {
    Core::Currency::CurrencyManager*& cached = CachedCurrencyManager();
    // A failed lookup leaves the cache empty, so the next call searches the container again.
    if (cached == nullptr) {
        if (const Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer())
            cached = container->TryResolve<Core::Currency::CurrencyManager>();
        if (cached == nullptr)
            CustomDebug::LogError(std::string(LOG_PREFIX) +
                                  "No currency manager in the application container; the player has no skip tickets");
    }
    return cached;
}

int AdsController::SkipTicketsAmount() {
    Core::Currency::CurrencyManager* wallet = CurrencyManager();
    return wallet ? wallet->GetModel().GetAmount(Inventory::CurrencyType::SkipTickets) : 0;
}

void AdsController::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    if (SkipTicketsAmount() < 1) {
        if (ApiService* api = ApiService::Instance()) {
            api->ShowRewarded(place, std::move(onCloseCallback));
            return;
        }
        CustomDebug::LogError(std::string(LOG_PREFIX) + "No service facade to show the rewarded ad " + place);
        if (onCloseCallback) onCloseCallback(false);
        return;
    }
    // The wallet needs no null test here: without one SkipTicketsAmount gives 0 and the branch
    // above has returned.
    CurrencyManager()->GetCurrencyController().AddCurrency(Inventory::CurrencyType::SkipTickets, -1, place);
    if (onCloseCallback) onCloseCallback(true);
}

void AdsController::TrackRewardedOffer(const std::string& place) {
    if (SkipTicketsAmount() >= 1) return;
    if (ApiService* api = ApiService::Instance()) api->TrackRewardedOffer(place);
}

void AdsController::ResetManager() { CachedCurrencyManager() = nullptr; }

}  // namespace Persistence
