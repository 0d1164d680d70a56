/*
 * Reads and writes the fortune wheel's state as one stored record, with a default-made one as the
 * fallback on reading.
 */
#include "offers/model/fortune_wheel_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

FortuneWheel::Models::FortuneWheelSavedData FortuneWheelSavings::FortuneWheelSavedData() const {
    return CustomPrefs::GetObjectValue(FORTUNE_WHEEL_SAVED_KEY, FortuneWheel::Models::FortuneWheelSavedData{}, false);
}
void FortuneWheelSavings::SetFortuneWheelSavedData(const FortuneWheel::Models::FortuneWheelSavedData& value) const {
    // The last flag must match the getter's, since it selects the JSON form the record is stored
    // in.
    CustomPrefs::SetObjectValue(FORTUNE_WHEEL_SAVED_KEY, value, false, false);
}

}  // namespace Persistence

namespace Persistence {

Persistence::FortuneWheelSavings& SaveManager::FortuneWheelSavings() {
    return Instance<Persistence::FortuneWheelSavings>();
}

}  // namespace Persistence
