#pragma once
// IDetectionEntry: one request to the zone detector
// (combat/modificators/zone_detector_manager.hpp): tell which components of
// a type are within `Radius` of a centre, and call back when they come in
// (OnEnter), stay (OnStay, at each pass) and leave (OnExit). Callbacks take
// no arguments and may be none; the listener reads the entry's detected set.
// The entries are DetectionEntry's kinds (combat/modificators/).
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <string>

#include "platform/events/action.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Core::ZoneDetector {

class ZoneDetector;

class IDetectionEntry {
public:
    using Callback = Engine::Action<>;

    virtual ~IDetectionEntry() = default;

    virtual const std::string& ID() const = 0;
    virtual float Radius() const = 0;
    virtual const Callback& OnEnter() const = 0;
    virtual const Callback& OnExit() const = 0;
    virtual const Callback& OnStay() const = 0;
    // One detection pass over the first `amount` colliders that the
    // detector's query found around `referencePosition` (a collider
    // destroyed since reads as empty and is skipped).
    virtual void UpdateDetectedEntries(const glm::vec3& referencePosition,
                                       std::span<const Engine::Ref<Engine::Collider>> colliders, int amount) = 0;
    // A new detector suited to this request.
    virtual std::unique_ptr<ZoneDetector> CreateZoneDetector(int layerMask, float updateInterval) const = 0;
    // Whether this request can share the detector.
    virtual bool CheckMatches(const ZoneDetector& zoneDetector) const = 0;
};

}  // namespace Core::ZoneDetector
