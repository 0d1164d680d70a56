/*
 * Keeps two maps in one shared state: from a template to the pool that owns its copies, and from a
 * copy back to its pool. The static calls of ObjectPool look up a pool there and hand the work to
 * it. A pool moves its copies between a spawned and a parked list, and makes a new one only when
 * none is parked and the capacity allows it. Activation and notices can run code that spawns,
 * despawns or destroys, so the lists are changed around those calls in a fixed order and
 * references are tested again after them.
 */
#include "platform/pool/object_pool.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/hierarchy.hpp"
#include "platform/object/lifecycle.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {

// Without atPose the position and rotation are ignored and the template's own local placement
// counts. A null parent means the root of the active scene.
struct GameObjectPool::Placement {
    bool atPose = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Transform* parent = nullptr;
};

namespace {

struct Pools {
    // By the life record of the template, and of each copy (records stay
    // unique while a Ref holds them, as the pools' lists do).
    std::unordered_map<const void*, std::unique_ptr<GameObjectPool>> byTemplate;
    // Holds spawned and parked copies alike, so an entry alone does not mean that a copy is
    // spawned. The pointers do not own: they hold only as long as byTemplate keeps the pool, which
    // is why both maps are emptied together.
    std::unordered_map<const void*, GameObjectPool*> byCopy;
    PoolNotification defaultNotification = PoolNotification::Poolable;
};

Pools& State() {
    static Pools pools;
    static const bool registered = StaticReset::Register([] { pools = Pools(); });
    (void)registered;
    return pools;
}

const void* LifeOf(const Object* object) { return object->Life().get(); }

// The component as an IPoolable, or null. Most components of pooled
// objects are not poolable, and a failed cross cast walks all of a type's
// bases: the cast is remembered per class (ComponentCast).
IPoolable* PoolableOf(Component& component) { return ComponentCast<IPoolable>::Of(&component); }

// The z test is needed because a point behind the camera can still project to x and y within 0..1.
// A viewport point of (0.5, 1.2, 3) fails on y alone.
bool InScreenBounds(const glm::vec3& position) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return true;
    glm::vec3 viewport = camera->WorldToViewportPoint(position);
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

// f(component) for the object's components and, when deep, those of its
// whole tree; by index, so a callback that changes the lists stops
// nothing; allocates nothing.
template <class F>
void VisitComponents(GameObject& object, bool deep, F& f) {
    // The callback may destroy the object itself, so the reference is tested before each step, and
    // the size is read anew each time.
    Ref<GameObject> self(&object);
    for (std::size_t i = 0; self && i < object.Components().size(); ++i) f(*object.Components()[i]);
    if (!deep) return;
    for (std::size_t i = 0; self && i < object.Children().size(); ++i) VisitComponents(*object.Children()[i], deep, f);
}

}  // namespace

// ---------------------------------------------------------------- GameObjectPool

GameObjectPool::GameObjectPool(const GameObject* original)
    : notification(State().defaultNotification), template_(const_cast<GameObject*>(original)) {}

GameObjectPool::~GameObjectPool() = default;

// Makes the object anew when the former one was destroyed or is being destroyed, so callers should
// not keep the pointer for long.
Transform* GameObjectPool::Root() {
    if (root_ && !Lifecycle::IsDestroying(*root_)) return root_->transform();
    std::string name = "Pool (" + (template_ ? template_->name() : std::string("?")) + ")";
    GameObject* root = GameObject::Create(std::move(name));
    root->SetActive(false);
    SceneManager::DontDestroyOnLoad(root);
    root_ = Ref<GameObject>(root);
    // Made as a copy is about to join it: room for that one too.
    Hierarchy::ReserveChildren(*root, spawned_.size() + parked_.size() + 1);
    return root->transform();
}

void GameObjectPool::Forget(const GameObject* instance) { State().byCopy.erase(LifeOf(instance)); }

// The dead reference still holds its life record, so the record's address is still the right key
// for removing the copy from the shared map.
void GameObjectPool::Prune() {
    auto dead = [&](const Ref<GameObject>& r) {
        if (r) return false;
        State().byCopy.erase(r.RawLife().get());
        return true;
    };
    std::erase_if(spawned_, dead);
    std::erase_if(parked_, dead);
}

