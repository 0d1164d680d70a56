#pragma once
// The autoplayer's budgets and reaches: how many simulated seconds each kind
// of goal may take before the run stops with it not reached, and how close
// the player comes to what it aims for. The autoplay's route and the window
// test that plays shop_01 by the mouse use the same.
#include <glm/vec3.hpp>

namespace Game::AutoplayReach {

inline constexpr float kSceneBudget = 15.0f;
inline constexpr float kWalkBudget = 20.0f;
inline constexpr float kPickBudget = 10.0f;
inline constexpr float kFightBudget = 60.0f;
inline constexpr float kWindowBudget = 8.0f;
inline constexpr float kTapBudget = 3.0f;
inline constexpr float kCountdownBudget = 10.0f;
inline constexpr float kTripBudget = 60.0f;
// Where the player stands to open a container: inside its pick trigger,
// beside its box.
inline constexpr float kCrateReach = 1.0f;
inline constexpr float kStandReach = 0.2f;
inline constexpr float kWeaponReach = 0.5f;
// Within this the player stands still and its weapon's attack cycle swings.
inline constexpr float kFightReach = 1.0f;
// The zombies that come for the player in shop_01 walk in from its east wall.
inline constexpr glm::vec3 kShopEastSide(8.0f, 0.0f, -1.0f);

}  // namespace Game::AutoplayReach
