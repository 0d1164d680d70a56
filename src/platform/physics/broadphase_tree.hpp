#pragma once
// Engine-internal: the memory layout of a broadphase tree. This header pulls
// in Bullet: include it from the physics sources only.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace Engine::detail {

// Moves every node of one of a btDbvtBroadphase's trees into memory taken
// afresh, in the order a query's walk from the root meets them: the two
// children of a node side by side, the subtree walked first right after.
// A tree built in one go has its inner nodes wherever the allocator had
// room, far from their children and from the leaves; among many colliders
// every step of a walk then waits for memory. The tree keeps its shape and
// volumes; the proxies are pointed at their leaves' new places.
void LayOutForWalks(btDbvt& tree);

}  // namespace Engine::detail
