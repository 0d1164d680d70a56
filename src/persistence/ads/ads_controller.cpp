#include "persistence/ads/ads_controller.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

constexpr const char* LOG_PREFIX = "[ADS:] ";

ISkipTicketsWallet*& CachedCurrencyManager() {
    static ISkipTicketsWallet* currencyManager = nullptr;
    static const bool registered = Engine::StaticReset::Register([] { currencyManager = nullptr; });
    (void)registered;
    return currencyManager;
}

}  // namespace

ISkipTicketsWallet* AdsController::CurrencyManager() {
    ISkipTicketsWallet*& cached = CachedCurrencyManager();
    if (cached == nullptr) {
        if (const Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer())
            cached = container->TryResolve<ISkipTicketsWallet>();
        if (cached == nullptr)
            CustomDebug::LogError(std::string(LOG_PREFIX) +
                                  "No currency manager in the application container; the player has no skip tickets");
    }
    return cached;
}

int AdsController::SkipTicketsAmount() {
    ISkipTicketsWallet* wallet = CurrencyManager();
    return wallet ? wallet->SkipTicketsAmount() : 0;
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
    CurrencyManager()->SpendSkipTicket(place);
    if (onCloseCallback) onCloseCallback(true);
}

void AdsController::TrackRewardedOffer(const std::string& place) {
    if (SkipTicketsAmount() >= 1) return;
    if (ApiService* api = ApiService::Instance()) api->TrackRewardedOffer(place);
}

void AdsController::ResetManager() { CachedCurrencyManager() = nullptr; }

}  // namespace Persistence
