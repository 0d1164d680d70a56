#pragma once
// WorldLimits: how far the game's world reaches, far beyond any level (the
// sample's are 30 m across). Content, the navigation build and saved
// positions are held to it, so that a hostile or corrupt number reaches
// neither the physics nor the navigation build:
// - kMaxCoordinate: a position in the world lies within 5,000 m of the
//   origin on every axis (a cube 10 km across);
// - kMaxLength: a number of content that places or sizes something (a local
//   position, a scale factor, a size, a radius, a height) is at most
//   10,000 in magnitude.
// Every test also refuses what is not finite.
#include <cmath>
#include <glm/vec3.hpp>

namespace Engine::WorldLimits {

inline constexpr float kMaxCoordinate = 5000.0f;
inline constexpr float kMaxLength = 10000.0f;

inline bool IsFiniteWithin(float value, float limit) { return std::isfinite(value) && std::fabs(value) <= limit; }
inline bool IsFiniteWithin(const glm::vec3& value, float limit) {
    return IsFiniteWithin(value.x, limit) && IsFiniteWithin(value.y, limit) && IsFiniteWithin(value.z, limit);
}
// A position the world can hold.
inline bool IsInWorld(const glm::vec3& position) { return IsFiniteWithin(position, kMaxCoordinate); }

}  // namespace Engine::WorldLimits
