#pragma once
// ObjectPool: reuses copies of templates instead of making and destroying
// them, one pool (GameObjectPool) per template.
//
// Spawn takes a parked copy of the template when there is one, else makes
// a new copy (Instantiate). It is placed either at a world position and
// rotation (optionally under a parent), or under a parent keeping the
// template's own local placement (at the root of the active scene without
// a parent); a reused copy also gets the template's local scale back. The
// copy is activated and its components told (OnSpawn, see i_poolable.hpp).
// Other state of a reused copy is as its last user left it: pooled
// components reset what they need.
//
// Spawn may give none, and callers accept that:
// - for an empty template (logged as an error);
// - when asked to spawn only within the screen bounds and the copy's world
//   position lies outside the main camera's view (in front of the camera,
//   viewport x and y within 0..1); without a main camera nothing is judged
//   off screen;
// - when the pool is full (its capacity reached, every copy spawned) and
//   does not recycle. A recycling pool despawns its oldest spawned copy and
//   hands that out.
//
// Despawn tells the copy's components (OnDespawn), deactivates it and parks
// it under its pool's object (an inactive object kept across scene loads),
// keeping its local placement. Despawning a parked copy does nothing; an
// object that no pool made is destroyed. A copy despawned while it is being
// destroyed leaves its pool. Copies destroyed by code or with their parent
// or scene leave their pool; they are forgotten the next time the pool
// looks at its copies.
//
// Notices: a pool's notification (who hears OnSpawn and OnDespawn) starts
// as the global default (DefaultNotification, Poolable at first; the
// game's start-up sets it to None before any pool exists).
//
// Steady spawning and despawning of parked copies allocates nothing.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/pool/i_poolable.hpp"

namespace Engine {

class GameObjectPool {
public:
    // At most this many copies of the template at once (spawned and parked
    // together); 0 is no limit.
    int capacity = 0;
    // When full, Spawn despawns the oldest spawned copy and reuses it.
    bool recycle = false;
    PoolNotification notification = PoolNotification::Poolable;

    explicit GameObjectPool(const GameObject* original);
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;
    ~GameObjectPool();

    const GameObject* Template() const { return template_.Get(); }
    int SpawnedCount();
    int ParkedCount();
    int Count() { return SpawnedCount() + ParkedCount(); }
    // Makes parked copies until the pool holds `count` copies (or its
    // capacity).
    void Preload(int count);
    // Reservations keep parked copies for spawns to come (an element made on
    // first need), so that those spawns make nothing: Reserve makes parked
    // copies until there are as many as the reservations held (within the
    // capacity). A holder releases its reservation once it spawned its copy,
    // or when it will not; the copies stay parked.
    void Reserve();
    void Release();
    int Reservations() const { return reservations_; }
    // The inactive object the parked copies wait under (made on first use).
    Transform* Root();

private:
    friend class ObjectPool;
    struct Placement;

    GameObject* Spawn(const Placement& placement);
    void Despawn(GameObject& instance);
    GameObject* TakeParked();
    GameObject* Recycle();
    GameObject* MakeCopy(const Placement* placement);
    void Place(GameObject& instance, const Placement& placement);
    void Notify(GameObject& instance, bool spawned);
    // Forgets copies that were destroyed.
    void Prune();
    void Forget(const GameObject* instance);

    Ref<GameObject> template_;
    Ref<GameObject> root_;
    std::vector<Ref<GameObject>> spawned_;  // oldest first
    std::vector<Ref<GameObject>> parked_;
    int reservations_ = 0;
};

class ObjectPool {
public:
    // A copy at a world pose, optionally under a parent.
    static GameObject* Spawn(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent = nullptr, bool onlyInScreenBounds = false);
    // A copy under `parent` at the template's local placement (at the root
    // of the active scene when parent is null).
    static GameObject* Spawn(const GameObject* original, Transform* parent, bool onlyInScreenBounds = false);
    // The copy's component that matches `original` (a component of the
    // template's object); none when the spawn gives none.
    template <class T>
    static T* Spawn(const T* original, Transform* parent, bool onlyInScreenBounds = false) {
        const GameObject* object = original != nullptr ? original->gameObject() : nullptr;
        return Matching<T>(Spawn(object, parent, onlyInScreenBounds), original);
    }
    template <class T>
    static T* Spawn(const T* original, const glm::vec3& position, const glm::quat& rotation,
                    Transform* parent = nullptr, bool onlyInScreenBounds = false) {
        const GameObject* object = original != nullptr ? original->gameObject() : nullptr;
        return Matching<T>(Spawn(object, position, rotation, parent, onlyInScreenBounds), original);
    }

    static void Despawn(GameObject* instance);
    static void Despawn(Component* component) { Despawn(component != nullptr ? component->gameObject() : nullptr); }

    // The template's pool, or null when it has none yet.
    static GameObjectPool* FindPool(const GameObject* original);
    // The template's pool, made when it has none; null for no template.
    static GameObjectPool* GetPool(const GameObject* original);
    // True while the object is a pooled copy that is spawned.
    static bool IsSpawned(const GameObject* instance);
    // Parked copies of the template.
    static int ParkedCount(const GameObject* original);

    static PoolNotification DefaultNotification();
    // The notification of pools made from now on.
    static void SetDefaultNotification(PoolNotification notification);

    // Forgets every pool (their objects are the scenes' business).
    static void Reset();
    // Empties every pool and forgets it: the parked copies and the pools'
    // objects are destroyed (oldest pool object first); spawned copies stay
    // in their scenes, no longer pooled, and Despawn destroys them.
    // The default notification stays. A new run of the game starts on no
    // copy an earlier run parked.
    static void Clear();

private:
    friend class GameObjectPool;
    // The component of `copy`'s object at the place `original` has on the
    // template's object.
    template <class T>
    static T* Matching(GameObject* copy, const T* original) {
        if (copy == nullptr || original == nullptr) return nullptr;
        return dynamic_cast<T*>(ComponentAt(*copy, IndexOf(*original)));
    }
    static int IndexOf(const Component& component);
    static Component* ComponentAt(const GameObject& object, int index);
};

}  // namespace Engine
