#pragma once
// ComboStreakManager: the combo streaks of the game scene, as the containers
// make it: it holds its constructor arguments.
#include "progression/model/combo_streak_config.hpp"

namespace Progression {

class ComboStreakManager {
public:
    explicit ComboStreakManager(const ComboStreakConfig* comboStreakConfig) : comboStreakConfig(comboStreakConfig) {}

    const ComboStreakConfig* comboStreakConfig;
};

}  // namespace Progression
