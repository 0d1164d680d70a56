/*
 * Reads and writes the offer and trade values of survivors, the dealer and the merchant through
 * CustomPrefs. Values that belong to one survivor go through Key, which puts the survivor's text
 * into a key format; dealer and merchant times have fixed keys. Getters fall back to a default
 * without storing it, so a value lasts only once its setter has run. The time-span methods build
 * on the date getters and so inherit their defaults.
 */
#include "base/model/survivor_savings.hpp"

#include "core/custom_types/fyrn_date_time.hpp"
#include "persistence/model/vocabulary/saved_time_spans.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/util/format.hpp"
#include "platform/util/random.hpp"

namespace Persistence {

namespace {
using Base::SurvivorUnitType;
using FyrnCommon::CustomTypes::FyrnDateTime;

// A value without a described name falls back to its number, so it still gets a key of its own: 42
// gives "42_is_survivor_offer". Since the name is part of the key, renaming an enum member would
// cut it off from its stored values.
std::string SenderText(SurvivorUnitType sender) {
    std::string_view name = Engine::EnumName(sender);
    return name.empty() ? std::to_string(static_cast<int>(sender)) : std::string(name);
}
}  // namespace

// The format needs the {0} placeholder, or all survivors would share one key. Dealer with
// SURVIVOR_LAST_EXIT gives "Dealer_survivor_last_exit".
std::string SurvivorSavings::Key(const char* format, SurvivorUnitType sender) {
    return Engine::Format(format, SenderText(sender));
}

bool SurvivorSavings::IsSurvivorOffer(SurvivorUnitType sender, bool defaultValue) const {
    return CustomPrefs::GetBool(Key(IS_SURVIVOR_OFFER, sender), defaultValue);
}
void SurvivorSavings::SetIsSurvivorOffer(SurvivorUnitType sender, bool isOfferEnabled) const {
    CustomPrefs::SetBool(Key(IS_SURVIVOR_OFFER, sender), isOfferEnabled);
}

Engine::DateTime SurvivorSavings::GetSurvivorOfferDate(SurvivorUnitType sender, Engine::DateTime defaultValue) const {
    return CustomPrefs::GetDateTime(Key(SURVIVOR_LAST_EXIT, sender), defaultValue);
}
void SurvivorSavings::SetSurvivorOfferDate(SurvivorUnitType sender, Engine::DateTime value) const {
    CustomPrefs::SetDateTime(Key(SURVIVOR_LAST_EXIT, sender), value);
}
// With no date stored, the span is counted from defaultValue, so the caller's choice decides how
// long a first offer seems to have lasted.
Engine::TimeSpan SurvivorSavings::GetOfferTime(SurvivorUnitType sender, Engine::DateTime defaultValue) const {
    return SavedTimeSpans::Elapsed(GetSurvivorOfferDate(sender, defaultValue), FyrnDateTime::Now());
}

std::string SurvivorSavings::GetSurvivorRandomOfferKey(SurvivorUnitType sender) const {
    return CustomPrefs::GetString(Key(SURVIVOR_RANDOM_OFFER, sender));
}
void SurvivorSavings::SetSurvivorRandomOfferKey(SurvivorUnitType sender, std::string_view offerKey) const {
    CustomPrefs::SetString(Key(SURVIVOR_RANDOM_OFFER, sender), offerKey);
}

// The default is an argument, so a random number is drawn on every call, even when a seed is
// stored. For a lasting seed the caller must pass the result to SetSurvivorRandomOfferSeed.
int SurvivorSavings::GetSurvivorRandomOfferSeed(SurvivorUnitType sender) const {
    return CustomPrefs::GetInt(Key(SURVIVOR_OFFER_ORDER, sender),
                               Engine::Random::Range(0, RANDOM_OFFER_SEED_MAX_VALUE));
}
void SurvivorSavings::SetSurvivorRandomOfferSeed(SurvivorUnitType sender, int seed) const {
    CustomPrefs::SetInt(Key(SURVIVOR_OFFER_ORDER, sender), seed);
}

std::optional<TraderOfferAnalyticSavedInfo> SurvivorSavings::GetSurvivorAnalyticsSavedInfo(
    SurvivorUnitType survivorUnitType) const {
    // The last flag picks the JSON form and must match the last flag in the setter.
    return CustomPrefs::GetObjectValue(Key(SURVIVOR_ANALYTICS_SAVED_JSON, survivorUnitType),
                                       std::optional<TraderOfferAnalyticSavedInfo>{}, false);
}
void SurvivorSavings::SetSurvivorAnalyticsSavedInfo(SurvivorUnitType survivorUnitType,
                                                    const std::optional<TraderOfferAnalyticSavedInfo>& info) const {
    CustomPrefs::SetObjectValue(Key(SURVIVOR_ANALYTICS_SAVED_JSON, survivorUnitType), info, false, false);
}

Engine::DateTime SurvivorSavings::DealerDisableTime() const { return CustomPrefs::GetDateTime(DEALER_DISABLE_TIME); }
void SurvivorSavings::SetDealerDisableTime(Engine::DateTime value) const {
    CustomPrefs::SetDateTime(DEALER_DISABLE_TIME, value);
}
Engine::TimeSpan SurvivorSavings::DealerAfkTime() const {
    return SavedTimeSpans::Elapsed(DealerDisableTime(), FyrnDateTime::Now());
}

int SurvivorSavings::DealerOfferDay() const { return CustomPrefs::GetInt(DEALER_OFFER_DAY, 0); }
void SurvivorSavings::SetDealerOfferDay(int value) const { CustomPrefs::SetInt(DEALER_OFFER_DAY, value); }

// The default is the clock at the time of the call, so until a time is stored the result moves on
// with each read.
Engine::DateTime SurvivorSavings::MerchantEnableTime() const {
    return CustomPrefs::GetDateTime(MERCHANT_SHOW_TIME, FyrnDateTime::Now());
}
void SurvivorSavings::SetMerchantEnableTime(Engine::DateTime value) const {
    CustomPrefs::SetDateTime(MERCHANT_SHOW_TIME, value);
}
Engine::DateTime SurvivorSavings::MerchantDisableTime() const {
    return CustomPrefs::GetDateTime(MERCHANT_HIDE_TIME, FyrnDateTime::Now());
}
void SurvivorSavings::SetMerchantDisableTime(Engine::DateTime value) const {
    CustomPrefs::SetDateTime(MERCHANT_HIDE_TIME, value);
}
// Measures from hiding to showing: hidden at 10:00 and shown at 12:30 gives two and a half hours.
// With only the hide time stored, the span runs up to now.
Engine::TimeSpan SurvivorSavings::MerchantAfkTime() const {
    return SavedTimeSpans::Between(MerchantDisableTime(), MerchantEnableTime());
}

}  // namespace Persistence

namespace Persistence {

// The class name is qualified because inside SaveManager the plain name means this function.
Persistence::SurvivorSavings& SaveManager::SurvivorSavings() { return Instance<Persistence::SurvivorSavings>(); }

}  // namespace Persistence
