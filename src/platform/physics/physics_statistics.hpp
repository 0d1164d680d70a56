#pragma once
// PhysicsStatistics: what the physics world holds after its last step, for
// the benchmarks and tests that watch its cost. `broadphasePairs` counts the
// pairs of collision objects whose boxes overlap and that the broadphase
// kept (each is processed in every step), `emptyShapePairs` those of them
// in which a side has no shape (a rigidbody without a solid collider), and
// `trackedPairs` the pairs of colliders that touch and whose callbacks the
// contact tracker follows. `steppedBodies` counts the rigidbodies in the
// Bullet world, `parkedBodies` those kept out of it while they can touch
// and move nothing (a kinematic body without a collider, as a living
// unit's ragdoll bone). All are 0 while no world exists.
namespace Engine {

struct PhysicsStatistics {
    int broadphasePairs = 0;
    int emptyShapePairs = 0;
    int trackedPairs = 0;
    int steppedBodies = 0;
    int parkedBodies = 0;
};

PhysicsStatistics GetPhysicsStatistics();

}  // namespace Engine
