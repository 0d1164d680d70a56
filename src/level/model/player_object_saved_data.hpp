#pragma once
// PlayerObjectSavedData: the player's health between runs
// ("player_save_data"); a healthCount of -1 means not set.
#include <boost/describe/class.hpp>

namespace Level {

struct PlayerObjectSavedData {
    float healthCount = -1.0f;
    float healedHealthCount = 0.0f;

    void UpdateHealthCount(float value) { healthCount = value; }
    void AddHealedHealthCount(float value) { healedHealthCount += value; }
    void ResetHealedHealthCount() { healedHealthCount = 0.0f; }
};
BOOST_DESCRIBE_STRUCT(PlayerObjectSavedData, (), (healthCount, healedHealthCount))

}  // namespace Level
