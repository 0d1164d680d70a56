#pragma once
// DynamicZoneDetector: a zone detector around a transform's current
// position; invalid once the transform is gone.
#include <glm/vec3.hpp>

#include "combat/modificators/zone_detector.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace Core::ZoneDetector {

class DynamicZoneDetector final : public ZoneDetector {
public:
    DynamicZoneDetector(int layerMask, float updateInterval, Engine::Transform* centerTransform)
        : ZoneDetector(layerMask, updateInterval), centerTransform(centerTransform) {}

    const Engine::Ref<Engine::Transform> centerTransform;

    glm::vec3 Position() const override { return centerTransform->position(); }
    bool IsValid() const override { return ZoneDetector::IsValid() && centerTransform; }
};

}  // namespace Core::ZoneDetector
