#pragma once
// The raw-Bullet baseline of the sweep benchmarks: a convexSweepTest
// callback that collects every object the swept shape meets, once each, up
// to 16 (the most our casts report into the benchmarks' buffers).
#include <btBulletCollisionCommon.h>

namespace bench {

struct RawSweepHits final : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        for (int i = 0; i < count; ++i)
            if (found[i] == object) return m_closestHitFraction;
        if (count < 16) found[count++] = object;
        return m_closestHitFraction;
    }
    const btCollisionObject* found[16] = {};
    int count = 0;
};

}  // namespace bench
