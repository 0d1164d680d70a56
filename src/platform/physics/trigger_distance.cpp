/*
 * Measures a sphere against a capsule or box by reducing the other shape to a core, a segment or a
 * shrunken box, with a margin around it. Register routes both namings of each pairing here, and
 * CreateCollisionAlgorithm picks Algorithm only when at least one object gives no contact
 * response. At each test processCollision turns a Nearest into a signed surface distance and sorts
 * that into a Side. While the pair has a manifold of its own in body order, the manifold is
 * written only when the Side differs from the last test's.
 */
#include "platform/physics/trigger_distance.hpp"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/physics_world.hpp"

namespace Engine::detail {
namespace {

bool GivesNoResponse(const btCollisionObjectWrapper* wrapper) {
    return (wrapper->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// The nearest point of the other shape's core to the sphere's centre, the
// direction from it towards the centre (unit), and the core's margin (the
// rounding that the shape's surface lies out from its core).
struct Nearest {
    // In world space and on the core, not on the surface: the margin must still be added along
    // towards to reach the surface.
    btVector3 point;
    btVector3 towards;
    btScalar distance;  // from the core to the centre; negative inside a box's core
    btScalar margin;
};

// Projects the centre on the capsule's axis and clamps it to the segment. With a half height of 1,
// a centre 1.8 along the axis gives the end point at 1, so the round cap needs no case of its own.
Nearest NearestOnCapsule(const btCapsuleShape& capsule, const btTransform& frame, const btVector3& centre) {
    const btVector3 axis = frame.getBasis().getColumn(capsule.getUpAxis());
    const btScalar half = capsule.getHalfHeight();
    const btScalar along = std::clamp(axis.dot(centre - frame.getOrigin()), -half, half);
    Nearest n;
    n.point = frame.getOrigin() + axis * along;
    n.margin = capsule.getRadius();
    btVector3 apart = centre - n.point;
    n.distance = apart.length();
    if (n.distance > SIMD_EPSILON) {
        n.towards = apart / n.distance;
    } else {
        // The centre lies on the segment: any direction across it.
        btVector3 other;
        // Dividing by a length near zero would give no usable normal; btPlaneSpace1 gives a unit
        // vector at right angles to the axis instead.
        btPlaneSpace1(axis, n.towards, other);
    }
    return n;
}

// Works in the box's own frame, where the nearest core point is a clamp on each axis, and takes
// the result back to world space. A centre inside the core equals its clamped point and so has no
// direction of its own; it goes out through a face.
Nearest NearestOnBox(const btBoxShape& box, const btTransform& frame, const btVector3& centre) {
    // Made absolute because std::clamp needs its lower bound not to exceed its upper one.
    const btVector3 half = box.getHalfExtentsWithoutMargin().absolute();
    const btVector3 local = frame.invXform(centre);
    const btVector3 clamped(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                            std::clamp(local.z(), -half.z(), half.z()));
    Nearest n;
    n.margin = box.getMargin();
    const btVector3 apart = local - clamped;
    const btScalar length = apart.length();
    btVector3 localTowards;
    btVector3 localPoint = clamped;
    if (length > SIMD_EPSILON) {
        localTowards = apart / length;
        n.distance = length;
    } else {
        // Inside the core: out through its nearest face.
        int face = 0;
        // For half extents of 1 and a centre at (0.7, 0.2, 0) the depths are 0.3, 0.8 and 1: the x
        // face wins, the point moves to (1, 0.2, 0) and the distance is -0.3. Equal depths keep
        // the earlier axis.
        btScalar least = half[0] - std::abs(local[0]);
        for (int i = 1; i < 3; ++i) {
            const btScalar depth = half[i] - std::abs(local[i]);
            if (depth < least) {
                least = depth;
                face = i;
            }
        }
        localTowards.setZero();
        localTowards[face] = local[face] < 0 ? btScalar(-1) : btScalar(1);
        localPoint[face] = localTowards[face] * half[face];
        n.distance = -least;
    }
    n.point = frame(localPoint);
    // A direction takes the rotation only; the frame's origin must not shift it.
    n.towards = frame.getBasis() * localTowards;
    return n;
}

// The algorithm of one pair, which remembers the Side of its last test. A manifold passed in by
// the creator is shared: points are then offered at each near test and no Side is kept.
class Algorithm final : public btActivatingCollisionAlgorithm {
public:
    Algorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
              const btCollisionObjectWrapper* body1, TriggerDistance::Other other, bool sphereFirst)
        : btActivatingCollisionAlgorithm(info, body0, body1),
          manifold_(info.m_manifold),
          threshold_(manifold_ != nullptr ? manifold_->getContactBreakingThreshold() : btScalar(0)),
          other_(other),
          sphereFirst_(sphereFirst) {}
    // A shared manifold belongs to whoever passed it in, so only one made here is released.
    ~Algorithm() override {
        if (ownManifold_ && manifold_ != nullptr) m_dispatcher->releaseManifold(manifold_);
    }
    Algorithm(const Algorithm&) = delete;
    Algorithm& operator=(const Algorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        // The manifold is made at the first test, as the general test makes it.
        if (manifold_ == nullptr) {
            manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
            ownManifold_ = true;
            threshold_ = manifold_->getContactBreakingThreshold();
        }
        // Must come before any addContactPoint or refreshContactPoints, which work on the manifold
        // the result holds.
        result->setPersistentManifold(manifold_);
        const btCollisionObjectWrapper* sphereSide = sphereFirst_ ? body0 : body1;
        const btCollisionObjectWrapper* otherSide = sphereFirst_ ? body1 : body0;
        const btVector3 centre = sphereSide->getWorldTransform().getOrigin();
        // The casts rest on Register: each create function is bound to one ordered pair of shape
        // types, and sphereFirst_ and other_ describe that pair.
        const btScalar radius = static_cast<const btSphereShape*>(sphereSide->getCollisionShape())->getRadius();
        const Nearest n = other_ == TriggerDistance::Other::Capsule
                              ? NearestOnCapsule(*static_cast<const btCapsuleShape*>(otherSide->getCollisionShape()),
                                                 otherSide->getWorldTransform(), centre)
                              : NearestOnBox(*static_cast<const btBoxShape*>(otherSide->getCollisionShape()),
                                             otherSide->getWorldTransform(), centre);
        // Signed gap between the surfaces, negative when they overlap. A box reaching 1 along x
        // with margin 0.04 has its core end at 0.96; a sphere of radius 0.5 centred at 1.6 gives
        // 0.64 - 0.04 - 0.5 = 0.1.
        const btScalar distance = n.distance - n.margin - radius;
        // The normal points from the second body to the first; the point
        // lies on the second body's surface.
        const btVector3 normal = sphereFirst_ ? n.towards : -n.towards;
        // With the sphere second, its own surface point facing the other shape is used, so the
        // margin plays no part here.
        const btVector3 onSecond = sphereFirst_ ? n.point + n.towards * n.margin : centre - n.towards * radius;
        const bool near = distance < threshold_ + result->m_closestPointDistanceThreshold;
        if (!ownManifold_ || general_) {
            // A shared manifold is refreshed by its owner.
            if (near) result->addContactPoint(normal, onSecond, distance);
            if (general_) result->refreshContactPoints();
            return;
        }
        const Side side = !near ? Side::Apart : distance < ContactTracker::kContactOffset ? Side::Touching : Side::Near;
        // Unknown equals none of the computed sides, so the first test always passes this check.
        if (side == side_) return;
        side_ = side;
        if (side == Side::Apart) {
            manifold_->clearManifold();
            return;
        }
        // A pair going between Near and Touching keeps its point and has it rewritten, so the
        // contact does not end and start again.
        const int points = manifold_->getNumContacts();
        if (points == 0) {
            result->addContactPoint(normal, onSecond, distance);
            // addContactPoint swaps the sides itself for a manifold with the opposite body order,
            // but the rewrite below takes A from body0 and would mix them up. Once set, general_
            // stays set for the life of the algorithm.
            if (manifold_->getBody0() != body0->getCollisionObject()) {
                // Named the other way round from its manifold: Bullet's
                // general handling, its points refreshed at each test.
                general_ = true;
                result->refreshContactPoints();
                return;
            }
        } else {
            // The pair's one point, written where the shapes are now.
            btManifoldPoint& point = manifold_->getContactPoint(0);
            // The normal runs from second to first, so a positive distance steps across the gap
            // and a negative one steps back into the overlap.
            const btVector3 onFirst = onSecond + normal * distance;
            point.m_positionWorldOnA = onFirst;
            point.m_positionWorldOnB = onSecond;
            // The local points are written along with the world ones, so both describe the same
            // contact under the current poses.
            point.m_localPointA = body0->getWorldTransform().invXform(onFirst);
            point.m_localPointB = body1->getWorldTransform().invXform(onSecond);
            point.m_normalWorldOnB = normal;
            point.m_distance1 = distance;
        }
        if (PhysicsWorld* world = PhysicsWorld::Existing())
            world->Contacts().TouchTold(*manifold_, side == Side::Touching);
    }

    // A fraction of 1 means the whole motion is free: these pairs never shorten a continuous move.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return btScalar(1);
    }

    // A shared manifold is left out, since its owner reports it and it would be listed twice.
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ != nullptr && ownManifold_) manifolds.push_back(manifold_);
    }

private:
    // Declared before threshold_ because the constructor reads it to initialise that member.
    btPersistentManifold* manifold_;
    bool ownManifold_ = false;
    btScalar threshold_;  // the manifold's breaking threshold
    // Where the shapes were at the last test: apart (no point), near (a
    // point beyond the contact offset) or touching; the manifold is written
    // only when that changes.
    enum class Side { Unknown, Apart, Near, Touching };
    Side side_ = Side::Unknown;
    bool general_ = false;  // the manifold's points kept as Bullet's general test keeps them
    TriggerDistance::Other other_;
    bool sphereFirst_;
};

}  // namespace

