/*
 * Checks and normalises the arguments of physics calls, then passes them to the single
 * PhysicsWorld, which holds the settings and does the searching. Rays are prepared by MakeRay and
 * swept shapes by MakeCast, both of which accept a direction of any usable length and cap the
 * distance; overlap tests describe their shape in a Volume. A query refused by these checks
 * reports no hit without logging, whereas a layer number out of range is logged.
 */
#include "platform/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/log/log.hpp"
#include "platform/physics/physics_world.hpp"

namespace Engine {

using detail::PhysicsWorld;
using detail::ToBt;

namespace {

// Rays and casts longer than this are cut to it (Infinity included).
constexpr float kMaxQueryDistance = 1.0e6f;

// An explicit Ignore or Collide wins; UseGlobal leaves the switch and reads the world's setting at
// the time of the query.
bool HitTriggers(QueryTriggerInteraction mode) {
    switch (mode) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return PhysicsWorld::Get().queriesHitTriggers;
}

// Logs under the name of the calling function, so the message points to the call that went wrong.
// Layers 0 and 31 pass, -1 and 32 do not.
bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error(std::string(what) + ": layer numbers must be between 0 and 31, got " + std::to_string(layer));
    return false;
}

// A ray from the arguments; false when it can hit nothing.
bool MakeRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
             QueryTriggerInteraction mode, PhysicsWorld::RayQuery& ray) {
    float length = glm::length(direction);
    // The comparisons are negated so that NaN fails them too. A direction whose length overflows
    // to infinity is refused as well, because dividing by it would not give a unit vector.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return false;
    // Infinity passes the check above and becomes 1.0e6 here, which keeps the end point finite for
    // a finite origin. A direction of (0, 0, 5) with maxDistance 10 ends 10 units along z, not 50.
    float distance = std::min(maxDistance, kMaxQueryDistance);
    glm::vec3 unit = direction / length;
    ray.from = ToBt(origin);
    ray.to = ToBt(origin + unit * distance);
    ray.length = distance;
    ray.layerMask = layerMask;
    ray.hitTriggers = HitTriggers(mode);
    return true;
}

// Works like MakeRay but also accepts a distance of 0, since a shape has extent even where it does
// not move. Radius 0 passes; negative or NaN values are refused. On false, unit and distance are
// left as they were, so callers must return without using them.
bool MakeCast(const glm::vec3& direction, float maxDistance, float radius, glm::vec3& unit, float& distance) {
    float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f) || !(radius >= 0.0f) || !std::isfinite(length)) return false;
    unit = direction / length;
    distance = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

// The result can be null even for an existing collider, so callers test it before use.
detail::ColliderState* StateOf(Collider* collider) { return collider != nullptr ? collider->State() : nullptr; }

}  // namespace

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(const glm::vec3& g) { PhysicsWorld::Get().gravity = g; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
// Takes effect for later queries that pass UseGlobal; the other two modes never read it.
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The second layer is not looked at when the first is bad, so one call logs at most one error,
    // and the world's layer rules stay unchanged.
    if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
    PhysicsWorld::Get().SetLayerIgnore(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A bad layer is logged and answered with false, the same answer as for a pair that is not
    // ignored.
    if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision")) return false;
    return PhysicsWorld::Get().LayerIgnored(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    detail::ColliderState* a = StateOf(collider1);
    detail::ColliderState* b = StateOf(collider2);
    if (a == nullptr || b == nullptr) {
        Log::Error("IgnoreCollision: both colliders must exist and be active and enabled");
        return;
    }
    // A collider forms no pair with itself, so this request is dropped without an error.
    if (a == b) return;
    PhysicsWorld::Get().SetIgnore(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(Collider* collider1, Collider* collider2) {
    detail::ColliderState* a = StateOf(collider1);
    detail::ColliderState* b = StateOf(collider2);
    // Unlike IgnoreCollision this logs nothing: a missing state or the same collider twice simply
    // answers false. The null tests must come first, as both states are dereferenced in the last
    // term.
    return a != nullptr && b != nullptr && a != b && PhysicsWorld::Get().Ignored(*a, *b);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld::RayQuery ray;
    if (!MakeRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction, ray)) return false;
    // The null pointer stands for the hit details, which this overload has no place to return.
    return PhysicsWorld::Get().RaycastClosest(ray, nullptr);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld::RayQuery ray;
    // When the ray is refused, hitInfo keeps its earlier contents, so it should be read only after
    // a true result.
    if (!MakeRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction, ray)) return false;
    return PhysicsWorld::Get().RaycastClosest(ray, &hitInfo);
}

int Physics::RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld::RayQuery ray;
    // An empty buffer has no room for a hit, so the ray is not even built.
    if (results.empty() || !MakeRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction, ray)) return 0;
    return PhysicsWorld::Get().RaycastAll(ray, results, nullptr);
}

void Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& results,
                         float maxDistance, int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    // Clearing comes before the check so that a refused ray leaves an empty list and not the hits
    // of an earlier call. The vector keeps its memory for reuse.
    results.clear();
    PhysicsWorld::RayQuery ray;
    if (!MakeRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction, ray)) return;
    // Passes an empty span and the vector, the reverse of RaycastNonAlloc, so both forms share one
    // search in the world.
    PhysicsWorld::Get().RaycastAll(ray, {}, &results);
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction queryTriggerInteraction) {
    // Radius 0 is allowed and tests a point; negative and NaN radii find nothing.
    if (!(radius >= 0.0f)) return 0;
    PhysicsWorld::Volume v{};
    v.kind = PhysicsWorld::VolumeKind::Sphere;
    v.center = position;
    v.radius = radius;
    return PhysicsWorld::Get().Overlap(v, results, layerMask, HitTriggers(queryTriggerInteraction));
}

int Physics::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                                const glm::quat& orientation, int layerMask,
                                QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld::Volume v{};
    v.kind = PhysicsWorld::VolumeKind::Box;
    v.center = center;
    v.halfExtents = halfExtents;
    // A quaternion of length near 0, such as an all-zero one, describes no rotation and is
    // replaced by the identity. The glm constructor takes w first, hence the leading 1. A NaN
    // length fails the comparison and ends up as the identity too.
    v.orientation = glm::length(orientation) > 1e-6f ? orientation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return PhysicsWorld::Get().Overlap(v, results, layerMask, HitTriggers(queryTriggerInteraction));
}

int Physics::OverlapCapsuleNonAlloc(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                    std::span<Collider*> results, int layerMask,
                                    QueryTriggerInteraction queryTriggerInteraction) {
    if (!(radius >= 0.0f)) return 0;
    PhysicsWorld::Volume v{};
    v.kind = PhysicsWorld::VolumeKind::Capsule;
    v.point0 = point0;
    v.point1 = point1;
    v.radius = radius;
    return PhysicsWorld::Get().Overlap(v, results, layerMask, HitTriggers(queryTriggerInteraction));
}

bool Physics::CheckSphere(const glm::vec3& position, float radius, int layerMask,
                          QueryTriggerInteraction queryTriggerInteraction) {
    // One slot is enough for a yes or no answer. Going through OverlapSphereNonAlloc gives this
    // test the same radius check and trigger handling.
    Collider* found[1] = {nullptr};
    return OverlapSphereNonAlloc(position, radius, found, layerMask, queryTriggerInteraction) > 0;
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    glm::vec3 unit;
    float distance = 0.0f;
    // A refused cast leaves hitInfo untouched, as with Raycast.
    if (!MakeCast(direction, maxDistance, radius, unit, distance)) return false;
    return PhysicsWorld::Get().SphereCastClosest(origin, radius, unit, distance, layerMask,
                                                 HitTriggers(queryTriggerInteraction), hitInfo);
}

int Physics::SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction queryTriggerInteraction) {
    glm::vec3 unit;
    float distance = 0.0f;
    if (!MakeCast(direction, maxDistance, radius, unit, distance)) return 0;
    return PhysicsWorld::Get().SphereCastAll(origin, radius, unit, distance, layerMask,
                                             HitTriggers(queryTriggerInteraction), results);
}

int Physics::BoxCastNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                             std::span<RaycastHit> results, const glm::quat& orientation, float maxDistance,
                             int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    glm::vec3 unit;
    float distance = 0.0f;
    // A box has no radius, so 0 is passed to satisfy that check; only direction and distance are
    // really tested here.
    if (!MakeCast(direction, maxDistance, 0.0f, unit, distance)) return 0;
    glm::quat turn = glm::length(orientation) > 1e-6f ? orientation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return PhysicsWorld::Get().BoxCastAll(center, halfExtents, turn, unit, distance, layerMask,
                                          HitTriggers(queryTriggerInteraction), results);
}

int Physics::CapsuleCastNonAlloc(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                 const glm::vec3& direction, std::span<RaycastHit> results, float maxDistance,
                                 int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    glm::vec3 unit;
    float distance = 0.0f;
    // From here on the sweep uses the unit direction and the capped distance: direction (0, 3, 4)
    // becomes (0, 0.6, 0.8), and its length of 5 has no effect on how far the capsule travels.
    if (!MakeCast(direction, maxDistance, radius, unit, distance)) return 0;
    return PhysicsWorld::Get().CapsuleCastAll(point1, point2, radius, unit, distance, layerMask,
                                              HitTriggers(queryTriggerInteraction), results);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

void Physics::Simulate(float step) { PhysicsWorld::Get().Step(step); }

}  // namespace Engine
