#pragma once
// FortuneWheelSavings: the fortune wheel.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "offers/model/fortune_wheel_saved_data.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class FortuneWheelSavings {
public:
    static constexpr const char* FORTUNE_WHEEL_SAVED_KEY = "fortune_wheel_saved_key";

    FortuneWheelSavings() = default;

    // Package JSON; a new record when absent.
    FortuneWheel::Models::FortuneWheelSavedData FortuneWheelSavedData() const;
    void SetFortuneWheelSavedData(const FortuneWheel::Models::FortuneWheelSavedData& value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::FortuneWheelSavings& FortuneWheelSavings();
}
