#pragma once
// StaticZoneDetector: a zone detector around a fixed point.
#include <glm/vec3.hpp>

#include "combat/modificators/zone_detector.hpp"

namespace Core::ZoneDetector {

class StaticZoneDetector final : public ZoneDetector {
public:
    StaticZoneDetector(int layerMask, float updateInterval, const glm::vec3& centerPosition)
        : ZoneDetector(layerMask, updateInterval), centerPosition(centerPosition) {}

    const glm::vec3 centerPosition;

    glm::vec3 Position() const override { return centerPosition; }
};

}  // namespace Core::ZoneDetector
