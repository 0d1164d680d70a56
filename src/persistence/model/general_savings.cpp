/*
 * Turns application-wide settings into typed reads and writes of CustomPrefs keys, with the
 * generated unique keys passed on to UniqueKeysHolder. Nothing is cached, so a value set here is
 * what the next getter reads. Two checks, for a new user and for the old level-up key, depend on
 * whether a key exists and not on its value, which makes the order of reads and writes at start-up
 * matter.
 */
#include "persistence/model/general_savings.hpp"

#include "core/custom_types/fyrn_date_time.hpp"
#include "persistence/model/vocabulary/saved_time_spans.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/records/unique_keys_holder.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

// Reading and writing both go through UniqueKeysHolder, so the stored form of the keys is defined
// in one place.
std::map<std::string, std::set<std::string>> GeneralSavings::DynamicUniqueKeys() const {
    return UniqueKeysHolder::ReadSaved();
}
void GeneralSavings::SetDynamicUniqueKeys(const std::map<std::string, std::set<std::string>>& value) const {
    UniqueKeysHolder::WriteSaved(value);
}

bool GeneralSavings::ShouldFixLevelPathToLevelKey() const {
    return CustomPrefs::GetBool(SHOULD_FIX_LEVEL_PATH_TO_LEVEL_KEY, false);
}
void GeneralSavings::SetShouldFixLevelPathToLevelKey(bool value) const {
    // The final true asks for the flush. The marker has to be stored before the conversion touches
    // any level data, or a stop halfway would leave nothing to tell the next start to resume.
    CustomPrefs::SetBool(SHOULD_FIX_LEVEL_PATH_TO_LEVEL_KEY, value, true);
}

// Only presence counts: a stored false still answers true, and the key must be deleted, not set to
// false, to end the fix that depends on it.
bool GeneralSavings::HasIsLevelUpOnNewLogic() const { return CustomPrefs::HasKey(IS_LEVEL_UP_ON_NEW_LOGIC); }
void GeneralSavings::DeleteIsLevelUpOnNewLogic() const { CustomPrefs::DeleteKey(IS_LEVEL_UP_ON_NEW_LOGIC); }

std::vector<Crafting::CraftedItemGeneralSavingInfo> GeneralSavings::CraftItemGeneralSavingInfos() const {
    return CustomPrefs::GetObjectValue(CRAFTED_ITEMS_GENERAL_SAVING_INFOS,
                                       std::vector<Crafting::CraftedItemGeneralSavingInfo>{}, false);
}
void GeneralSavings::SetCraftItemGeneralSavingInfos(
    const std::vector<Crafting::CraftedItemGeneralSavingInfo>& value) const {
    CustomPrefs::SetObjectValue(CRAFTED_ITEMS_GENERAL_SAVING_INFOS, value, false, false);
}

bool GeneralSavings::ShouldShowWeaponHolster() const { return CustomPrefs::GetBool(SHOULD_SHOW_WEAPON_HOLSTER, false); }
void GeneralSavings::SetShouldShowWeaponHolster(bool value) const {
    CustomPrefs::SetBool(SHOULD_SHOW_WEAPON_HOLSTER, value);
}
bool GeneralSavings::ShouldShowBackpackButton() const {
    return CustomPrefs::GetBool(SHOULD_SHOW_BACKPACK_BUTTON, false);
}
void GeneralSavings::SetShouldShowBackpackButton(bool value) const {
    CustomPrefs::SetBool(SHOULD_SHOW_BACKPACK_BUTTON, value);
}
bool GeneralSavings::ShouldShowCraftButton() const { return CustomPrefs::GetBool(SHOULD_SHOW_CRAFT_BUTTON, false); }
void GeneralSavings::SetShouldShowCraftButton(bool value) const {
    CustomPrefs::SetBool(SHOULD_SHOW_CRAFT_BUTTON, value);
}
bool GeneralSavings::WasOnRateUsUrl() const { return CustomPrefs::GetBool(WAS_ON_RATE_US_URL, false); }
void GeneralSavings::SetWasOnRateUsUrl(bool value) const { CustomPrefs::SetBool(WAS_ON_RATE_US_URL, value); }

// BuildVersion, which reads the running build's version, is defined beside
// the migration (persistence/migration/version_change_fixer.cpp).
void GeneralSavings::SetBuildVersion(std::string_view value) const { CustomPrefs::SetString(BUILD_VERSION, value); }
std::string GeneralSavings::BuildVersionText() const { return CustomPrefs::GetString(BUILD_VERSION_TEXT, ""); }
// This write is separate from SetBuildVersion, so the two values can disagree. If a build that
// knows only the digits stores "170" over a save whose text is "1.6.1.0.42", the text still gives
// "161" and must not be used.
void GeneralSavings::SetBuildVersionText(std::string_view value) const {
    CustomPrefs::SetString(BUILD_VERSION_TEXT, value);
}
// The first SetBuildVersion call ends the new-user state for good, so code that treats new players
// differently has to ask before the current version is stored.
bool GeneralSavings::IsNewUser() const { return !CustomPrefs::HasKey(BUILD_VERSION); }

// The default is returned without being saved, so a player who never chose a name follows whatever
// default the caller passes.
std::string GeneralSavings::GetPlayerName(std::string_view defaultPlayerName) const {
    return CustomPrefs::GetString(PLAYER_NAME_KEY, defaultPlayerName);
}
void GeneralSavings::SetPlayerName(std::string_view name) const { CustomPrefs::SetString(PLAYER_NAME_KEY, name); }

Engine::DateTime GeneralSavings::EnterGameTime() const { return CustomPrefs::GetDateTime(ENTER_GAME_TIME); }
void GeneralSavings::SetEnterGameTime(Engine::DateTime value) const {
    CustomPrefs::SetDateTime(ENTER_GAME_TIME, value);
}
Engine::DateTime GeneralSavings::ExitGameTime() const { return CustomPrefs::GetDateTime(EXIT_GAME_TIME); }
void GeneralSavings::SetExitGameTime(Engine::DateTime value) const { CustomPrefs::SetDateTime(EXIT_GAME_TIME, value); }

// Counts from the stored entry time to now, and the exit time plays no part: entered at 10:00 and
// asked at 10:25, it gives 25 minutes. Set the entry time first, because an absent one reads as
// the minimum date-time.
Engine::TimeSpan GeneralSavings::InGameTime() const {
    return SavedTimeSpans::Elapsed(EnterGameTime(), FyrnCommon::CustomTypes::FyrnDateTime::Now());
}

}  // namespace Persistence

namespace Persistence {

Persistence::GeneralSavings& SaveManager::GeneralSavings() { return Instance<Persistence::GeneralSavings>(); }

}  // namespace Persistence
