/*
 * Lends out ragdoll pairs and bone hierarchies from first-in, first-out queues found by string
 * keys. Adding an entry deactivates its objects and moves them under the pool; a successful take
 * removes the entry, activates the objects and moves them to the caller's parent. Entries hold
 * references that can go empty when their objects are destroyed, so taking skips such entries,
 * while the counting methods still include them.
 */
#include "units/sliceable_ragdoll_pools.hpp"

#include "platform/object/game_object.hpp"
#include "platform/util/static_reset.hpp"

namespace Units {

namespace {

Engine::Ref<SliceableRagdollPools>& Stored() {
    static Engine::Ref<SliceableRagdollPools> stored;
    // As the initializer of a static, the registration runs once however often Stored is called.
    // The registered callback empties the reference, so the next Instance call makes a new pool.
    static const bool registered = Engine::StaticReset::Register([] { stored.Reset(); });
    (void)registered;
    return stored;
}

void Take(ObjectRagdoll* ragdoll, Engine::Transform* parent) {
    if (ragdoll == nullptr) return;
    ragdoll->gameObject()->SetActive(true);
    ragdoll->transform()->SetParent(parent, true);
}

// All cleanup happens here, since Take just activates and reparents: whatever state is left on the
// ragdoll now is what its next user gets.
void Park(ObjectRagdoll* ragdoll, Engine::Transform* pool) {
    if (ragdoll == nullptr) return;
    ragdoll->DisableRagdoll();
    ragdoll->ResetBones();
    ragdoll->gameObject()->SetActive(false);
    ragdoll->transform()->SetParent(pool, true);
}

}  // namespace

SliceableRagdollPools& SliceableRagdollPools::Instance() {
    Engine::Ref<SliceableRagdollPools>& stored = Stored();
    // The reference also tests false after the pool object was destroyed. The replacement starts
    // with empty queues.
    if (!stored) {
        Engine::GameObject* object = Engine::GameObject::Create("SliceableRagdollPools");
        stored = Engine::Ref<SliceableRagdollPools>(object->AddComponent<SliceableRagdollPools>());
    }
    return *stored.Get();
}

bool SliceableRagdollPools::TryGetObjectRagdoll(const std::string& unitKey, const std::string& poolKey,
                                                Engine::Transform* parent, RagdollsByParts& pair) {
    pair = RagdollsByParts{};
    auto unit = objectRagdollsByUnitKey_.find(unitKey);
    if (unit == objectRagdollsByUnitKey_.end()) return false;
    auto queue = unit->second.find(poolKey);
    if (queue == unit->second.end()) return false;
    // Dead entries are dropped on the way: with a destroyed pair in front of a live one, the first
    // is discarded, the second is returned and the queue ends up empty. A pair with one half gone
    // is discarded as well.
    while (!queue->second.empty()) {
        pair = std::move(queue->second.front());
        queue->second.pop_front();
        // A pair whose objects went with their scene is forgotten.
        if (pair.firstPartRagdoll && pair.secondPartRagdoll) {
            Take(pair.firstPartRagdoll.Get(), parent);
            Take(pair.secondPartRagdoll.Get(), parent);
            return true;
        }
    }
    // The last discarded pair may still carry transform maps with stale pointers, so the output is
    // cleared again before reporting failure.
    pair = RagdollsByParts{};
    return false;
}

void SliceableRagdollPools::AddObjectRagdoll(const std::string& unitKey, const std::string& poolKey,
                                             RagdollsByParts pair) {
    // Parking comes before the move below, which empties the references in pair. A null half is
    // skipped, but the pair is still queued and is dropped when a later take reaches it.
    Park(pair.firstPartRagdoll.Get(), transform());
    Park(pair.secondPartRagdoll.Get(), transform());
    objectRagdollsByUnitKey_[unitKey][poolKey].push_back(std::move(pair));
}

bool SliceableRagdollPools::TryGetFakeRagdollHierarchy(const std::string& unitKey, Engine::Transform* parent,
                                                       FakeRagdollHierarchy& copy) {
    copy = FakeRagdollHierarchy{};
    auto it = fakeRagdollHierarchies_.find(unitKey);
    if (it == fakeRagdollHierarchies_.end()) return false;
    while (!it->second.empty()) {
        copy = std::move(it->second.front());
        it->second.pop_front();
        // The root alone decides whether the copy is usable; the renderer and bone references are
        // handed over unchecked.
        if (Engine::Transform* root = copy.root.Get()) {
            root->gameObject()->SetActive(true);
            root->SetParent(parent, true);
            return true;
        }
    }
    copy = FakeRagdollHierarchy{};
    return false;
}

void SliceableRagdollPools::AddFakeRagdollHierarchy(const std::string& unitKey, FakeRagdollHierarchy copy) {
    if (Engine::Transform* root = copy.root.Get()) {
        root->gameObject()->SetActive(false);
        root->SetParent(transform(), true);
    }
    // Queued even when the root is gone; TryGetFakeRagdollHierarchy discards such an entry later.
    fakeRagdollHierarchies_[unitKey].push_back(std::move(copy));
}

// Uses find instead of the index operator, so asking about an unknown key adds no empty queue. The
// count is an upper bound: with one of two queued pairs destroyed it says 2, yet one take
// succeeds.
int SliceableRagdollPools::PooledPairs(const std::string& unitKey, const std::string& poolKey) const {
    auto unit = objectRagdollsByUnitKey_.find(unitKey);
    if (unit == objectRagdollsByUnitKey_.end()) return 0;
    auto queue = unit->second.find(poolKey);
    return queue == unit->second.end() ? 0 : static_cast<int>(queue->second.size());
}

int SliceableRagdollPools::PooledHierarchies(const std::string& unitKey) const {
    auto it = fakeRagdollHierarchies_.find(unitKey);
    return it == fakeRagdollHierarchies_.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace Units
