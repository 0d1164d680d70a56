/*
 * Runs a timed sphere overlap and hands the colliders found to the detection entries in turn.
 * Update decides when a pass is due, UpdateDetectedZone queries and walks the entries, and
 * ApplyChanges brings the list and the query radius up to date. While `passing` is set, a removal
 * only marks its slot and an addition waits in addedDuringPass, so the list keeps its size and
 * order under the walk.
 */
#include "combat/modificators/zone_detector.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/time.hpp"

namespace Core::ZoneDetector {

ZoneDetector::ZoneDetector(int layerMask, float updateInterval)
    : layerMask(layerMask), updateInterval(Clamped(updateInterval)) {}

float ZoneDetector::Clamped(float interval) {
    // Written as a negated comparison so that a NaN, which fails every ordered comparison, ends at
    // 0 together with the negative values.
    if (!(interval >= 0.0f)) return 0.0f;
    return std::min(interval, std::numeric_limits<float>::max());
}

bool ZoneDetector::IsValid() const { return EntriesCount() > 0; }

int ZoneDetector::EntriesCount() const {
    // Waiting entries count and marked slots do not: three slots with one marked, plus two
    // waiting, give 4. A detector whose only live entry was added during the pass therefore still
    // has entries.
    int count = static_cast<int>(addedDuringPass.size());
    for (const Slot& slot : detectionEntries) count += slot.removed ? 0 : 1;
    return count;
}

void ZoneDetector::AddDetectionEntry(std::shared_ptr<IDetectionEntry> entry) {
    if (entry == nullptr) return;
    if (passing) {
        addedDuringPass.push_back(std::move(entry));
        return;
    }
    detectionEntries.push_back(Slot{std::move(entry)});
    ApplyChanges();
}

// Goes by ID, not by object, so another entry with the same ID may be the one removed.
void ZoneDetector::RemoveDetectionEntry(const IDetectionEntry& entry) { RemoveDetectionEntry(entry.ID()); }

bool ZoneDetector::RemoveDetectionEntry(const std::string& id) {
    for (Slot& slot : detectionEntries) {
        // Marked slots are skipped so that, with duplicate IDs, a second removal in the same pass
        // reaches the next entry instead of the one already gone.
        if (slot.removed || slot.entry->ID() != id) continue;
        slot.removed = true;
        if (!passing) ApplyChanges();
        return true;
    }
    for (auto it = addedDuringPass.begin(); it != addedDuringPass.end(); ++it) {
        if ((*it)->ID() != id) continue;
        // Erased at once even during a pass, since the walk does not go over this list.
        addedDuringPass.erase(it);
        return true;
    }
    return false;
}

bool ZoneDetector::ContainsDetectionEntry(const std::string& id) const {
    for (const Slot& slot : detectionEntries)
        if (!slot.removed && slot.entry->ID() == id) return true;
    for (const auto& entry : addedDuringPass)
        if (entry->ID() == id) return true;
    return false;
}

bool ZoneDetector::CheckMatches(const IDetectionEntry& entry, int mask, float interval) const {
    // No positive float is smaller than denorm_min, so the difference has to be exactly 0:
    // intervals of 0.3 and 0.31 do not share a detector.
    return entry.CheckMatches(*this) && mask == layerMask &&
           std::abs(interval - updateInterval) < std::numeric_limits<float>::denorm_min();
}

void ZoneDetector::Update(float /*deltaTime*/) {
    float now = Engine::Time::time();
    // With an interval of 0.3 and a last pass at 10.0, a call at 10.25 returns and one at 10.35
    // runs; the next wait then counts from 10.35, not from 10.3.
    if (!(updateInterval < now - lastUpdateTime)) return;
    lastUpdateTime = now;
    UpdateDetectedZone();
}

void ZoneDetector::UpdateDetectedZone() {
    const glm::vec3 position = Position();
    int found = Engine::Physics::OverlapSphereNonAlloc(position, maxUpdateRadius, detectedColliders, layerMask);
    for (int i = 0; i < found; ++i)
        foundColliders[static_cast<std::size_t>(i)] = detectedColliders[static_cast<std::size_t>(i)];
    // Empties the slots left over from a larger previous result: with 7 colliders last time and 4
    // now, slots 4 to 6 are reset.
    for (int i = found; i < foundCount; ++i) foundColliders[static_cast<std::size_t>(i)].Reset();
    foundCount = found;

    passing = true;
    const std::size_t count = detectionEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (detectionEntries[i].removed) continue;
        // Held for the call: a callback may remove the entry.
        std::shared_ptr<IDetectionEntry> entry = detectionEntries[i].entry;
        entry->UpdateDetectedEntries(position, std::span(foundColliders.data(), static_cast<std::size_t>(found)),
                                     found);
    }
    passing = false;
    ApplyChanges();
}

void ZoneDetector::ApplyChanges() {
    // The radius comes last because it must reflect the final list: radii 3 and 8 give 8, and 3
    // once the larger entry is removed. An entry that changes its own radius is noticed at the
    // next call, at the latest after the next pass.
    std::erase_if(detectionEntries, [](const Slot& slot) { return slot.removed; });
    for (auto& entry : addedDuringPass) detectionEntries.push_back(Slot{std::move(entry)});
    addedDuringPass.clear();
    if (detectionEntries.empty()) {
        maxUpdateRadius = 0.0f;
        return;
    }
    float largest = std::numeric_limits<float>::lowest();
    for (const Slot& slot : detectionEntries) largest = std::max(largest, slot.entry->Radius());
    maxUpdateRadius = largest;
}

}  // namespace Core::ZoneDetector
