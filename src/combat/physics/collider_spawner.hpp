#pragma once
// ColliderSpawner: hangs pooled colliders and trigger trackers of a
// described shape under the scene's weapons (one per scene, bound by the
// scene installer with its settings).
//
// Spawn(parent, description) takes a plain collider of the description's
// kind (box, sphere, capsule, tested in that order) from the pool of its
// template, gives it the described shape (centre and sizes) and places it
// under `parent` (the description's common setup,
// combat/model/collider_info.hpp). A description of any other kind gives a
// sphere of the template's size with only the common setup. The collider
// comes as the pool gives it, with its template's layer, trigger flag and
// (for a capsule) direction: callers set what they need. SpawnTrigger does
// the same with the trigger tracker templates and gives the tracker, whose
// collider is its Collider. Without a description or settings both give
// none and one error line; when the pool gives none (a template missing, an
// error line of the pool's), so do they. Callers accept none.
//
// Despawn(collider) returns the collider's object to its pool (nothing for
// none). A tracker taken from the pool again keeps the handlers its last
// user did not remove, so users remove theirs when they despawn it; a
// handler that is a member of a destroyed object is never called.
// GetColliderInfo gives the description of a box, sphere or capsule
// collider (tested in that order), none for any other kind or none.
#include <memory>

#include "combat/model/collider_info.hpp"
#include "combat/model/collider_spawner_config.hpp"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace FyrnCommon::Colliders {
class TriggerEventsTracker;
}  // namespace FyrnCommon::Colliders

namespace Combat {

class ColliderSpawner {
public:
    explicit ColliderSpawner(const ColliderSpawnerConfig* config) : config(config) {}

    const ColliderSpawnerConfig* config;

    Engine::Collider* Spawn(Engine::Transform* parent, const Colliders::ColliderInfos::ColliderInfo* colliderInfo);
    FyrnCommon::Colliders::TriggerEventsTracker* SpawnTrigger(
        Engine::Transform* colliderParent, const Colliders::ColliderInfos::ColliderInfo* colliderInfo);
    void Despawn(Engine::Collider* collider);

    static std::unique_ptr<Colliders::ColliderInfos::ColliderInfo> GetColliderInfo(const Engine::Collider* collider);
};

}  // namespace Combat
