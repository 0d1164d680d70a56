/*
 * Keeps the detectors of the game in one lazily made instance and drives them from the update
 * loop. The static methods forward to that instance, where Add finds or makes a detector for an
 * entry and Remove searches the detectors and then the waiting list. During CustomUpdate additions
 * are queued in addedDuringUpdate, because a new detector could reallocate the vector being
 * walked.
 */
#include "combat/modificators/zone_detector_manager.hpp"

#include <utility>

#include "core/update/update_manager.hpp"
#include "platform/util/static_reset.hpp"

namespace Core::ZoneDetector {
namespace {

std::unique_ptr<ZoneDetectorManager>& Stored() {
    static std::unique_ptr<ZoneDetectorManager> instance;
    // A function-local static, so the callback is registered once. It destroys the manager but
    // leaves the empty pointer in place, and the next Instance call fills it again.
    static const bool registered = Engine::StaticReset::Register([] { instance.reset(); });
    (void)registered;
    return instance;
}

}  // namespace

ZoneDetectorManager::ZoneDetectorManager() { UpdateManager::AddToUpdate(static_cast<IUpdate*>(this)); }

ZoneDetectorManager::~ZoneDetectorManager() {
    // The update manager may already be gone at this point, so its existence is checked before the
    // removal.
    if (UpdateManager::IsInstanceExist()) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this));
}

ZoneDetectorManager& ZoneDetectorManager::Instance() {
    std::unique_ptr<ZoneDetectorManager>& stored = Stored();
    if (stored == nullptr) stored = std::make_unique<ZoneDetectorManager>();
    return *stored;
}

void ZoneDetectorManager::AddDetector(std::shared_ptr<IDetectionEntry> detectionEntry, int layerMask,
                                      float updateInterval) {
    Instance().Add(std::move(detectionEntry), layerMask, updateInterval);
}

void ZoneDetectorManager::RemoveDetector(const IDetectionEntry& detectionEntry) { RemoveDetector(detectionEntry.ID()); }

void ZoneDetectorManager::RemoveDetector(const std::string& detectionEntryId) { Instance().Remove(detectionEntryId); }

void ZoneDetectorManager::Add(std::shared_ptr<IDetectionEntry> entry, int layerMask, float updateInterval) {
    if (entry == nullptr) return;
    // Again at each addition: a loop made anew since has not heard of it.
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(this));
    if (updating) {
        addedDuringUpdate.push_back(PendingEntry{std::move(entry), layerMask, updateInterval});
        return;
    }
    for (const auto& detector : detectors)
        if (detector->CheckMatches(*entry, layerMask, updateInterval)) {
            detector->AddDetectionEntry(std::move(entry));
            // Must return here: the entry has been moved away, and another turn of the loop would
            // dereference an empty pointer.
            return;
        }
    std::unique_ptr<ZoneDetector> detector = entry->CreateZoneDetector(layerMask, updateInterval);
    // An entry that makes no detector is dropped without notice to the caller.
    if (detector == nullptr) return;
    detector->AddDetectionEntry(std::move(entry));
    detectors.push_back(std::move(detector));
}

// Works directly during the walk too, as a detector in its pass only marks the slot. A detector
// emptied here stays in the list until CustomUpdate finds it invalid.
void ZoneDetectorManager::Remove(const std::string& id) {
    for (const auto& detector : detectors)
        if (detector->RemoveDetectionEntry(id)) return;
    for (auto it = addedDuringUpdate.begin(); it != addedDuringUpdate.end(); ++it)
        if (it->entry->ID() == id) {
            addedDuringUpdate.erase(it);
            return;
        }
}

void ZoneDetectorManager::CustomUpdate(float deltaTime) {
    updating = true;
    invalid.clear();
    // Detectors are only appended after the walk: the list stays put under it.
    for (std::size_t i = 0; i < detectors.size(); ++i) {
        if (detectors[i]->IsValid())
            detectors[i]->Update(deltaTime);
        else
            invalid.push_back(i);
    }
    updating = false;
    // Erased from the back so the remaining indices stay right: with 1 and 3 marked, removing 1
    // first would shift the detector at 3 to 2.
    for (auto it = invalid.rbegin(); it != invalid.rend(); ++it)
        detectors.erase(detectors.begin() + static_cast<std::ptrdiff_t>(*it));
    std::vector<PendingEntry> added = std::move(addedDuringUpdate);
    addedDuringUpdate.clear();
    // Runs with `updating` already false, or Add would queue the entries again, and after the
    // erasing, so no entry joins a detector about to be dropped.
    for (PendingEntry& pending : added) Add(std::move(pending.entry), pending.layerMask, pending.updateInterval);
}

}  // namespace Core::ZoneDetector