int GameObjectPool::SpawnedCount() {
    Prune();
    return static_cast<int>(spawned_.size());
}

int GameObjectPool::ParkedCount() {
    Prune();
    return static_cast<int>(parked_.size());
}

// Takes the copy parked last and adds it at the end of spawned_, which keeps that list oldest
// first. Dead copies met on the way are dropped from the pool and from the shared map.
GameObject* GameObjectPool::TakeParked() {
    while (!parked_.empty()) {
        Ref<GameObject> last = std::move(parked_.back());
        parked_.pop_back();
        if (GameObject* instance = last.Get(); instance != nullptr && !Lifecycle::IsDestroying(*instance)) {
            spawned_.push_back(std::move(last));
            return instance;
        }
        State().byCopy.erase(last.RawLife().get());
    }
    return nullptr;
}

GameObject* GameObjectPool::Recycle() {
    Prune();
    for (const Ref<GameObject>& oldest : spawned_) {
        GameObject* instance = oldest.Get();
        if (instance == nullptr || Lifecycle::IsDestroying(*instance)) continue;
        // Despawn erases from spawned_ and so invalidates this loop's iterators: the loop has to
        // be left right after it. The copy just parked is at the back of parked_, where TakeParked
        // looks first.
        Despawn(*instance);
        return TakeParked();
    }
    return nullptr;
}

// A null placement makes the copy under the pool's inactive object, for Preload. The caller adds
// the copy to one of the lists, so it is not yet in the sizes below: with 3 spawned and 2 parked,
// both lists get room for 6.
GameObject* GameObjectPool::MakeCopy(const Placement* placement) {
    GameObject* copy = nullptr;
    if (placement == nullptr)
        copy = Instantiate(template_.Get(), Root());
    else if (placement->atPose)
        copy = Instantiate(template_.Get(), placement->position, placement->rotation, placement->parent);
    else
        copy = Instantiate(template_.Get(), placement->parent);
    if (copy == nullptr) return nullptr;
    State().byCopy[LifeOf(copy)] = this;
    // Room to park every copy at once, and to spawn them all: a crowd's
    // items that all return or leave in one frame grow no list then.
    const std::size_t copies = spawned_.size() + parked_.size() + 1;
    parked_.reserve(copies);
    spawned_.reserve(copies);
    if (root_ && !Lifecycle::IsDestroying(*root_)) Hierarchy::ReserveChildren(*root_, copies);
    return copy;
}

// Only reused copies come through here, as a new one is instantiated in place. The template must
// still be alive, since its transform supplies the scale and the local placement.
void GameObjectPool::Place(GameObject& instance, const Placement& placement) {
    Transform& t = *instance.transform();
    const Transform& original = *template_->transform();
    if (placement.parent != nullptr) {
        t.SetParent(placement.parent, false);
    } else {
        // A parked copy hangs under an object that is kept across scene loads. Without a new
        // parent it is detached first and then moved, so that it belongs to the active scene.
        if (t.parent() != nullptr) t.SetParent(nullptr, false);
        Scene active = SceneManager::GetActiveScene();
        if (active.IsValid()) SceneManager::MoveGameObjectToScene(&instance, active);
    }
    t.SetLocalScale(original.localScale());
    if (placement.atPose) {
        // Set after the parent, because a world pose is turned into local values through the
        // parent the copy has at that moment.
        t.SetPositionAndRotation(placement.position, placement.rotation);
    } else {
        t.SetLocalPosition(original.localPosition());
        t.SetLocalRotation(original.localRotation());
    }
}

void GameObjectPool::Notify(GameObject& instance, bool spawned) {
    if (notification == PoolNotification::None) return;
    auto tell = [spawned](Component& component) {
        IPoolable* poolable = PoolableOf(component);
        if (poolable == nullptr) return;
        Ref<Component> alive(&component);
        Log::Guarded(spawned ? "OnSpawn" : "OnDespawn", [&] {
            if (!alive) return;
            if (spawned)
                poolable->OnSpawn();
            else
                poolable->OnDespawn();
        });
    };
    VisitComponents(instance, notification == PoolNotification::BroadcastPoolable, tell);
}

