#pragma once
// StaticDetectionEntity: a detection request around a fixed point. It shares
// the static detector whose centre lies within 1e-5 of its Position (a
// squared distance below 1e-10) when mask and interval match, and makes a
// static detector at its Position otherwise.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "combat/modificators/detection_entry.hpp"
#include "combat/modificators/static_zone_detector.hpp"

namespace Core::ZoneDetector {

template <class T>
class StaticDetectionEntity final : public DetectionEntry<T> {
public:
    using Callback = IDetectionEntry::Callback;

    StaticDetectionEntity(float radius, Callback onEnter, Callback onExit, Callback onStay, const glm::vec3& position)
        : DetectionEntry<T>(radius, std::move(onEnter), std::move(onExit), std::move(onStay)), Position(position) {}

    const glm::vec3 Position;

    std::unique_ptr<ZoneDetector> CreateZoneDetector(int layerMask, float updateInterval) const override {
        return std::make_unique<StaticZoneDetector>(layerMask, updateInterval, Position);
    }
    bool CheckMatches(const ZoneDetector& zoneDetector) const override {
        const auto* detector = dynamic_cast<const StaticZoneDetector*>(&zoneDetector);
        if (detector == nullptr) return false;
        const glm::vec3 offset = detector->centerPosition - Position;
        return glm::dot(offset, offset) < 1e-10f;
    }
};

}  // namespace Core::ZoneDetector
