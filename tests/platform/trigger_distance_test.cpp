// The closed-form test of a trigger sphere against a capsule or a box
// gives what Bullet's general convex test gives for the same pair: one
// contact point at the same distance with the same normal, and so the same
// answer to whether the two touch (within the contact offset), whichever
// of the two the pair names first; pairs without a trigger keep Bullet's
// own test. Tested step after step, a pair keeps one point, written where
// the shapes are when they come within or go beyond the contact offset,
// and loses it the step they part.
#include "platform/physics/trigger_distance.hpp"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace {

using Engine::detail::TriggerDistance;

constexpr float kContactOffset = 0.01f;

struct Contact {
    float distance;
    btVector3 normal;  // from the second object towards the first
};

// Two dispatchers over one configuration: Bullet's own, and the world's.
class TriggerDistanceTest : public ::testing::Test {
protected:
    TriggerDistanceTest() { TriggerDistance::Register(configuration, world, functions); }

    // The manifold's point after one test of the pair by `dispatcher`, if
    // it made one.
    static std::optional<Contact> Test(btCollisionDispatcher& dispatcher, btCollisionObject& first,
                                       btCollisionObject& second) {
        btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
        btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1, -1);
        btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(&a, &b);
        btDispatcherInfo info;
        algorithm->processCollision(&a, &b, info, &result);
        btManifoldArray manifolds;
        algorithm->getAllContactManifolds(manifolds);
        std::optional<Contact> contact;
        if (manifolds.size() == 1 && manifolds[0]->getNumContacts() > 0) {
            const btManifoldPoint& point = manifolds[0]->getContactPoint(0);
            const bool swapped = manifolds[0]->getBody0() != &first;
            contact = Contact{point.getDistance(), swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB};
        }
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
        return contact;
    }

    static std::unique_ptr<btCollisionObject> Object(btCollisionShape& shape, const btTransform& pose, bool trigger) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setWorldTransform(pose);
        if (trigger) object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        return object;
    }

    // The world's test and Bullet's agree on the pair, in both orders.
    void ExpectSameContact(btCollisionShape& other, const btTransform& otherPose, const btVector3& centre,
                           bool checkNormal = true) {
        btSphereShape sphere(0.5f);
        auto trigger = Object(sphere, btTransform(btQuaternion::getIdentity(), centre), true);
        auto solid = Object(other, otherPose, false);
        for (bool sphereFirst : {true, false}) {
            SCOPED_TRACE(sphereFirst ? "the sphere first" : "the sphere second");
            btCollisionObject& first = sphereFirst ? *trigger : *solid;
            btCollisionObject& second = sphereFirst ? *solid : *trigger;
            const std::optional<Contact> ours = Test(world, first, second);
            const std::optional<Contact> bullets = Test(bullet, first, second);
            ASSERT_EQ(ours.has_value(), bullets.has_value());
            if (!ours) continue;
            EXPECT_NEAR(ours->distance, bullets->distance, 2e-4f);
            if (std::abs(bullets->distance - kContactOffset) > 2e-4f) {
                EXPECT_EQ(ours->distance < kContactOffset, bullets->distance < kContactOffset);
            }
            if (checkNormal) {
                EXPECT_NEAR(ours->normal.dot(bullets->normal), 1.0f, 1e-3f);
            }
        }
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher bullet{&configuration};
    btCollisionDispatcher world{&configuration};
    std::unique_ptr<TriggerDistance> functions[4];
};

