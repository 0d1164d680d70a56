#pragma once
// SurvivorSavings: per-survivor offer and trade state. The keys begin with
// the survivor's member name (Merchant_is_survivor_offer, ...).
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <optional>
#include <string>
#include <string_view>

#include "base/model/trader_offer_analytic_saved_info.hpp"
#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"

namespace Persistence {

class SurvivorSavings {
public:
    static constexpr const char* IS_SURVIVOR_OFFER = "{0}_is_survivor_offer";
    static constexpr const char* SURVIVOR_LAST_EXIT = "{0}_survivor_last_exit";
    static constexpr const char* SURVIVOR_RANDOM_OFFER = "{0}_survivor_random_offer";
    static constexpr const char* SURVIVOR_OFFER_ORDER = "{0}_survivor_offer_order";
    static constexpr const char* SURVIVOR_ANALYTICS_SAVED_JSON = "{0}_survivor_analytics_saved_json";
    static constexpr const char* DEALER_DISABLE_TIME = "dealer_disable_time";
    static constexpr const char* DEALER_OFFER_DAY = "dealer_offer_day";
    static constexpr const char* MERCHANT_SHOW_TIME = "merchant_show_time";
    static constexpr const char* MERCHANT_HIDE_TIME = "merchant_hide_time";
    static constexpr int RANDOM_OFFER_SEED_MAX_VALUE = 2147483647;

    SurvivorSavings() = default;

    bool IsSurvivorOffer(Base::SurvivorUnitType sender, bool defaultValue) const;
    void SetIsSurvivorOffer(Base::SurvivorUnitType sender, bool isOfferEnabled) const;

    Engine::DateTime GetSurvivorOfferDate(Base::SurvivorUnitType sender, Engine::DateTime defaultValue) const;
    void SetSurvivorOfferDate(Base::SurvivorUnitType sender, Engine::DateTime value) const;
    // The real time since GetSurvivorOfferDate.
    Engine::TimeSpan GetOfferTime(Base::SurvivorUnitType sender, Engine::DateTime defaultValue) const;

    std::string GetSurvivorRandomOfferKey(Base::SurvivorUnitType sender) const;
    void SetSurvivorRandomOfferKey(Base::SurvivorUnitType sender, std::string_view offerKey) const;

    // A new random seed in [0, RANDOM_OFFER_SEED_MAX_VALUE) on every read of
    // an absent key (the read stores nothing).
    int GetSurvivorRandomOfferSeed(Base::SurvivorUnitType sender) const;
    void SetSurvivorRandomOfferSeed(Base::SurvivorUnitType sender, int seed) const;

    // Package JSON; none when absent.
    std::optional<TraderOfferAnalyticSavedInfo> GetSurvivorAnalyticsSavedInfo(
        Base::SurvivorUnitType survivorUnitType) const;
    void SetSurvivorAnalyticsSavedInfo(Base::SurvivorUnitType survivorUnitType,
                                       const std::optional<TraderOfferAnalyticSavedInfo>& info) const;

    // The minimum date-time when absent.
    Engine::DateTime DealerDisableTime() const;
    void SetDealerDisableTime(Engine::DateTime value) const;
    // The real time since DealerDisableTime.
    Engine::TimeSpan DealerAfkTime() const;

    int DealerOfferDay() const;
    void SetDealerOfferDay(int value) const;

    // The current time when absent.
    Engine::DateTime MerchantEnableTime() const;
    void SetMerchantEnableTime(Engine::DateTime value) const;
    Engine::DateTime MerchantDisableTime() const;
    void SetMerchantDisableTime(Engine::DateTime value) const;
    // MerchantEnableTime minus MerchantDisableTime.
    Engine::TimeSpan MerchantAfkTime() const;

    static std::string Key(const char* format, Base::SurvivorUnitType sender);
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::SurvivorSavings& SurvivorSavings();
}