btCollisionAlgorithm* TriggerDistance::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                const btCollisionObjectWrapper* body0,
                                                                const btCollisionObjectWrapper* body1) {
    // The flags are read only here, when the algorithm is made; Algorithm does not look at them
    // again.
    if (!GivesNoResponse(body0) && !GivesNoResponse(body1))
        return general_.CreateCollisionAlgorithm(info, body0, body1);
    // Taken from the dispatcher, which also frees algorithms, hence the placement new.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    return new (memory) Algorithm(info, body0, body1, other_, sphereFirst_);
}

void TriggerDistance::Register(btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher,
                               std::unique_ptr<TriggerDistance> (&functions)[4]) {
    // Both orders are listed because the dispatcher looks a function up by the ordered pair of
    // shape types.
    const struct {
        int first, second;
        Other other;
    } pairings[4] = {{SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, Other::Capsule},
                     {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, Other::Capsule},
                     {SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, Other::Box},
                     {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, Other::Box}};
    for (int i = 0; i < 4; ++i) {
        const auto& p = pairings[i];
        // Holds a reference to the configuration's own function, so the configuration must outlive
        // these objects.
        functions[i] =
            std::make_unique<TriggerDistance>(*configuration.getCollisionAlgorithmCreateFunc(p.first, p.second),
                                              p.other, p.first == SPHERE_SHAPE_PROXYTYPE);
        // The dispatcher stores the bare pointer, so the functions must live as long as it may
        // create algorithms.
        dispatcher.registerCollisionCreateFunc(p.first, p.second, functions[i].get());
    }
}

}  // namespace Engine::detail
