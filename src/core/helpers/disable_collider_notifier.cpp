#include "core/helpers/disable_collider_notifier.hpp"

#include <algorithm>

#include "core/update/update_manager.hpp"

namespace Core {

namespace {

// The lists are made up front for a horde: the colliders watched at once
// (every unit of a crowd inside some unit's trigger), and the owners that
// watch with the colliders each watches.
constexpr std::size_t kPreparedColliders = 128;
constexpr std::size_t kPreparedOwners = 128;
constexpr std::size_t kPreparedPairs = 16;
// Watchers per collider made up front: a unit's collider is watched by the
// few activators round it (the player's by the whole crowd, whose entry
// grows once and keeps its room).
constexpr int kPreparedCallbacks = 4;

}  // namespace

DisableColliderNotifier::~DisableColliderNotifier() { Dispose(); }

DisableColliderNotifier::ColliderEntry* DisableColliderNotifier::Find(const Engine::Collider* collider) {
    for (const auto& e : colliders)
        if (e->collider.Get() == collider) return e.get();
    return nullptr;
}

void DisableColliderNotifier::Add(const void* id, Engine::Collider* collider, Callback callback) {
    if (collider == nullptr) return;
    ColliderEntry* entry = Find(collider);
    if (entry == nullptr) {
        if (spareEntries.empty()) {
            colliders.push_back(std::make_unique<ColliderEntry>(ColliderEntry{collider, {}}));
            colliders.back()->callbacks.Reserve(kPreparedCallbacks);
        } else {
            colliders.push_back(std::move(spareEntries.back()));
            spareEntries.pop_back();
            colliders.back()->collider = collider;
        }
        entry = colliders.back().get();
    }
    entry->callbacks.Add(callback);
    auto owner = std::find_if(owners.begin(), owners.end(), [&](const OwnerEntry& o) { return o.id == id; });
    if (owner == owners.end()) {
        // A free entry (its list kept) before a new one.
        owner = std::find_if(owners.begin(), owners.end(), [](const OwnerEntry& o) { return o.id == nullptr; });
        if (owner == owners.end()) {
            owner = owners.insert(owners.end(), OwnerEntry{nullptr, {}});
            owner->pairs.reserve(kPreparedPairs);
        }
        owner->id = id;
    }
    owner->pairs.emplace_back(Engine::Ref<Engine::Collider>(collider), std::move(callback));
}

void DisableColliderNotifier::Remove(Engine::Collider* collider, const Callback& callback) {
    if (collider == nullptr) return;
    auto entry =
        std::find_if(colliders.begin(), colliders.end(), [&](const auto& e) { return e->collider.Get() == collider; });
    if (entry == colliders.end()) return;
    (*entry)->callbacks.Remove(callback);
    for (OwnerEntry& owner : owners) {
        auto pair = std::find_if(owner.pairs.begin(), owner.pairs.end(),
                                 [&](const auto& p) { return p.first.Get() == collider && p.second == callback; });
        if (pair == owner.pairs.end()) continue;
        owner.pairs.erase(pair);
        if (owner.pairs.empty()) owner.id = nullptr;  // free for the next owner
        break;
    }
    // An entry whose callbacks are running may go: they finish on their own
    // (a callback added to it meanwhile, for another collider, waits for
    // that collider's next call).
    if ((*entry)->callbacks.IsNone()) Forget(entry);
}

void DisableColliderNotifier::Forget(std::vector<std::unique_ptr<ColliderEntry>>::iterator entry) {
    (*entry)->collider = nullptr;
    (*entry)->callbacks.Clear();
    spareEntries.push_back(std::move(*entry));
    colliders.erase(entry);
}

void DisableColliderNotifier::Remove(const void* id) {
    auto owner = std::find_if(owners.begin(), owners.end(), [&](const OwnerEntry& o) { return o.id == id; });
    if (owner == owners.end()) return;
    // Taken out first, in the kept list: a removal must not disturb the
    // list it walks.
    removing.clear();
    removing.swap(owner->pairs);
    owner->id = nullptr;
    for (const auto& [collider, callback] : removing) Remove(collider.Get(), callback);
    removing.clear();
}

void DisableColliderNotifier::Initialize() {
    if (registered) return;
    registered = true;
    // Room for a crowd of watched colliders, which arrive in the middle of
    // a fight.
    colliders.reserve(kPreparedColliders);
    spareEntries.reserve(kPreparedColliders);
    notices.reserve(kPreparedColliders);
    while (spareEntries.size() + colliders.size() < kPreparedColliders) {
        spareEntries.push_back(std::make_unique<ColliderEntry>());
        spareEntries.back()->callbacks.Reserve(kPreparedCallbacks);
    }
    owners.reserve(kPreparedOwners);
    while (owners.size() < kPreparedOwners) {
        owners.push_back(OwnerEntry{nullptr, {}});
        owners.back().pairs.reserve(kPreparedPairs);
    }
    removing.reserve(kPreparedPairs);
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(this));
}

void DisableColliderNotifier::Dispose() {
    if (!registered) return;
    registered = false;
    if (UpdateManager::IsInstanceExist()) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this));
}

void DisableColliderNotifier::CustomUpdate(float /*deltaTime*/) {
    notices.clear();
    for (std::size_t i = colliders.size(); i-- > 0;)
        if (!colliders[i]->collider) Forget(colliders.begin() + static_cast<std::ptrdiff_t>(i));
    for (const auto& e : colliders)
        if (!e->collider->enabled()) notices.push_back(e->collider);
    Engine::DestructionWatch::Scope scope(watch);
    for (std::size_t i = 0; i < notices.size(); ++i) {
        Engine::Collider* collider = notices[i].Get();
        if (collider == nullptr) continue;  // destroyed by an earlier callback
        // Its callbacks as they are now: one removed by an earlier callback
        // is not called.
        ColliderEntry* entry = Find(collider);
        if (entry == nullptr) continue;
        entry->callbacks.Invoke(collider);
        if (scope.Destroyed()) return;
    }
    notices.clear();
}

}  // namespace Core