GameObject* GameObjectPool::Spawn(const Placement& placement) {
    GameObject* instance = TakeParked();
    // Parked copies were tried first, so the pool counts as full only when none could be taken.
    // With a capacity of 5 and 5 spawned, the next spawn recycles the oldest or gives null.
    if (instance == nullptr && capacity > 0 && Count() >= capacity) {
        if (!recycle) return nullptr;
        instance = Recycle();
        if (instance == nullptr) return nullptr;
    }
    Ref<GameObject> alive;
    if (instance != nullptr) {
        alive = Ref<GameObject>(instance);
        Place(*instance, placement);
        instance->SetActive(true);
    } else {
        Prune();
        instance = MakeCopy(&placement);
        if (instance == nullptr) return nullptr;
        alive = Ref<GameObject>(instance);
        // Listed before the notice goes out, so that an OnSpawn which despawns its own copy finds
        // it here.
        spawned_.push_back(alive);
        // A copy of an inactive template comes out inactive.
        if (!instance->activeSelf()) instance->SetActive(true);
    }
    if (alive) Notify(*instance, true);
    // Null when activation or a notice destroyed the copy.
    return alive.Get();
}

void GameObjectPool::Despawn(GameObject& instance) {
    auto it =
        std::find_if(spawned_.begin(), spawned_.end(), [&](const Ref<GameObject>& r) { return r.Get() == &instance; });
    if (it == spawned_.end()) return;  // parked already
    Ref<GameObject> alive = std::move(*it);
    // Leaves the list before anyone is told: an OnDespawn that despawns the same copy again still
    // finds its pool but no list entry, and nothing happens twice.
    spawned_.erase(it);
    if (Lifecycle::IsDestroying(instance)) {
        Forget(&instance);
        return;
    }
    Notify(instance, false);
    if (!alive || Lifecycle::IsDestroying(instance)) {
        Forget(&instance);
        return;
    }
    instance.SetActive(false);
    if (!alive) {
        Forget(&instance);
        return;
    }
    instance.transform()->SetParent(Root(), false);
    // Parked as the last step, so a spawn made from one of the callbacks above cannot take this
    // copy half way.
    parked_.push_back(std::move(alive));
}

void GameObjectPool::Reserve() {
    ++reservations_;
    // Spawned copies are added to the target because they cannot serve a reservation. With 3
    // spawned, 1 parked and the second reservation just made, the target is 5 and one copy is
    // made.
    Preload(SpawnedCount() + reservations_);
}

void GameObjectPool::Release() {
    if (reservations_ > 0) --reservations_;
}

// The count includes spawned copies. With a capacity of 4, 3 copies present and a count of 10, one
// is made. Preloaded copies hear no OnDespawn.
void GameObjectPool::Preload(int count) {
    Prune();
    if (!template_) return;
    while (Count() < count && (capacity <= 0 || Count() < capacity)) {
        GameObject* copy = MakeCopy(nullptr);
        if (copy == nullptr) return;
        // Its own active flag is turned off too, so that it stays inactive when Place takes it out
        // from under the inactive root, until Spawn activates it.
        copy->SetActive(false);
        parked_.emplace_back(copy);
    }
}

// ---------------------------------------------------------------- ObjectPool

GameObject* ObjectPool::Spawn(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                              Transform* parent, bool onlyInScreenBounds) {
    GameObjectPool* pool = GetPool(original);
    if (pool == nullptr) {
        Log::Error("ObjectPool: a spawn of no template");
        return nullptr;
    }
    // Tested after GetPool, so a spawn refused here has still made the template's pool.
    if (onlyInScreenBounds && !InScreenBounds(position)) return nullptr;
    GameObjectPool::Placement placement;
    placement.atPose = true;
    placement.position = position;
    placement.rotation = rotation;
    placement.parent = parent;
    return pool->Spawn(placement);
}

