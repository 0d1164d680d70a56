// The stepped world leaves the fixed objects out of its per-object passes
// and steps exactly as Bullet's own world does: two worlds of the same
// objects, one of each kind, stepped side by side while objects come and
// go in every place of the world's list, hold the same poses, velocities
// and activation states to the bit, and the walked list is always the
// world's non-fixed objects in its order.
#include "platform/physics/stepped_world.hpp"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::detail::SteppedWorld;

// A world with its parts and the objects put into it.
struct Scene {
    explicit Scene(bool stepped) {
        dispatcher = std::make_unique<btCollisionDispatcher>(&config);
        if (stepped)
            world = std::make_unique<SteppedWorld>(dispatcher.get(), &broadphase, &solver, &config);
        else
            world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), &broadphase, &solver, &config);
        world->setGravity(btVector3(0, -9.81f, 0));
        world->setForceUpdateAllAabbs(false);
    }
    ~Scene() {
        for (auto& object : objects)
            if (object->getWorldArrayIndex() >= 0) world->removeCollisionObject(object.get());
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    btCollisionObject& Static(const btVector3& at, const btVector3& half) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(Shape(half));
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setActivationState(ISLAND_SLEEPING);
        world->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(object));
        return *objects.back();
    }
    // A sensor that a game moves by hand.
    btCollisionObject& Sensor(const btVector3& at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(Shape(btVector3(0.5f, 0.5f, 0.5f)));
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->setActivationState(DISABLE_DEACTIVATION);
        world->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        objects.push_back(std::move(object));
        return *objects.back();
    }
    btRigidBody& Body(const btVector3& at, bool kinematic) {
        btCollisionShape* shape = Shape(btVector3(0.4f, 0.4f, 0.4f));
        btVector3 inertia(0, 0, 0);
        const float mass = kinematic ? 0.0f : 1.0f;
        if (!kinematic) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.1f * objects.size()), at));
        if (kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        world->addRigidBody(body.get());
        btRigidBody& added = *body;
        objects.push_back(std::move(body));
        return added;
    }
    void Remove(std::size_t i) {
        btCollisionObject& object = *objects[i];
        if (btRigidBody* body = btRigidBody::upcast(&object))
            world->removeRigidBody(body);
        else
            world->removeCollisionObject(&object);
    }
    btCollisionShape* Shape(const btVector3& half) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        return shapes.back().get();
    }

    btDefaultCollisionConfiguration config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// The same change made to both scenes.
template <class Change>
void Both(Scene& a, Scene& b, Change change) {
    change(a);
    change(b);
}

void ExpectSameState(const Scene& plain, const Scene& stepped, int step) {
    ASSERT_EQ(plain.objects.size(), stepped.objects.size());
    for (std::size_t i = 0; i < plain.objects.size(); ++i) {
        const btCollisionObject& a = *plain.objects[i];
        const btCollisionObject& b = *stepped.objects[i];
        SCOPED_TRACE("step " + std::to_string(step) + ", object " + std::to_string(i));
        EXPECT_EQ(a.getWorldArrayIndex(), b.getWorldArrayIndex());
        EXPECT_EQ(std::memcmp(&a.getWorldTransform(), &b.getWorldTransform(), sizeof(btTransform)), 0);
        EXPECT_EQ(a.getActivationState(), b.getActivationState());
        if (const btRigidBody* bodyA = btRigidBody::upcast(&a)) {
            const btRigidBody* bodyB = btRigidBody::upcast(&b);
            EXPECT_EQ(std::memcmp(&bodyA->getLinearVelocity(), &bodyB->getLinearVelocity(), sizeof(btVector3)), 0);
            EXPECT_EQ(std::memcmp(&bodyA->getAngularVelocity(), &bodyB->getAngularVelocity(), sizeof(btVector3)), 0);
        }
    }
    EXPECT_EQ(plain.dispatcher->getNumManifolds(), stepped.dispatcher->getNumManifolds());
}

void ExpectMoversInOrder(const Scene& stepped) {
    const auto& world = static_cast<const SteppedWorld&>(*stepped.world);
    std::vector<btCollisionObject*> expected;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (!SteppedWorld::IsFixed(*objects[i])) expected.push_back(objects[i]);
    EXPECT_EQ(world.Movers(), expected);
}

// The places of the kinematic pusher and the sensor in the scene (after
// the 36 tiles, the 12 boxes on them and the heap of 8).
constexpr std::size_t kPusher = 56;
constexpr std::size_t kSensor = 57;

TEST(SteppedWorldTest, StepsAsBulletsWorldWhileObjectsComeAndGoAnywhereInItsList) {
    Scene plain(false), stepped(true);
    auto build = [](Scene& s) {
        // A floor of static tiles, boxes falling on it in a heap, a
        // kinematic pusher and a sensor, mixed in the world's list.
        for (int x = 0; x < 6; ++x)
            for (int z = 0; z < 6; ++z) {
                s.Static(btVector3(x * 2.0f, -0.5f, z * 2.0f), btVector3(1.0f, 0.5f, 1.0f));
                if ((x + z) % 3 == 0) s.Body(btVector3(x * 2.0f + 0.3f, 1.0f + z * 0.9f, z * 2.0f), false);
            }
        for (int i = 0; i < 8; ++i) s.Body(btVector3(5.0f + 0.1f * i, 1.0f + 0.85f * i, 5.0f), false);
        s.Body(btVector3(0.0f, 0.5f, 5.0f), true);
        s.Sensor(btVector3(5.0f, 1.0f, 5.0f));
    };
    Both(plain, stepped, build);
    ASSERT_EQ(plain.objects.size(), kSensor + 1);
    ASSERT_TRUE(plain.objects[kPusher]->isKinematicObject());
    ExpectMoversInOrder(stepped);
    // At some steps, removals from the middle, the front and the back of
    // the world's list (static or not, so the last object moves into every
    // kind of place), and new objects.
    const std::vector<std::pair<int, std::vector<std::size_t>>> removals{
        {10, {0}}, {20, {5, 13}}, {30, {49}}, {40, {2, 3, 4}}, {60, {21}}, {70, {30, 31}}};
    for (int step = 0; step < 120; ++step) {
        for (const auto& [at, indices] : removals) {
            if (at != step) continue;
            for (std::size_t i : indices) Both(plain, stepped, [i](Scene& s) { s.Remove(i); });
            ExpectMoversInOrder(stepped);
        }
        if (step == 50)
            Both(plain, stepped, [](Scene& s) {
                s.Static(btVector3(5.0f, 3.0f, 9.0f), btVector3(0.5f, 0.5f, 0.5f));
                s.Body(btVector3(5.0f, 6.0f, 9.0f), false);
            });
        // The pusher sweeps through the heap, the sensor beside it.
        Both(plain, stepped, [step](Scene& s) {
            for (std::size_t i : {kPusher, kSensor}) {
                btTransform t = s.objects[i]->getWorldTransform();
                t.setOrigin(btVector3(0.1f * step, i == kPusher ? 0.5f : 1.5f, 5.0f));
                s.objects[i]->setWorldTransform(t);
            }
        });
        plain.world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        stepped.world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        ExpectSameState(plain, stepped, step);
        if (HasFailure()) return;
    }
    ExpectMoversInOrder(stepped);
}

}  // namespace
