/*
 * Keeps the list of radio keys as one JSON value in CustomPrefs. Reading and replacing work on the
 * whole list, so a caller that adds one key must read, extend and write it back.
 */
#include "persistence/model/radio_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

std::vector<std::string> RadioSavings::MissionRadioKeysWithoutNotifications() const {
    return CustomPrefs::GetObjectValue(RADIO_KEYS_WITHOUT_NOTIFICATIONS, std::vector<std::string>{}, false);
}
void RadioSavings::SetMissionRadioKeysWithoutNotifications(const std::vector<std::string>& value) const {
    CustomPrefs::SetObjectValue(RADIO_KEYS_WITHOUT_NOTIFICATIONS, value, false, false);
}
void RadioSavings::DeleteMissionRadioKeysWithoutNotifications() const {
    // Removes the key itself, so the next read falls back to the empty list.
    CustomPrefs::DeleteKey(RADIO_KEYS_WITHOUT_NOTIFICATIONS);
}

}  // namespace Persistence

namespace Persistence {

Persistence::RadioSavings& SaveManager::RadioSavings() { return Instance<Persistence::RadioSavings>(); }

}  // namespace Persistence
