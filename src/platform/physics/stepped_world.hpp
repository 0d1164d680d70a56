#pragma once
// Engine-internal: the Bullet world that PhysicsWorld steps. It is Bullet's
// discrete dynamics world, but its per-object passes of a step (the
// bounding-box update, the kinematic bodies' saved poses, the simulation
// islands' tags) walk only the objects that can take part in them: every
// object but the fixed ones. A fixed object is one that is no rigid body and
// is static when it is added (a static collider's object). Bullet's own
// passes look at such an object and leave it as it is (it never wakes, and
// an island never holds it), so skipping it changes nothing of a step, and
// a level's resting geometry costs no step anything.
//
// The objects that are walked are kept in the world's order (their world
// array index), as Bullet walks them: the order decides the island numbers
// and the order in which moved boxes reach the broadphase.
//
// It counts its collision passes (one in each step): nothing moves during a
// pass, so what the pass's pair tests work out once per object (a shape's
// box) holds for the whole pass when it is kept with the pass's number.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::detail {

class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                 btCollisionConfiguration* configuration);

    // Whether the passes leave the object out (see above).
    static bool IsFixed(const btCollisionObject& object);
    // The objects the passes walk, in the world's order.
    const std::vector<btCollisionObject*>& Movers() const { return movers_; }

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;

    void updateAabbs() override;
    void performDiscreteCollisionDetection() override;
    // The running collision pass, or the last one (from 1 on).
    std::uint64_t CollisionPass() const { return collisionPass_; }

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    class Islands;
    // Brackets a removal, which Bullet makes by moving the world's last
    // object into the removed one's place: the walked list follows.
    class Removal;

    void Added(btCollisionObject& object);

    std::vector<btCollisionObject*> movers_;
    int removing_ = 0;  // nesting of Removal (Bullet's removals call each other)
    std::uint64_t collisionPass_ = 0;
};

}  // namespace Engine::detail
