#include "platform/pool/object_pool.hpp"

#include <unordered_map>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

struct Instance {
    Ref<GameObject> object;
    bool spawned = false;
};

struct Pools {
    // By template: the copies made for it.
    std::unordered_map<const GameObject*, std::vector<Instance>> byTemplate;
    // By copy: its template.
    std::unordered_map<const GameObject*, const GameObject*> templateOf;
};

Pools& State() {
    static Pools pools;
    static const bool registered = StaticReset::Register([] { pools = Pools(); });
    (void)registered;
    return pools;
}

// Drops copies that were destroyed (with their scene, or by code).
void Prune(std::vector<Instance>& list) {
    Pools& pools = State();
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].object) continue;
        for (auto it = pools.templateOf.begin(); it != pools.templateOf.end();)
            it = it->first == list[i].object.RawPointer() ? pools.templateOf.erase(it) : std::next(it);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Instance* TakeParked(const GameObject* original) {
    auto it = State().byTemplate.find(original);
    if (it == State().byTemplate.end()) return nullptr;
    Prune(it->second);
    for (Instance& instance : it->second)
        if (!instance.spawned) return &instance;
    return nullptr;
}

GameObject* Remember(const GameObject* original, GameObject* copy) {
    if (copy == nullptr) return nullptr;
    State().byTemplate[original].push_back({Ref<GameObject>(copy), true});
    State().templateOf[copy] = original;
    return copy;
}

}  // namespace

// A parked copy placed by `place`, else a new copy made by `make`.
template <class Place, class Make>
GameObject* SpawnCopy(const GameObject* original, Transform* parent, Place place, Make make) {
    if (original == nullptr) {
        Log::Error("ObjectPool: a spawn of no template");
        return nullptr;
    }
    if (Instance* parked = TakeParked(original)) {
        GameObject* copy = parked->object.Get();
        copy->transform()->SetParent(parent, false);
        place(*copy->transform());
        parked->spawned = true;
        copy->SetActive(true);
        return copy;
    }
    return Remember(original, make());
}

GameObject* ObjectPool::Spawn(const GameObject* original, Transform* parent) {
    return SpawnCopy(
        original, parent,
        [&](Transform& t) {
            t.SetLocalPosition(original->transform()->localPosition());
            t.SetLocalRotation(original->transform()->localRotation());
            t.SetLocalScale(original->transform()->localScale());
        },
        [&] { return Instantiate(original, parent); });
}

GameObject* ObjectPool::Spawn(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                              Transform* parent) {
    return SpawnCopy(
        original, parent, [&](Transform& t) { t.SetPositionAndRotation(position, rotation); },
        [&] { return Instantiate(original, position, rotation, parent); });
}

void ObjectPool::Despawn(GameObject* instance) {
    if (instance == nullptr) return;
    auto found = State().templateOf.find(instance);
    if (found == State().templateOf.end()) {
        Destroy(instance);
        return;
    }
    for (Instance& entry : State().byTemplate[found->second]) {
        if (entry.object.Get() != instance) continue;
        if (!entry.spawned) return;
        entry.spawned = false;
        instance->SetActive(false);
        return;
    }
    // A stale entry (its copy was destroyed and the address reused).
    State().templateOf.erase(found);
    Destroy(instance);
}

bool ObjectPool::IsSpawned(const GameObject* instance) {
    auto found = State().templateOf.find(instance);
    if (found == State().templateOf.end()) return false;
    for (const Instance& entry : State().byTemplate[found->second])
        if (entry.object.Get() == instance) return entry.spawned;
    return false;
}

int ObjectPool::ParkedCount(const GameObject* original) {
    auto it = State().byTemplate.find(original);
    if (it == State().byTemplate.end()) return 0;
    Prune(it->second);
    int count = 0;
    for (const Instance& instance : it->second) count += instance.spawned ? 0 : 1;
    return count;
}

void ObjectPool::Reset() { State() = Pools(); }

}  // namespace Engine
