#pragma once
// Engine-internal: whether a query volume (sphere, box or capsule) touches a
// collider's shape. Spheres and capsules against spheres, capsules and boxes
// are solved exactly; the rest goes through GJK. Nothing is allocated.
#include <btBulletCollisionCommon.h>

#include <variant>

namespace Engine::detail {

class QueryVolume {
public:
    static QueryVolume Sphere(const btVector3& center, btScalar radius);
    static QueryVolume Box(const btVector3& center, const btVector3& halfExtents, const btQuaternion& orientation);
    // A capsule between the centres of its end spheres.
    static QueryVolume Capsule(const btVector3& point0, const btVector3& point1, btScalar radius);

    // The volume's bounds in world space.
    void Bounds(btVector3& min, btVector3& max) const;
    // True when the volume touches or overlaps the shape placed at `transform`.
    bool Touches(const btCollisionShape& shape, const btTransform& transform) const;

private:
    enum class Kind { Sphere, Box, Capsule };
    QueryVolume() = default;
    const btConvexShape& Convex() const;
    bool TouchesTriangles(const btConcaveShape& shape, const btTransform& transform) const;

    Kind kind_ = Kind::Sphere;
    btTransform transform_;      // the volume's centre and orientation
    btVector3 point0_, point1_;  // capsule segment, or the sphere's centre twice
    btScalar radius_ = 0;
    std::variant<btSphereShape, btBoxShape, btCapsuleShape> shape_{std::in_place_type<btSphereShape>, btScalar(1)};
};

}  // namespace Engine::detail
