#pragma once
// Offer trackers: a tracker watches one object that can be taken for a
// rewarded ad (a loot container, a weapon) and reports, once in its life,
// that the object has come into the player's view.
//
// A tracker registers itself with the update loop when it is made and
// pauses while the loop is locked. Each frame it projects the tracked
// object's position into the camera's viewport; when the point lies in
// front of the camera (depth above 0) and both x and y lie within 0.15 to
// 0.9 inclusive, it unregisters (Dispose) and reports (TrackOffer). A
// point behind the camera never counts, though the projection mirrors such
// points into the viewport. A tracked object or camera that is gone is
// not tracked. Dispose (also run by the destructor) unregisters the
// tracker while the update loop exists; its creator disposes it when it is
// destroyed, and a tracker that was disposed never reports.
//
// TrackOffer runs last: a report may destroy the tracker's creator and with
// it the tracker.
#include <functional>
#include <string>

#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Persistence {

class OfferTracker : public Core::IUpdate {
public:
    static constexpr float MIN_VALUE_FOR_TRACK = 0.15f;
    static constexpr float MAX_VALUE_FOR_TRACK = 0.9f;

    OfferTracker(Engine::Transform* transform, Engine::Camera* camera, std::string adsPlace);
    OfferTracker(const OfferTracker&) = delete;
    OfferTracker& operator=(const OfferTracker&) = delete;
    ~OfferTracker() override;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }
    virtual void Dispose();

    // Whether a viewport point counts as in the player's view.
    static bool IsInTrackRange(const glm::vec3& viewportPoint);

protected:
    virtual void TrackOffer() = 0;

    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Engine::Camera> camera;
    std::string adsPlace;
};

// Reports the offer of a rewarded ad to the SDK through the ads controller.
class RewardedOfferTracker : public OfferTracker {
public:
    using OfferTracker::OfferTracker;

protected:
    void TrackOffer() override;
};

// Calls its callback with the ad place.
class SpecialLootOfferTracker : public OfferTracker {
public:
    SpecialLootOfferTracker(Engine::Transform* transform, Engine::Camera* camera, std::string adsPlace,
                            std::function<void(const std::string&)> callback);

protected:
    void TrackOffer() override;

    std::function<void(const std::string&)> callback;
};

}  // namespace Persistence
