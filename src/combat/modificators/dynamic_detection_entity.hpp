#pragma once
// DynamicDetectionEntity: a detection request around a moving transform. It
// shares the dynamic detector of the same transform when mask and interval
// match, and makes a dynamic detector on it otherwise.
#include <memory>

#include "combat/modificators/detection_entry.hpp"
#include "combat/modificators/dynamic_zone_detector.hpp"
#include "platform/object/object.hpp"

namespace Core::ZoneDetector {

template <class T>
class DynamicDetectionEntity final : public DetectionEntry<T> {
public:
    using Callback = IDetectionEntry::Callback;

    DynamicDetectionEntity(float radius, Callback onEnter, Callback onExit, Callback onStay,
                           Engine::Transform* centerTransform)
        : DetectionEntry<T>(radius, std::move(onEnter), std::move(onExit), std::move(onStay)),
          CenterTransform(centerTransform) {}

    const Engine::Ref<Engine::Transform> CenterTransform;

    std::unique_ptr<ZoneDetector> CreateZoneDetector(int layerMask, float updateInterval) const override {
        return std::make_unique<DynamicZoneDetector>(layerMask, updateInterval, CenterTransform.Get());
    }
    bool CheckMatches(const ZoneDetector& zoneDetector) const override {
        const auto* detector = dynamic_cast<const DynamicZoneDetector*>(&zoneDetector);
        return detector != nullptr && detector->centerTransform.RawLife() == CenterTransform.RawLife() &&
               CenterTransform.IsSet();
    }
};

}  // namespace Core::ZoneDetector
