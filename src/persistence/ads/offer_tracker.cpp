/*
 * Watches an object frame by frame until it enters the middle of the camera's view, then reports
 * it through the subclass's TrackOffer. The constructor joins the update loop, and CustomUpdate
 * leaves it before reporting, so one tracker reports at most once.
 */
#include "persistence/ads/offer_tracker.hpp"

#include "core/update/update_manager.hpp"
#include "persistence/ads/ads_controller.hpp"

namespace Persistence {

OfferTracker::OfferTracker(Engine::Transform* transform, Engine::Camera* camera, std::string adsPlace)
    : transform(transform), camera(camera), adsPlace(std::move(adsPlace)) {
    Core::UpdateManager::AddToUpdate(this);
}

OfferTracker::~OfferTracker() { OfferTracker::Dispose(); }

bool OfferTracker::IsInTrackRange(const glm::vec3& viewportPoint) {
    // Both ends count: x = 0.15 is in range, 0.1 is not.
    auto inRange = [](float value) { return value >= MIN_VALUE_FOR_TRACK && value <= MAX_VALUE_FOR_TRACK; };
    return viewportPoint.z > 0 && inRange(viewportPoint.x) && inRange(viewportPoint.y);
}

void OfferTracker::CustomUpdate(float /*deltaTime*/) {
    if (!transform || !camera) return;
    if (!IsInTrackRange(camera->WorldToViewportPoint(transform->position()))) return;
    Dispose();
    TrackOffer();
}

// Runs a second time for a tracker that has reported, first from CustomUpdate and later from the
// destructor, so removal is also requested for an object that has already left the loop.
void OfferTracker::Dispose() {
    if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::RemoveFromUpdate(this);
}

void RewardedOfferTracker::TrackOffer() { AdsController::TrackRewardedOffer(adsPlace); }

SpecialLootOfferTracker::SpecialLootOfferTracker(Engine::Transform* transform, Engine::Camera* camera,
                                                 std::string adsPlace, std::function<void(const std::string&)> callback)
    : OfferTracker(transform, camera, std::move(adsPlace)), callback(std::move(callback)) {}

void SpecialLootOfferTracker::TrackOffer() {
    if (!callback) return;
    // The call may destroy this tracker: it runs on copies.
    std::function<void(const std::string&)> report = callback;
    const std::string place = adsPlace;
    report(place);
}

}  // namespace Persistence