GameObject* ObjectPool::Spawn(const GameObject* original, Transform* parent, bool onlyInScreenBounds) {
    GameObjectPool* pool = GetPool(original);
    if (pool == nullptr) {
        Log::Error("ObjectPool: a spawn of no template");
        return nullptr;
    }
    if (onlyInScreenBounds) {
        glm::vec3 local = original->transform()->localPosition();
        // The test needs a world position: a local (1, 0, 0) under an unrotated, unscaled parent
        // at (10, 0, 0) is judged at (11, 0, 0).
        if (!InScreenBounds(parent != nullptr ? parent->TransformPoint(local) : local)) return nullptr;
    }
    GameObjectPool::Placement placement;
    placement.parent = parent;
    return pool->Spawn(placement);
}

void ObjectPool::Despawn(GameObject* instance) {
    if (instance == nullptr) return;
    auto found = State().byCopy.find(LifeOf(instance));
    if (found == State().byCopy.end()) {
        Destroy(instance);
        return;
    }
    found->second->Despawn(*instance);
}

GameObjectPool* ObjectPool::FindPool(const GameObject* original) {
    if (original == nullptr) return nullptr;
    auto it = State().byTemplate.find(LifeOf(original));
    return it == State().byTemplate.end() ? nullptr : it->second.get();
}

// The pool is held by pointer, so its address stays the same while the map grows, until Reset or
// Clear.
GameObjectPool* ObjectPool::GetPool(const GameObject* original) {
    if (original == nullptr) return nullptr;
    auto& slot = State().byTemplate[LifeOf(original)];
    if (!slot) slot = std::make_unique<GameObjectPool>(original);
    return slot.get();
}

bool ObjectPool::IsSpawned(const GameObject* instance) {
    if (instance == nullptr) return false;
    auto found = State().byCopy.find(LifeOf(instance));
    if (found == State().byCopy.end()) return false;
    const auto& spawned = found->second->spawned_;
    return std::any_of(spawned.begin(), spawned.end(), [&](const Ref<GameObject>& r) { return r.Get() == instance; });
}

int ObjectPool::ParkedCount(const GameObject* original) {
    GameObjectPool* pool = FindPool(original);
    return pool != nullptr ? pool->ParkedCount() : 0;
}

PoolNotification ObjectPool::DefaultNotification() { return State().defaultNotification; }
void ObjectPool::SetDefaultNotification(PoolNotification value) { State().defaultNotification = value; }

// Together with ComponentAt this finds a copy's counterpart by position: the template's third
// component has index 2, and so has the copy's. An index of -1 becomes null there.
int ObjectPool::IndexOf(const Component& component) {
    const auto& list = component.gameObject()->Components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &component) return static_cast<int>(i);
    return -1;
}

Component* ObjectPool::ComponentAt(const GameObject& object, int index) {
    if (index < 0 || index >= static_cast<int>(object.Components().size())) return nullptr;
    return object.Components()[static_cast<std::size_t>(index)].get();
}

// Unlike Clear, this also puts the default notification back to Poolable, and destroys no object.
void ObjectPool::Reset() { State() = Pools(); }

void ObjectPool::Clear() {
    // The pools leave the registry first: an OnDestroy of a parked copy
    // that spawns or despawns meets no half-emptied pool.
    Pools& state = State();
    std::unordered_map<const void*, std::unique_ptr<GameObjectPool>> pools = std::move(state.byTemplate);
    state.byTemplate.clear();
    state.byCopy.clear();
    std::vector<Ref<GameObject>> doomed;
    for (auto& [life, pool] : pools) {
        for (const Ref<GameObject>& copy : pool->parked_)
            if (copy) doomed.push_back(copy);
        if (pool->root_) doomed.push_back(pool->root_);
    }
    // The order of an unordered map is not fixed, so sorting by instance id gives a defined order
    // of destruction. Only live references were collected, so both sides can be dereferenced.
    std::sort(doomed.begin(), doomed.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    // Tested again for each object, because destroying a pool's root takes the copies parked under
    // it along, and they may come later in the list.
    for (const Ref<GameObject>& object : doomed)
        if (object && !Lifecycle::IsDestroying(*object)) DestroyImmediate(object.Get());
}

}  // namespace Engine
