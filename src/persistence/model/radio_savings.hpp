#pragma once
// RadioSavings: the radio messages whose notification was dismissed.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <string>
#include <vector>

#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class RadioSavings {
public:
    static constexpr const char* RADIO_KEYS_WITHOUT_NOTIFICATIONS = "radio_keys_without_notifications";

    RadioSavings() = default;

    // Package JSON; empty when absent.
    std::vector<std::string> MissionRadioKeysWithoutNotifications() const;
    void SetMissionRadioKeysWithoutNotifications(const std::vector<std::string>& value) const;
    // Every update shows the radio notifications anew (flushes).
    void DeleteMissionRadioKeysWithoutNotifications() const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::RadioSavings& RadioSavings();
}
