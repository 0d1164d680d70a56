/*
 * A query volume is kept in two forms: points and a radius for closed-form distance tests, and a
 * Bullet convex shape for everything else. Touches picks the path from the type of the other
 * shape: squared distances for the simple pairs, GJK for other convex shapes, and GJK per triangle
 * for concave ones. The factories fill both forms, which have to describe the same volume for the
 * paths to agree.
 */
#include "platform/physics/shape_overlap.hpp"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace Engine::detail {
namespace {

btScalar Clamp01(btScalar v) { return std::clamp(v, btScalar(0), btScalar(1)); }

// Projects p onto the segment and clamps to its ends: for a segment from (0, 0, 0) to (10, 0, 0)
// and p at (13, 4, 0), t is 1.3, clamped to 1, and the result is 9 + 16 = 25. A segment of no
// length counts as the point a.
btScalar PointSegmentDistance2(const btVector3& p, const btVector3& a, const btVector3& b) {
    btVector3 ab = b - a;
    btScalar length2 = ab.length2();
    btScalar t = length2 > btScalar(1e-12) ? Clamp01((p - a).dot(ab) / length2) : btScalar(0);
    return (p - (a + ab * t)).length2();
}

// The squared distance between the segments p1-q1 and p2-q2.
btScalar SegmentSegmentDistance2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    const btScalar epsilon = btScalar(1e-12);
    btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    // Segments of almost no length are treated as points, here and in the next two cases, which
    // avoids dividing by zero.
    if (a <= epsilon && e <= epsilon) return r.length2();
    if (a <= epsilon) {
        t = Clamp01(f / e);
    } else {
        btScalar c = d1.dot(r);
        if (e <= epsilon) {
            s = Clamp01(-c / a);
        } else {
            btScalar b = d1.dot(d2);
            btScalar denominator = a * e - b * b;
            // For parallel segments the denominator vanishes and no single closest pair exists, so
            // s starts at 0 and t follows from it.
            s = denominator > epsilon ? Clamp01((b * f - c * e) / denominator) : btScalar(0);
            t = (b * s + f) / e;
            // When t falls outside the second segment, it is fixed at that end and s is solved
            // again for that end point. For (0,0,0)-(10,0,0) against (4,3,0)-(4,8,0), t comes out
            // as -0.6, becomes 0, s is 0.4 and the squared distance is 9.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

// The squared distance from a point to a box at `transform`.
btScalar PointBoxDistance2(const btVector3& point, const btVector3& halfExtents, const btTransform& transform) {
    // In the box's own frame the nearest point is a clamp per axis; a point inside clamps to
    // itself and gives 0.
    btVector3 local = transform.invXform(point);
    btVector3 clamped(std::clamp(local.x(), -halfExtents.x(), halfExtents.x()),
                      std::clamp(local.y(), -halfExtents.y(), halfExtents.y()),
                      std::clamp(local.z(), -halfExtents.z(), halfExtents.z()));
    return (local - clamped).length2();
}

void CapsuleSegment(const btCapsuleShape& capsule, const btTransform& transform, btVector3& a, btVector3& b) {
    btVector3 axis(0, 0, 0);
    // Bullet's half height leaves out the round caps, so the ends found here are the centres of
    // the cap spheres.
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    a = transform(axis);
    b = transform(-axis);
}

bool ConvexTouches(const btConvexShape& query, const btTransform& queryTransform, const btConvexShape& shape,
                   const btTransform& transform) {
    btGjkEpaSolver2::sResults result;
    btVector3 guess = transform.getOrigin() - queryTransform.getOrigin();
    // GJK needs a direction to start from, and coinciding origins give none.
    if (guess.length2() < btScalar(1e-12)) guess = btVector3(1, 0, 0);
    // GJK measures between the shapes' cores; their margins lie around them.
    if (btGjkEpaSolver2::Distance(&query, queryTransform, &shape, transform, guess, result))
        return result.distance <= query.getMargin() + shape.getMargin();
    // Distance also returns false when the solver fails; only real penetration counts as a touch.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

struct TriangleToucher final : btTriangleCallback {
    TriangleToucher(const btConvexShape& query, const btTransform& local) : query(query), local(local) {}
    void processTriangle(btVector3* triangle, int, int) override {
        // The callback has no way to stop the traversal, so the remaining triangles are passed
        // over cheaply.
        if (hit) return;
        btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
        // A new triangle shape carries Bullet's default margin, which would report touches
        // slightly off the surface.
        shape.setMargin(0);
        // The triangles arrive in the mesh's frame and the query was already brought into it,
        // hence the identity.
        hit = ConvexTouches(query, local, shape, btTransform::getIdentity());
    }
    const btConvexShape& query;
    btTransform local;
    bool hit = false;
};

}  // namespace

QueryVolume QueryVolume::Sphere(const btVector3& center, btScalar radius) {
    QueryVolume q;
    q.kind_ = Kind::Sphere;
    q.radius_ = radius;
    // With both points equal, a sphere is a capsule of no length, so the segment tests in Touches
    // serve both kinds.
    q.point0_ = q.point1_ = center;
    q.transform_ = btTransform(btQuaternion::getIdentity(), center);
    q.shape_.emplace<btSphereShape>(radius);
    return q;
}

QueryVolume QueryVolume::Box(const btVector3& center, const btVector3& halfExtents, const btQuaternion& orientation) {
    QueryVolume q;
    q.kind_ = Kind::Box;
    q.point0_ = q.point1_ = center;
    q.transform_ = btTransform(orientation, center);
    btBoxShape& box = q.shape_.emplace<btBoxShape>(halfExtents);
    box.setMargin(0);  // an exact box, corners not rounded
    return q;
}

QueryVolume QueryVolume::Capsule(const btVector3& point0, const btVector3& point1, btScalar radius) {
    QueryVolume q;
    q.kind_ = Kind::Capsule;
    q.radius_ = radius;
    q.point0_ = point0;
    q.point1_ = point1;
    btVector3 axis = point1 - point0;
    btScalar length = axis.length();
    // Bullet's capsule stands along y and is turned onto the segment. Points (0,0,0) and (4,0,0)
    // with radius 1 give a height of 4 centred at (2,0,0), 6 long with its caps. Coinciding points
    // have no axis and keep the identity.
    btQuaternion rotation =
        length > btScalar(1e-6) ? shortestArcQuat(btVector3(0, 1, 0), axis / length) : btQuaternion::getIdentity();
    q.transform_ = btTransform(rotation, (point0 + point1) * btScalar(0.5));
    q.shape_.emplace<btCapsuleShape>(radius, length);
    return q;
}

const btConvexShape& QueryVolume::Convex() const {
    // The reference points into this volume's variant, so it must not outlive the volume.
    return std::visit([](const auto& shape) -> const btConvexShape& { return shape; }, shape_);
}

void QueryVolume::Bounds(btVector3& min, btVector3& max) const { Convex().getAabb(transform_, min, max); }

bool QueryVolume::Touches(const btCollisionShape& shape, const btTransform& transform) const {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
            const btVector3& center = transform.getOrigin();
            if (kind_ == Kind::Box)
                return PointBoxDistance2(center, std::get<btBoxShape>(shape_).getHalfExtentsWithMargin(), transform_) <=
                       r * r;
            btScalar reach = r + radius_;
            // Squares are compared to spare a root: radii of 1 and 0.5 touch up to a squared
            // distance of 2.25, the limit included.
            return PointSegmentDistance2(center, point0_, point1_) <= reach * reach;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            // No closed form is used for a box against a capsule; it goes on to GJK below the
            // switch.
            if (kind_ == Kind::Box) break;
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 a, b;
            CapsuleSegment(capsule, transform, a, b);
            btScalar reach = capsule.getRadius() + radius_;
            return SegmentSegmentDistance2(point0_, point1_, a, b) <= reach * reach;
        }
        case BOX_SHAPE_PROXYTYPE: {
            // Only a sphere query is solved here; box and capsule queries leave the switch for
            // GJK.
            if (kind_ != Kind::Sphere) break;
            const auto& box = static_cast<const btBoxShape&>(shape);
            return PointBoxDistance2(point0_, box.getHalfExtentsWithMargin(), transform) <= radius_ * radius_;
        }
        case EMPTY_SHAPE_PROXYTYPE:
            return false;
        default:
            break;
    }
    if (shape.isConvex())
        return ConvexTouches(Convex(), transform_, static_cast<const btConvexShape&>(shape), transform);
    if (shape.isConcave()) return TouchesTriangles(static_cast<const btConcaveShape&>(shape), transform);
    // Reached by shapes that are neither convex nor concave, such as Bullet's compounds, which are
    // not looked into here.
    return false;
}

bool QueryVolume::TouchesTriangles(const btConcaveShape& shape, const btTransform& transform) const {
    // The query is moved into the mesh's frame, so the triangles need no transforming: without
    // rotation, a mesh at x = 10 and a query at x = 12 give a local x of 2.
    btTransform local = transform.inverse() * transform_;
    btVector3 min, max;
    // These bounds must be in the mesh's frame as well, since they choose which triangles are
    // visited.
    Convex().getAabb(local, min, max);
    TriangleToucher toucher(Convex(), local);
    shape.processAllTriangles(&toucher, min, max);
    return toucher.hit;
}

}  // namespace Engine::detail
