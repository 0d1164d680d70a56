#pragma once
// Physics: the world's settings, its queries and the collision filters.
//
// The world steps once per fixed step of the frame driver (after the
// FixedUpdate calls): transforms moved by code are read first, then the step
// runs, dynamic bodies are written back to their transforms, and the
// trigger and collision callbacks follow (see Behaviour).
//
// Who reports what (as the engine does):
// - two non-trigger colliders collide, and report OnCollision*, when at least
//   one of them belongs to a dynamic (non-kinematic) rigidbody;
// - a trigger reports OnTrigger* with any collider when at least one of the
//   two has a rigidbody (kinematic or not);
// - two colliders of one rigidbody never meet;
// - pairs whose layers ignore each other (IgnoreLayerCollision) or that were
//   told to ignore each other (IgnoreCollision) never meet.
// Each callback goes to the behaviours of the collider's object and of its
// attached rigidbody's object. A pair that stops touching reports an exit;
// a pair ends without an exit when one of its colliders is disabled or
// destroyed. A collider that becomes enabled inside a trigger enters it at
// the next step.
//
// Queries see the world as of the last step (or SyncTransforms): a
// transform moved by code is seen after the next step. They take a layer
// mask and a trigger interaction, write into caller buffers (up to their
// size, in no particular order) and allocate nothing. Casts and rays do not
// report colliders they start inside, except the non-allocating shape casts
// (SphereCastNonAlloc, BoxCastNonAlloc, CapsuleCastNonAlloc), which report
// those first, with distance 0, point zero and normal against the cast. A
// cast with no direction, a negative distance or a negative radius hits
// nothing.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <span>
#include <vector>

#include "platform/physics/physics_types.hpp"

namespace Engine {

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Layer collision matrix (symmetric); layers outside 0..31 log an error.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Contacts between two colliders. Both must be in the world; the setting
    // is forgotten when either leaves it (disabled, deactivated, destroyed).
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(Collider* collider1, Collider* collider2);

    // Rays. The direction need not be normalised; a zero direction hits nothing.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hitInfo,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, once each (its nearest hit).
    static int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // As RaycastNonAlloc, into a list that is cleared first and grows as needed.
    static void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& results,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Overlaps: the colliders that touch or overlap the shape.
    static int OverlapSphereNonAlloc(
        const glm::vec3& position, float radius, std::span<Collider*> results, int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                                  const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                  int layerMask = AllLayers,
                                  QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // A capsule between the centres of its two end spheres.
    static int OverlapCapsuleNonAlloc(
        const glm::vec3& point0, const glm::vec3& point1, float radius, std::span<Collider*> results,
        int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const glm::vec3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Sphere casts: a sphere of `radius` swept from `origin` along `direction`.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hitInfo,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  std::span<RaycastHit> results, float maxDistance = Infinity,
                                  int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // An oriented box of `halfExtents` swept from `center` along `direction`,
    // every collider it meets into `results`.
    static int BoxCastNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                               std::span<RaycastHit> results,
                               const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // A capsule between the centres of its two end spheres swept along
    // `direction`, every collider it meets into `results`.
    static int CapsuleCastNonAlloc(
        const glm::vec3& point1, const glm::vec3& point2, float radius, const glm::vec3& direction,
        std::span<RaycastHit> results, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Reads every collider's and rigidbody's transform and fields into the
    // world now, instead of at the next step.
    static void SyncTransforms();
    // Runs one physics step of `step` seconds with its callbacks (the frame
    // driver does this in every fixed step).
    static void Simulate(float step);
};

}  // namespace Engine
