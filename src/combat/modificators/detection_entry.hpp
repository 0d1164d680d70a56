#pragma once
// DetectionEntry: a detection request for the components of type T (an
// engine component class) within `Radius` of the detector's centre. Its ID
// is a new GUID text, made with the entry from a generator of the zone
// detector's own, so that making an entry takes no draw of the game's
// shared random numbers.
//
// A pass (UpdateDetectedEntries), over the colliders the detector found:
// each collider whose transform position lies closer than `Radius`
// (strictly; so a radius of 0 or less detects nothing) and whose object
// has a T adds that T to this pass's set; OnStay is called when the T was
// already inside, else the T joins DetectedObjects and OnEnter is called.
// Then each T of DetectedObjects that this pass did not find leaves it, and
// OnExit is called. Callbacks are called once per event (a T with two
// colliders in reach gets OnEnter and OnStay in the pass it arrives) and
// may be none; at a callback, DetectedObjects already holds the changes
// made before it. DetectedObjects keeps the order in which the Ts came in,
// and survives the entry's removal from its detector.
//
// Which T a collider has is looked up once and cached for all entries of
// the same T, none included, under the collider's instance id (an id is
// never given twice in a run, so a collider made where a destroyed one was
// is not taken for it). The T is held as a reference: an entry whose
// collider or T is gone is dropped, the one of a live collider whose T is
// gone is looked up again, and the cache is emptied at the static reset.
#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "combat/model/i_detection_entry.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/static_reset.hpp"

namespace Core::ZoneDetector {

// A new GUID text for an entry.
std::string NewDetectionEntryId();

template <class T>
class DetectionEntry : public IDetectionEntry {
public:
    const std::string& ID() const override { return id; }
    float Radius() const override { return radius; }
    const Callback& OnEnter() const override { return onEnter; }
    const Callback& OnExit() const override { return onExit; }
    const Callback& OnStay() const override { return onStay; }
    const std::vector<Engine::Ref<T>>& DetectedObjects() const { return detectedObjects; }

    void UpdateDetectedEntries(const glm::vec3& referencePosition,
                               std::span<const Engine::Ref<Engine::Collider>> colliders, int amount) override {
        newDetectedObjects.clear();
        const std::size_t count = std::min(colliders.size(), static_cast<std::size_t>(amount < 0 ? 0 : amount));
        for (std::size_t i = 0; i < count; ++i) {
            Engine::Collider* collider = colliders[i].Get();
            if (collider == nullptr) continue;
            if (!(radius > glm::distance(referencePosition, collider->transform()->position()))) continue;
            T* component = TryGetComponent(collider);
            if (component == nullptr) continue;
            if (!Contains(newDetectedObjects, *component)) newDetectedObjects.emplace_back(component);
            if (Contains(detectedObjects, *component)) {
                Call(onStay);
            } else {
                detectedObjects.emplace_back(component);
                Call(onEnter);
            }
        }
        tempDetectedObjects = detectedObjects;
        for (const Engine::Ref<T>& component : tempDetectedObjects) {
            if (Contains(newDetectedObjects, component)) continue;
            Erase(detectedObjects, component);
            Call(onExit);
        }
        tempDetectedObjects.clear();
    }

protected:
    DetectionEntry(float radius, Callback onEnter, Callback onExit, Callback onStay)
        : id(NewDetectionEntryId()),
          radius(radius),
          onEnter(std::move(onEnter)),
          onExit(std::move(onExit)),
          onStay(std::move(onStay)) {}

private:
    struct CacheEntry {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<T> component;  // never set: the collider's object has no T
    };
    struct ComponentsCache {
        std::unordered_map<int, CacheEntry> entries;
        std::size_t sweepAt = kFirstSweep;
    };
    static constexpr std::size_t kFirstSweep = 256;

    static ComponentsCache& Cache() {
        static ComponentsCache cache;
        static const bool registered = Engine::StaticReset::Register([] {
            cache.entries.clear();
            cache.sweepAt = kFirstSweep;
        });
        (void)registered;
        return cache;
    }

    static T* TryGetComponent(Engine::Collider* collider) {
        ComponentsCache& cache = Cache();
        const int key = collider->GetInstanceID();
        if (auto found = cache.entries.find(key); found != cache.entries.end()) {
            const CacheEntry& entry = found->second;
            if (entry.collider.Get() == collider) {
                if (!entry.component.IsSet()) return nullptr;
                if (T* component = entry.component.Get()) return component;
            }
            cache.entries.erase(found);
        }
        if (cache.entries.size() >= cache.sweepAt) Sweep(cache);
        T* component = collider->gameObject()->template GetComponent<T>();
        cache.entries.emplace(key, CacheEntry{Engine::Ref<Engine::Collider>(collider), Engine::Ref<T>(component)});
        return component;
    }

    // Drops the entries of colliders that are gone, and lets the cache grow
    // to twice what is left before the next sweep.
    static void Sweep(ComponentsCache& cache) {
        std::erase_if(cache.entries, [](const auto& item) {
            const CacheEntry& entry = item.second;
            return !entry.collider || (entry.component.IsSet() && !entry.component);
        });
        cache.sweepAt = std::max(kFirstSweep, cache.entries.size() * 2);
    }

    // The same object: its life record, which outlives it while referenced.
    static bool Same(const Engine::Ref<T>& a, const void* life) { return a.RawLife().get() == life; }
    static bool Contains(const std::vector<Engine::Ref<T>>& set, const T& component) {
        const void* life = component.Life().get();
        for (const Engine::Ref<T>& item : set)
            if (Same(item, life)) return true;
        return false;
    }
    static bool Contains(const std::vector<Engine::Ref<T>>& set, const Engine::Ref<T>& component) {
        const void* life = component.RawLife().get();
        for (const Engine::Ref<T>& item : set)
            if (Same(item, life)) return true;
        return false;
    }
    static void Erase(std::vector<Engine::Ref<T>>& set, const Engine::Ref<T>& component) {
        const void* life = component.RawLife().get();
        for (auto it = set.begin(); it != set.end(); ++it)
            if (Same(*it, life)) {
                set.erase(it);
                return;
            }
    }
    // The callbacks are the entry's own and never replaced; the entry is
    // held by its detector during the pass.
    static void Call(const Callback& callback) {
        if (callback) callback();
    }

    std::string id;
    float radius;
    Callback onEnter;
    Callback onExit;
    Callback onStay;
    std::vector<Engine::Ref<T>> detectedObjects;
    std::vector<Engine::Ref<T>> newDetectedObjects;
    std::vector<Engine::Ref<T>> tempDetectedObjects;
};

}  // namespace Core::ZoneDetector