TEST_F(TriggerDistanceTest, ASphereAndACapsuleMeetAsBulletsGeneralTestSays) {
    btCapsuleShape capsule(0.3f, 1.0f);  // its segment from y -0.5 to 0.5
    const btTransform upright(btQuaternion::getIdentity(), btVector3(1.0f, 0.0f, -2.0f));
    const btTransform tilted(btQuaternion(btVector3(1, 0, 1).normalized(), 0.7f), btVector3(0.0f, 1.0f, 0.0f));
    struct Case {
        const char* what;
        const btTransform* pose;
        btVector3 local;  // the sphere's centre in the capsule's frame
    };
    const Case cases[] = {
        {"above the cap, apart", &upright, {0.0f, 0.5f + 0.8f + 0.05f, 0.0f}},
        {"above the cap, just within the offset", &upright, {0.0f, 0.5f + 0.8f + 0.009f, 0.0f}},
        {"above the cap, just beyond the offset", &upright, {0.0f, 0.5f + 0.8f + 0.011f, 0.0f}},
        {"beside the side, touching", &upright, {0.8f + 0.005f, 0.2f, 0.0f}},
        {"beside the side, overlapping", &upright, {0.6f, -0.3f, 0.2f}},
        {"deep inside", &upright, {0.05f, 0.1f, 0.0f}},
        {"beyond the breaking distance", &upright, {2.0f, 0.0f, 0.0f}},
        {"tilted, off the cap", &tilted, {0.3f, 1.25f, 0.2f}},
        {"tilted, by the side", &tilted, {0.81f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameContact(capsule, *c.pose, (*c.pose)(c.local));
    }
    // The centre on the segment: any normal across it, the full depth.
    SCOPED_TRACE("the centre on the segment");
    ExpectSameContact(capsule, upright, upright(btVector3(0.0f, 0.2f, 0.0f)), false);
}

TEST_F(TriggerDistanceTest, ASphereAndABoxMeetAsBulletsGeneralTestSaysRoundedEdgesIncluded) {
    btBoxShape box(btVector3(1.0f, 0.5f, 2.0f));
    const btTransform turned(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(3.0f, 0.0f, 1.0f));
    struct Case {
        const char* what;
        btVector3 local;  // the sphere's centre in the box's frame
    };
    const Case cases[] = {
        {"over a face, apart", {0.2f, 0.5f + 0.5f + 0.03f, 0.4f}},
        {"over a face, within the offset", {0.2f, 0.5f + 0.5f + 0.008f, 0.4f}},
        {"over a face, beyond the offset", {0.2f, 0.5f + 0.5f + 0.012f, 0.4f}},
        {"over a face, overlapping", {-0.5f, 0.8f, 1.0f}},
        // Near an edge and a corner Bullet's box is rounded by its margin:
        // these are within the offset of the sharp box, not of Bullet's.
        {"by an edge", {1.0f + 0.36f, 0.5f + 0.36f, 0.0f}},
        {"by a corner", {1.0f + 0.3f, 0.5f + 0.3f, 2.0f + 0.3f}},
        {"by a corner, touching", {1.0f + 0.27f, 0.5f + 0.27f, 2.0f + 0.27f}},
        {"the centre inside, near a face", {0.1f, 0.45f, 0.0f}},
        {"the centre inside, near an end", {0.0f, 0.0f, 1.9f}},
        {"beyond the breaking distance", {4.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameContact(box, turned, turned(c.local));
    }
}

// Bullet's manifold life, counted while a test runs.
struct ManifoldLife {
    ManifoldLife() {
        started = 0;
        ended = 0;
        gContactStartedCallback = [](btPersistentManifold* const&) { ++started; };
        gContactEndedCallback = [](btPersistentManifold* const&) { ++ended; };
    }
    ~ManifoldLife() {
        gContactStartedCallback = savedStarted;
        gContactEndedCallback = savedEnded;
    }
    ManifoldLife(const ManifoldLife&) = delete;
    ManifoldLife& operator=(const ManifoldLife&) = delete;
    static inline int started = 0;
    static inline int ended = 0;
    ContactStartedCallback savedStarted = gContactStartedCallback;
    ContactEndedCallback savedEnded = gContactEndedCallback;
};

TEST_F(TriggerDistanceTest, APairTestedStepAfterStepKeepsOnePointWrittenWhenItsSideChanges) {
    btCapsuleShape capsule(0.3f, 1.0f);
    btSphereShape sphere(0.5f);
    const btTransform upright(btQuaternion::getIdentity(), btVector3(1.0f, 0.0f, -2.0f));
    auto solid = Object(capsule, upright, false);
    auto trigger = Object(sphere, btTransform::getIdentity(), true);
    struct Step {
        const char* what;
        btVector3 local;  // the sphere's centre in the capsule's frame
        int points;       // the manifold's after the step
        bool moved;       // its point written where the shapes are now
        int started, ended;
    };
    // Beside the side, 0.8 from the segment is touching; the manifold's
    // breaking distance is 0.02 beyond.
    const Step steps[] = {
        {"touching", {0.805f, 0.0f, 0.0f}, 1, true, 1, 0},
        {"slid along the side", {0.805f, 0.015f, 0.0f}, 1, false, 1, 0},
        {"slid further, still touching", {0.803f, 0.2f, 0.0f}, 1, false, 1, 0},
        {"gone round the side", {0.0f, 0.2f, 0.805f}, 1, false, 1, 0},
        {"just beyond the offset", {0.0f, 0.2f, 0.8f + 0.012f}, 1, true, 1, 0},
        {"slid, still beyond", {0.0f, -0.1f, 0.8f + 0.013f}, 1, false, 1, 0},
        {"within again", {0.0f, -0.1f, 0.806f}, 1, true, 1, 0},
        {"beyond the breaking distance", {0.0f, 0.2f, 0.9f}, 0, false, 1, 1},
        {"overlapping again", {0.0f, 0.2f, 0.6f}, 1, true, 2, 1},
        {"far apart", {3.0f, 0.0f, 0.0f}, 0, false, 2, 2},
    };
    for (bool sphereFirst : {true, false}) {
        SCOPED_TRACE(sphereFirst ? "the sphere first" : "the sphere second");
        btCollisionObject& first = sphereFirst ? *trigger : *solid;
        btCollisionObject& second = sphereFirst ? *solid : *trigger;
        ManifoldLife life;
        btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
        btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1, -1);
        btCollisionAlgorithm* algorithm = world.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btDispatcherInfo info;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            trigger->setWorldTransform(btTransform(btQuaternion::getIdentity(), upright(step.local)));
            btManifoldResult result(&a, &b);
            algorithm->processCollision(&a, &b, info, &result);
            btManifoldArray manifolds;
            algorithm->getAllContactManifolds(manifolds);
            ASSERT_EQ(manifolds.size(), 1);
            const btPersistentManifold& manifold = *manifolds[0];
            ASSERT_EQ(manifold.getNumContacts(), step.points);
            EXPECT_EQ(ManifoldLife::started, step.started);
            EXPECT_EQ(ManifoldLife::ended, step.ended);
            // A fresh test of the pair where it is now (its own manifold's
            // life left uncounted).
            const int started = ManifoldLife::started, ended = ManifoldLife::ended;
            const std::optional<Contact> fresh = Test(world, first, second);
            ManifoldLife::started = started;
            ManifoldLife::ended = ended;
            ASSERT_EQ(fresh.has_value(), step.points == 1);
            if (!fresh) continue;
            const btManifoldPoint& point = manifold.getContactPoint(0);
            EXPECT_EQ(point.getDistance() < kContactOffset, fresh->distance < kContactOffset);
            if (!step.moved) continue;
            EXPECT_NEAR(point.getDistance(), fresh->distance, 1e-6f);
            EXPECT_NEAR(point.m_normalWorldOnB.dot(fresh->normal), 1.0f, 1e-5f);
            const btVector3 gap = point.getPositionWorldOnA() - point.getPositionWorldOnB();
            EXPECT_NEAR(gap.dot(point.m_normalWorldOnB), point.getDistance(), 1e-5f);
            EXPECT_NEAR((first.getWorldTransform()(point.m_localPointA) - point.getPositionWorldOnA()).length(), 0.0f,
                        1e-5f);
            EXPECT_NEAR((second.getWorldTransform()(point.m_localPointB) - point.getPositionWorldOnB()).length(), 0.0f,
                        1e-5f);
        }
        algorithm->~btCollisionAlgorithm();
        world.freeCollisionAlgorithm(algorithm);
        EXPECT_EQ(ManifoldLife::ended, ManifoldLife::started);
    }
}

TEST_F(TriggerDistanceTest, TwoSolidsKeepBulletsOwnTest) {
    btSphereShape sphere(0.5f);
    btCapsuleShape capsule(0.3f, 1.0f);
    auto ball = Object(sphere, btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 1.2f, 0.0f)), false);
    auto body = Object(capsule, btTransform::getIdentity(), false);
    btCollisionObjectWrapper a(nullptr, &sphere, ball.get(), ball->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper b(nullptr, &capsule, body.get(), body->getWorldTransform(), -1, -1);
    btCollisionAlgorithm* ours = world.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btCollisionAlgorithm* theirs = bullet.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    EXPECT_EQ(std::string(typeid(*ours).name()), std::string(typeid(*theirs).name()));
    ours->~btCollisionAlgorithm();
    world.freeCollisionAlgorithm(ours);
    theirs->~btCollisionAlgorithm();
    bullet.freeCollisionAlgorithm(theirs);
}

}  // namespace
