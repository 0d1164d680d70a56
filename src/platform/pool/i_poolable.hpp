#pragma once
// IPoolable: what a component of a pooled object hears from the object
// pool (object_pool.hpp): OnSpawn when its object was taken from the pool
// (placed and active), OnDespawn when its object goes back (still active,
// about to be deactivated and parked). Which components hear it is the
// pool's notification setting.
namespace Engine {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
};

// Who a pool tells of its spawns and despawns: nobody, the components of
// the pooled object itself, or every component of the object's tree
// (inactive children included).
enum class PoolNotification { None = 0, Poolable = 1, BroadcastPoolable = 2 };

}  // namespace Engine
