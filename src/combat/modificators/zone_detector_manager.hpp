#pragma once
// ZoneDetectorManager: the one owner of the zone detectors. Made on first
// use (its static operations, or Instance), it registers in the update loop
// and stays there for the rest of the run: its per-frame call stops while
// updates are locked, so detection pauses with the game. A static reset
// drops it with its detectors.
//
// AddDetector(entry, layerMask, updateInterval) gives the entry to the first
// detector that it matches (the same centre, the same mask and an equal
// interval, ZoneDetector::CheckMatches), or to a new detector that the
// entry makes. RemoveDetector(id) takes the first entry with that ID out of
// the first detector that holds one, and calls no exit callbacks; a
// detector left empty is dropped at the next update.
//
// The update walks the detectors in order: a valid one runs its Update, an
// invalid one (no entries, or a dynamic centre gone) is dropped after the
// walk, without exit callbacks. Detectors and entries added by a callback
// during the walk are added after it and take part from the next update;
// an entry removed during the walk is not called any more.
#include <memory>
#include <string>
#include <vector>

#include "combat/model/i_detection_entry.hpp"
#include "combat/modificators/zone_detector.hpp"
#include "core/update/update_interfaces.hpp"

namespace Core::ZoneDetector {

class ZoneDetectorManager final : public IUpdate {
public:
    ZoneDetectorManager();
    ~ZoneDetectorManager() override;
    ZoneDetectorManager(const ZoneDetectorManager&) = delete;
    ZoneDetectorManager& operator=(const ZoneDetectorManager&) = delete;

    static ZoneDetectorManager& Instance();

    static void AddDetector(std::shared_ptr<IDetectionEntry> detectionEntry, int layerMask, float updateInterval);
    static void RemoveDetector(const IDetectionEntry& detectionEntry);
    static void RemoveDetector(const std::string& detectionEntryId);

    const std::vector<std::unique_ptr<ZoneDetector>>& Detectors() const { return detectors; }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

private:
    struct PendingEntry {
        std::shared_ptr<IDetectionEntry> entry;
        int layerMask;
        float updateInterval;
    };
    void Add(std::shared_ptr<IDetectionEntry> entry, int layerMask, float updateInterval);
    void Remove(const std::string& id);

    std::vector<std::unique_ptr<ZoneDetector>> detectors;
    std::vector<PendingEntry> addedDuringUpdate;
    std::vector<std::size_t> invalid;
    bool updating = false;
};

}  // namespace Core::ZoneDetector
