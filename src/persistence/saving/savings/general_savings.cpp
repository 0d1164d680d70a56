/*
 * Passes the dynamic unique keys and the enter and exit times straight to and from the store
 * through CustomPrefs, with no copy held in the object, which is why even the setters are const.
 */
#include "persistence/saving/savings/general_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"

namespace Persistence {

std::map<std::string, std::set<std::string>> GeneralSavings::DynamicUniqueKeys() const {
    // The map is returned by value, so a change to it is stored only when the whole map is handed
    // to SetDynamicUniqueKeys.
    return CustomPrefs::GetObjectValue(DYNAMIC_UNIQUE_KEYS, std::map<std::string, std::set<std::string>>{}, false);
}

void GeneralSavings::SetDynamicUniqueKeys(const std::map<std::string, std::set<std::string>>& value) const {
    CustomPrefs::SetObjectValue(DYNAMIC_UNIQUE_KEYS, value, false, false);
}

Engine::DateTime GeneralSavings::EnterGameTime() const { return CustomPrefs::GetDateTime(ENTER_GAME_TIME); }
void GeneralSavings::SetEnterGameTime(Engine::DateTime value) const { CustomPrefs::SetDateTime(ENTER_GAME_TIME, value); }

Engine::DateTime GeneralSavings::ExitGameTime() const { return CustomPrefs::GetDateTime(EXIT_GAME_TIME); }
void GeneralSavings::SetExitGameTime(Engine::DateTime value) const { CustomPrefs::SetDateTime(EXIT_GAME_TIME, value); }

}  // namespace Persistence
