#pragma once
// Engine-internal: how the physics world tests a sphere against a capsule
// or a box when either is a trigger (its collision object gives no contact
// response). Bullet tests these pairs with its general convex test (GJK,
// and the expanding polytope for a penetration), and a trigger only asks
// whether the shapes lie within the contact offset: here the distance of
// the sphere's centre from the capsule's segment, or from the box's core
// (the box less its margin, which Bullet rounds its edges by), gives it in
// closed form, with the point and normal that the general test finds.
//
// A trigger asks only whether the shapes touch now, so the pair's
// persistent manifold (its own: only its tests change it) holds one point
// and is written only when the shapes change sides of the contact offset
// or of the manifold's breaking distance: the point comes as the general
// test adds a first one (Bullet's manifold life sees it start), is written
// where the shapes are when they come within or go beyond the offset, and
// goes (the life sees it end) once they part beyond the breaking distance.
// Whether the pair touches is told to the world's contact tracker
// (ContactTracker::TouchTold) at each change, so a steady pair costs its
// distance and nothing else. The general test keeps up to four points and
// refreshes them from both bodies' poses after each test.
//
// Pairs of two solids keep Bullet's test, so nothing the solver sees
// changes.
//
// This header pulls in Bullet: include it from the physics sources only.
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <memory>

namespace Engine::detail {

class TriggerDistance final : public btCollisionAlgorithmCreateFunc {
public:
    enum class Other { Capsule, Box };

    // `general` makes the algorithm of pairs without a trigger; `sphereFirst`
    // tells whether a pair names the sphere first.
    TriggerDistance(btCollisionAlgorithmCreateFunc& general, Other other, bool sphereFirst)
        : general_(general), other_(other), sphereFirst_(sphereFirst) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;

    // Makes the world's dispatcher test the four pairings of a sphere with a
    // capsule or a box this way; `functions` keeps them for its life.
    static void Register(btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher,
                         std::unique_ptr<TriggerDistance> (&functions)[4]);

private:
    btCollisionAlgorithmCreateFunc& general_;
    Other other_;
    bool sphereFirst_;
};

}  // namespace Engine::detail
