#pragma once
// ComboStreakManager: the combo streaks of the game scene. This is the part
// the containers make: it holds its constructor arguments; the progression
// completes it.
#include "progression/model/combo_streak_config.hpp"

namespace Progression {

class ComboStreakManager {
public:
    explicit ComboStreakManager(const ComboStreakConfig* comboStreakConfig) : comboStreakConfig(comboStreakConfig) {}

    const ComboStreakConfig* comboStreakConfig;
};

}  // namespace Progression
