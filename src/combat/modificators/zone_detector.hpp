#pragma once
// ZoneDetector: one sphere query shared by the detection entries of the same
// centre, layer mask and update interval (combat/model/i_detection_entry.hpp).
// At each Update, when more than `updateInterval` seconds of game time
// (scaled) have passed since its last pass, strictly, it runs a pass: one
// non-allocating sphere overlap at Position with the largest radius of its
// entries, on `layerMask`, into a buffer of 100 colliders (more are not
// seen), then each entry's pass over what it found, in order of addition.
//
// The largest radius is 10 until the first entry comes, then follows the
// entries' radii (0 with none left). The interval is clamped to 0 or more
// (a NaN is 0). A detector without entries is invalid (IsValid), and so is
// a dynamic one whose centre is gone; the manager drops it.
//
// Entries added or removed during a pass (by a callback) change the list
// after it: the pass goes over the entries there when it began, minus those
// removed meanwhile (an entry whose own callback removes it finishes its
// pass, so its set stays whole); entries added during it wait for the next.
#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/i_detection_entry.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Core::ZoneDetector {

class ZoneDetector {
public:
    static constexpr int kDetectedCollidersCount = 100;
    static constexpr float kDefaultUpdateInterval = 0.3f;

    ZoneDetector(int layerMask, float updateInterval);
    virtual ~ZoneDetector() = default;
    ZoneDetector(const ZoneDetector&) = delete;
    ZoneDetector& operator=(const ZoneDetector&) = delete;

    virtual glm::vec3 Position() const = 0;
    virtual bool IsValid() const;

    float UpdateInterval() const { return updateInterval; }
    void SetUpdateInterval(float value) { updateInterval = Clamped(value); }
    int LayerMask() const { return layerMask; }
    float MaxUpdateRadius() const { return maxUpdateRadius; }
    float LastUpdateTime() const { return lastUpdateTime; }
    int EntriesCount() const;

    void AddDetectionEntry(std::shared_ptr<IDetectionEntry> entry);
    void RemoveDetectionEntry(const IDetectionEntry& entry);
    // Removes the first entry with this ID; false when there is none.
    bool RemoveDetectionEntry(const std::string& id);
    bool ContainsDetectionEntry(const std::string& id) const;
    bool CheckMatches(const IDetectionEntry& entry, int layerMask, float updateInterval) const;
    void Update(float deltaTime);

private:
    struct Slot {
        std::shared_ptr<IDetectionEntry> entry;
        bool removed = false;
    };
    static float Clamped(float interval);
    void UpdateDetectedZone();
    // Drops the removed entries, adds the waiting ones, and takes the
    // largest radius.
    void ApplyChanges();

    std::vector<Slot> detectionEntries;
    std::vector<std::shared_ptr<IDetectionEntry>> addedDuringPass;
    float lastUpdateTime = 0.0f;
    float maxUpdateRadius = 10.0f;
    int layerMask;
    std::array<Engine::Collider*, kDetectedCollidersCount> detectedColliders{};
    // What the last query found, held so that a callback that destroys a
    // collider leaves an empty reference behind.
    std::array<Engine::Ref<Engine::Collider>, kDetectedCollidersCount> foundColliders;
    int foundCount = 0;
    float updateInterval = kDefaultUpdateInterval;
    bool passing = false;
};

}  // namespace Core::ZoneDetector
