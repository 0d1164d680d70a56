// Rigidbodies: forces and force modes, drag, constraints, kinematic bodies,
// teleports, centre of mass, and bodies built from content.
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"

namespace {

using Engine::ForceMode;
using Engine::GameObject;
using Engine::Rigidbody;
using Engine::RigidbodyConstraints;
using PhysicsTesting::ContactLog;

// Adds one helper to the shared physics fixture. Steps(n) advances n fixed steps of 0.02 s, so 50
// of them are one second; the expected distances and speeds below are worked out from that.
class PhysicsBodiesTest : public PhysicsTesting::PhysicsTest {
protected:
    // A floating ball of the given mass, free of gravity and drag.
    Rigidbody* FreeBall(float mass = 1.0f) {
        // Starts at y = 10, which the tests that do not move it count from.
        Rigidbody* rb = Ball("Ball", {0.0f, 10.0f, 0.0f});
        rb->mass = mass;
        rb->useGravity = false;
        // Left on, angular drag would eat into the spin in each step and the exact spin values
        // expected below would not hold.
        rb->angularDrag = 0.0f;
        return rb;
    }
};

TEST_F(PhysicsBodiesTest, ForceModesChangeVelocityAsTheEngineDefinesThem) {
    // Mass 2, one fixed step of 0.02 s, a push of 10 along x.
    struct Case {
        ForceMode mode;
        float expected;
    };
    // Force and Impulse divide by the mass, Force and Acceleration multiply by the step: 10 gives
    // 0.1, 0.2, 5 and 10 in this order.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = FreeBall(2.0f);
        rb->maxAngularVelocity = 50.0f;  // above the spin asked for
        Steps(1);
        rb->AddForce({10.0f, 0.0f, 0.0f}, c.mode);
        // Forces are collected until the step, so the velocity read straight after the call is
        // still zero.
        EXPECT_EQ(rb->velocity(), glm::vec3(0.0f)) << "applied at the next step";
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << Engine::EnumName(c.mode);
        rb->AddTorque({0.0f, 0.0f, 10.0f}, c.mode);
        Steps(1);
        // For the modes that depend on inertia just the direction is checked, since the amount
        // depends on the sphere's size. VelocityChange skips inertia, so there the spin is exactly
        // the 10 asked for.
        EXPECT_GT(rb->angularVelocity().z, 0.0f) << Engine::EnumName(c.mode);
        if (c.mode == ForceMode::VelocityChange) {
            EXPECT_NEAR(rb->angularVelocity().z, 10.0f, 1e-3f);
        }
        // Each round places its ball at the same spot, so the previous one has to be gone at once
        // or the two would collide.
        Engine::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(PhysicsBodiesTest, GravityIsTheWorldsSettingAndABodyMayOptOut) {
    EXPECT_EQ(Engine::Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    // Turned sideways, so a body that still used the default would fall along y: after 50 steps
    // the velocity is -20 along z while y stays at 10.
    Engine::Physics::SetGravity({0.0f, 0.0f, -20.0f});
    Rigidbody* falling = Ball("Falling", {0.0f, 10.0f, 0.0f});
    Rigidbody* floating = Ball("Floating", {5.0f, 10.0f, 0.0f});
    floating->useGravity = false;
    Steps(50);
    EXPECT_NEAR(falling->velocity().z, -20.0f, 0.1f);
    EXPECT_NEAR(falling->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_EQ(floating->transform()->position(), glm::vec3(5.0f, 10.0f, 0.0f));
}

TEST_F(PhysicsBodiesTest, VelocityMovesTheTransformAndDragSlowsIt) {
    Rigidbody* rb = FreeBall();
    rb->SetVelocity({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(rb->velocity(), glm::vec3(10.0f, 0.0f, 0.0f));
    // One second at 10 m/s with no drag gives x = 10.
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().x, 10.0f, 1e-3f);
    rb->drag = 1.0f;
    Steps(1);
    // Drag divides the velocity by 1 + drag * step: 10 / (1 + 1 * 0.02) is about 9.804.
    EXPECT_NEAR(rb->velocity().x, 10.0f / 1.02f, 1e-3f);
}

TEST_F(PhysicsBodiesTest, FrozenAxesNeitherMoveNorTurn) {
    Rigidbody* rb = FreeBall();
    // Only x is frozen among the positions, so the push along y still works: 5 m/s for 10 steps of
    // 0.02 s adds 1 to the starting 10.
    rb->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    Steps(1);
    rb->AddForce({5.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    rb->AddTorque({3.0f, 3.0f, 3.0f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(rb->transform()->position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(rb->transform()->position().y, 11.0f, 1e-3f);
    EXPECT_EQ(rb->angularVelocity(), glm::vec3(0.0f));
    EXPECT_EQ(rb->transform()->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A frozen axis also filters a velocity set directly, and at once: it reads 0 without a step
    // in between.
    rb->SetVelocity({7.0f, 0.0f, 0.0f});
    EXPECT_EQ(rb->velocity().x, 0.0f);
}

TEST_F(PhysicsBodiesTest, ConstraintsAndCentresSetBeforeTheFirstStepCount) {
    Rigidbody* rb = FreeBall();
    rb->constraints = RigidbodyConstraints::FreezePositionX;
    // Without the constraint, five steps at 5 m/s would carry the ball to x = 0.5, so the exact
    // position below shows that it held from the first step.
    rb->SetVelocity({5.0f, 0.0f, 0.0f});
    auto* sphere = rb->GetComponent<Engine::SphereCollider>();
    sphere->center = {0.0f, 0.0f, 3.0f};
    Steps(5);
    EXPECT_EQ(rb->transform()->position(), glm::vec3(0.0f, 10.0f, 0.0f));
    // The collider sits 3 along z from its object, so it is found there although the body itself
    // is at z = 0.
    EXPECT_TRUE(Engine::Physics::CheckSphere({0.0f, 10.0f, 3.0f}, 0.1f));
    // Changed on a running body this time: one step later the shape has to be found at the new
    // place and no longer at the old one.
    sphere->center = {0.0f, 0.0f, -3.0f};
    Steps(1);
    EXPECT_TRUE(Engine::Physics::CheckSphere({0.0f, 10.0f, -3.0f}, 0.1f));
    EXPECT_FALSE(Engine::Physics::CheckSphere({0.0f, 10.0f, 3.0f}, 0.1f));
}

TEST_F(PhysicsBodiesTest, KinematicBodiesIgnoreGravityAndForcesAndFollowMovePosition) {
    Rigidbody* rb = Ball("Lift", {0.0f, 1.0f, 0.0f});
    rb->isKinematic = true;
    // A push that a dynamic body would answer with 100 m/s; the exact comparison below shows that
    // neither it nor gravity moved the lift.
    rb->AddForce({0.0f, 100.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), glm::vec3(0.0f, 1.0f, 0.0f));
    // Stores a target for the next step and leaves the transform alone until then.
    rb->MovePosition({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(rb->transform()->position().y, 1.0f) << "moves during the step";
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().y, 2.0f, 1e-5f);

    // Switched to dynamic it falls.
    rb->isKinematic = false;
    // 0.2 s of falling takes it down by about 0.2 from y = 2, clearly below the 1.9 checked.
    Steps(10);
    EXPECT_LT(rb->transform()->position().y, 1.9f);
}

TEST_F(PhysicsBodiesTest, AKinematicBodyPushesADynamicOne) {
    Rigidbody* ball = FreeBall();
    ball->SetPosition({1.0f, 0.0f, 0.0f});
    GameObject* paddle = Make("Paddle", {-1.0f, 0.0f, 0.0f});
    AddBox(paddle, {1.0f, 1.0f, 1.0f});
    auto* kinematic = paddle->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    for (int i = 1; i <= 20; ++i) {
        // Advances 0.1 per step, which is 5 m/s, from x = -1 to 1. Moving by targets gives the
        // paddle a speed to push with.
        kinematic->MovePosition({-1.0f + 0.1f * static_cast<float>(i), 0.0f, 0.0f});
        Steps(1);
    }
    // Loose bounds, because how much speed the contact passes on is up to the solver. The paddle
    // must reach its target exactly, as the ball cannot push back on it.
    EXPECT_GT(ball->velocity().x, 1.0f);
    EXPECT_GT(ball->transform()->position().x, 1.5f);
    EXPECT_NEAR(paddle->transform()->position().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsBodiesTest, MovingTheTransformTeleportsADynamicBodyKeepingItsVelocity) {
    Rigidbody* rb = FreeBall();
    rb->SetVelocity({0.0f, 0.0f, 1.0f});
    Steps(1);
    // A write to the transform between steps moves the body there before the next step runs; the
    // old velocity then adds 1 * 0.02, so z ends at 5.02.
    rb->transform()->SetPosition({5.0f, 5.0f, 5.0f});
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(rb->transform()->position().z, 5.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
}

TEST_F(PhysicsBodiesTest, ExplosionPushesAwayWithLinearFalloffWithinItsRadius) {
    Rigidbody* near = FreeBall();
    near->SetPosition({0.0f, 0.0f, 3.0f});
    // The push fades linearly to zero at the radius: at distance 3 of 10 it is 10 * (1 - 3 / 10) =
    // 7. The other ball, at distance 30, gets nothing.
    near->AddExplosionForce(10.0f, glm::vec3(0.0f), 10.0f, 0.0f, ForceMode::VelocityChange);
    Rigidbody* far = Ball("Far", {0.0f, 0.0f, 30.0f});
    far->useGravity = false;
    far->AddExplosionForce(10.0f, glm::vec3(0.0f), 10.0f, 0.0f, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(near->velocity().z, 7.0f, 1e-3f);
    EXPECT_EQ(far->velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsBodiesTest, CentreOfMassIsTheCollidersCentre) {
    GameObject* go = Make("Lopsided", {1.0f, 5.0f, 0.0f});
    auto* box = AddBox(go, {1.0f, 1.0f, 1.0f});
    // The collider's centre is set before the body is added, so the mass centre lies at 5 + 1 = 6
    // in y, while the body's position stays at its object's origin.
    box->center = {0.0f, 1.0f, 0.0f};
    auto* rb = go->AddComponent<Rigidbody>();
    glm::vec3 com = rb->worldCenterOfMass();
    EXPECT_NEAR(com.x, 1.0f, 1e-5f);
    EXPECT_NEAR(com.y, 6.0f, 1e-5f);
    EXPECT_EQ(rb->position(), glm::vec3(1.0f, 5.0f, 0.0f));
}

TEST_F(PhysicsBodiesTest, ARigidbodyAddedOrRemovedLaterTakesItsCollidersAlong) {
    Floor();
    GameObject* crate = Make("Crate", {0.0f, 3.0f, 0.0f});
    auto* box = AddBox(crate, {1.0f, 1.0f, 1.0f});
    Steps(5);
    // A collider without a rigidbody is fixed in the world, so the crate hangs at y = 3 however
    // many steps run.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(crate->transform()->position().y, 3.0f);

    auto* rb = crate->AddComponent<Rigidbody>();
    // The collider changes hands as soon as the component is added, without a step.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Steps(100);
    // Two seconds are ample to fall 2.5 and settle; the 1 high box rests with its centre half its
    // height above the floor.
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);

    Engine::DestroyImmediate(rb);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // With the body gone the collider is fixed again but still follows its transform: it stays at
    // y = 3, and the query finds it there.
    crate->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    Steps(5);
    EXPECT_EQ(crate->transform()->position().y, 3.0f);
    EXPECT_TRUE(Engine::Physics::CheckSphere({0.0f, 3.0f, 0.0f}, 0.1f));
}

// A collider's rigidbody is the first one on the way up from its object:
// moving objects in the hierarchy moves child colliders between bodies,
// never one that sits on a rigidbody's own object.
TEST_F(PhysicsBodiesTest, ACollidersBodyFollowsTheHierarchy) {
    auto body = [](const glm::vec3& position, const char* name) {
        GameObject* go = Make(name, position);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        return rb;
    };
    Rigidbody* left = body({-5.0f, 5.0f, 0.0f}, "Left");
    Rigidbody* right = body({5.0f, 5.0f, 0.0f}, "Right");
    Rigidbody* ball = body({-6.0f, 5.0f, 0.0f}, "Ball");
    auto* ballCollider = AddSphere(ball->gameObject(), 0.25f);
    ball->transform()->SetParent(left->transform());
    GameObject* hand = Make("Hand", {-4.0f, 5.0f, 0.0f});
    hand->transform()->SetParent(left->transform());
    auto* handCollider = AddSphere(hand, 0.25f);
    GameObject* loose = Make("Loose", {0.0f, 5.0f, 0.0f});
    auto* looseCollider = AddSphere(loose, 0.25f);
    // Filled in by the changes below while the cases run, so both are still null when the table is
    // built.
    Rigidbody* handBody = nullptr;
    Rigidbody* armBody = nullptr;
    Steps(1);

    struct Case {
        const char* name;
        std::function<void()> change;
        // Pointers to the variables, not the bodies themselves: handBody and armBody get their
        // values during the run, and the table must see the value after the change.
        Rigidbody* const* hand;
        Rigidbody* const* ball;
        Rigidbody* const* loose;
    };
    Rigidbody* const none = nullptr;
    // The changes build on one another: each starts from the hierarchy the previous one left, so
    // the rows cannot be reordered or run alone. The loose collider hangs under the hand from the
    // fourth row on and shares its body from then.
    const Case cases[] = {
        {"as made", [] {}, &left, &ball, &none},
        {"the hand under the right body", [&] { hand->transform()->SetParent(right->transform()); }, &right, &ball,
         &none},
        {"the ball under the right body", [&] { ball->transform()->SetParent(right->transform()); }, &right, &ball,
         &none},
        {"the loose one under the hand", [&] { loose->transform()->SetParent(hand->transform()); }, &right, &ball,
         &right},
        {"the hand at the root", [&] { hand->transform()->SetParent(nullptr); }, &none, &ball, &none},
        {"a rigidbody on the hand", [&] { handBody = hand->AddComponent<Rigidbody>(); }, &handBody, &ball, &handBody},
        {"a second rigidbody on the ball's object", [&] { ball->gameObject()->AddComponent<Rigidbody>(); }, &handBody,
         &ball, &handBody},
        {"the hand's rigidbody gone",
         [&] {
             // The variable is cleared with the body so that nothing compares against a dead
             // pointer.
             Engine::DestroyImmediate(handBody);
             handBody = nullptr;
         },
         &none, &ball, &none},
        {"the hand under a plain arm", [&] { hand->transform()->SetParent(Make("Arm", {})->transform()); }, &none,
         &ball, &none},
        // A rigidbody that comes takes the colliders below it at any depth.
        {"a rigidbody on the arm",
         [&] { armBody = hand->transform()->parent()->gameObject()->AddComponent<Rigidbody>(); }, &armBody, &ball,
         &armBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Steps(1);
        EXPECT_EQ(handCollider->attachedRigidbody(), *c.hand);
        // The ball's collider sits on a rigidbody's own object, so its expected body is the same
        // in each row, even after a second rigidbody joins that object.
        EXPECT_EQ(ballCollider->attachedRigidbody(), *c.ball);
        EXPECT_EQ(looseCollider->attachedRigidbody(), *c.loose);
    }
}

TEST_F(PhysicsBodiesTest, ChildCollidersOfADynamicBodyMoveWithIt) {
    GameObject* body = Make("Body", {0.0f, 5.0f, 0.0f});
    auto* rb = body->AddComponent<Rigidbody>();
    rb->useGravity = false;
    GameObject* hand = Make("Hand", {2.0f, 5.0f, 0.0f});
    hand->transform()->SetParent(body->transform());
    // A trigger does not answer a default query, which is why the checks at the hand ask for
    // triggers to be included and the one at the foot does not.
    AddSphere(hand, 0.25f, true);  // a trigger that moves with the body
    GameObject* foot = Make("Foot", {-2.0f, 5.0f, 0.0f});
    foot->transform()->SetParent(body->transform());
    AddSphere(foot, 0.25f);
    Steps(1);
    rb->SetVelocity({0.0f, 0.0f, 5.0f});
    Steps(50);  // one second
    EXPECT_NEAR(hand->transform()->position().z, 5.0f, 1e-2f);
    EXPECT_TRUE(Engine::Physics::CheckSphere({2.0f, 5.0f, 5.0f}, 0.05f, Engine::Physics::AllLayers,
                                             Engine::QueryTriggerInteraction::Collide));
    EXPECT_TRUE(Engine::Physics::CheckSphere({-2.0f, 5.0f, 5.0f}, 0.05f));
    // The old place is checked as well: a shape left behind there would go unnoticed if just the
    // new place were asked.
    EXPECT_FALSE(Engine::Physics::CheckSphere({2.0f, 5.0f, 0.0f}, 0.05f, Engine::Physics::AllLayers,
                                              Engine::QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsBodiesTest, TemplatesCarryCollidersAndBodies) {
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "physics");
    // The log sits on the floor, so the contact is recorded from the floor's side and its entry
    // begins with "Floor".
    Floor()->AddComponent<ContactLog>();
    GameObject* crate = Engine::Instantiate(Engine::Resources::LoadTemplate("crate"), glm::vec3(0.0f, 4.0f, 0.0f),
                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(crate, nullptr);
    auto* rb = crate->GetComponent<Rigidbody>();
    auto* box = crate->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(rb, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(rb->mass, 3.0f);
    EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(box->size, glm::vec3(2.0f, 1.0f, 2.0f));
    auto* sensor = crate->transform()->Find("Sensor")->GetComponent<Engine::SphereCollider>();
    EXPECT_TRUE(sensor->isTrigger);
    // The sensor is on a child without a rigidbody of its own, so it belongs to the crate's.
    EXPECT_EQ(sensor->attachedRigidbody(), rb);
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    // One landing must give one enter notice, although the crate then lies on the floor for many
    // more steps.
    EXPECT_EQ(ContactLog::Count("Floor:CollisionEnter:Crate(Clone)"), 1);
}

TEST_F(PhysicsBodiesTest, SpinIsCappedAtTheMaximumAngularVelocity) {
    struct Case {
        float maximum;
        float push;
        float expected;
    };
    const Case cases[] = {
        {7.0f, 20.0f, 7.0f},      // the default cap
        {1000.0f, 20.0f, 20.0f},  // raised, as torque presets do
        {7.0f, 3.0f, 3.0f},       // below the cap
        {0.0f, 3.0f, 0.0f},       // no spin at all
        {-1.0f, 3.0f, 0.0f},      // read as 0
    };
    for (const Case& c : cases) {
        Rigidbody* rb = FreeBall();
        // The first and third rows leave the field alone, so they test the built-in cap rather
        // than an assigned 7.
        if (c.maximum != 7.0f) rb->maxAngularVelocity = c.maximum;
        EXPECT_EQ(Rigidbody().maxAngularVelocity, 7.0f);
        Steps(1);
        rb->AddTorque({0.0f, c.push, 0.0f}, ForceMode::VelocityChange);
        Steps(1);
        EXPECT_NEAR(glm::length(rb->angularVelocity()), c.expected, 1e-3f) << "cap " << c.maximum;
        // The cap has to hold in later steps too, not just in the one that applied the push.
        Steps(5);
        EXPECT_LE(glm::length(rb->angularVelocity()), c.expected + 1e-3f) << "cap " << c.maximum;
        Engine::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(PhysicsBodiesTest, AForceAtAPositionPushesAndTurns) {
    struct Case {
        ForceMode mode;
        float linear;   // dv.x of a push of 10 along x on a mass of 2
        float angular;  // dw.z sign: a push below the centre turns about +z
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f, 1.0f},
        {ForceMode::Acceleration, 10.0f * 0.02f, 1.0f},
        {ForceMode::Impulse, 10.0f / 2.0f, 1.0f},
        {ForceMode::VelocityChange, 10.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = FreeBall(2.0f);
        rb->maxAngularVelocity = 1000.0f;
        Steps(1);
        // The point lies 0.5 below the centre: an arm of (0, -0.5, 0) with a push of (10, 0, 0)
        // gives a torque of +5 about z, so the spin must be positive.
        rb->AddForceAtPosition({10.0f, 0.0f, 0.0f}, rb->worldCenterOfMass() + glm::vec3(0.0f, -0.5f, 0.0f), c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.linear, 1e-4f) << Engine::EnumName(c.mode);
        // The product is positive just when the spin has the expected sign; its size is left open
        // because it depends on the inertia.
        EXPECT_GT(rb->angularVelocity().z * c.angular, 0.0f) << Engine::EnumName(c.mode);
        Engine::DestroyImmediate(rb->gameObject());
    }
    // At the centre of mass it only pushes.
    Rigidbody* rb = FreeBall();
    Steps(1);
    rb->AddForceAtPosition({0.0f, 0.0f, 4.0f}, rb->worldCenterOfMass(), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb->velocity().z, 4.0f, 1e-4f);
    EXPECT_EQ(rb->angularVelocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsBodiesTest, ASetCentreOfMassStaysUntilReset) {
    GameObject* go = Make("Hammer", {0.0f, 5.0f, 0.0f});
    AddBox(go, {1.0f, 1.0f, 1.0f});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = false;
    EXPECT_EQ(rb->centerOfMass(), glm::vec3(0.0f));
    rb->SetCenterOfMass({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(rb->centerOfMass(), glm::vec3(0.0f, 1.0f, 0.0f));
    // The set centre is local to the body: y = 5 plus 1 is 6 in the world, while the body's own
    // position does not change.
    EXPECT_NEAR(rb->worldCenterOfMass().y, 6.0f, 1e-5f);
    EXPECT_EQ(rb->position(), glm::vec3(0.0f, 5.0f, 0.0f)) << "the body does not move";

    // Colliders added later do not move a set centre; disabling keeps it.
    GameObject* head = Make("Head", {0.0f, 5.0f, 3.0f});
    head->transform()->SetParent(go->transform());
    AddBox(head, {1.0f, 1.0f, 1.0f});
    // Switching the body off and on must not fall back to a centre computed from the colliders,
    // which now include the head.
    rb->SetEnabled(false);
    rb->SetEnabled(true);
    EXPECT_EQ(rb->centerOfMass(), glm::vec3(0.0f, 1.0f, 0.0f));

    // A push at the set centre does not turn the body.
    rb->AddForceAtPosition({5.0f, 0.0f, 0.0f}, rb->worldCenterOfMass(), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_EQ(rb->angularVelocity(), glm::vec3(0.0f));

    rb->ResetCenterOfMass();
    // Two equal boxes, at z = 0 and z = 3 as seen from the body, balance at 1.5.
    EXPECT_NEAR(rb->centerOfMass().z, 1.5f, 1e-4f) << "back to the colliders' centre";
}

TEST_F(PhysicsBodiesTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    struct Case {
        Engine::CollisionDetectionMode mode;
        bool passes;
    };
    const Case cases[] = {
        {Engine::CollisionDetectionMode::Discrete, true},
        {Engine::CollisionDetectionMode::Continuous, false},
        {Engine::CollisionDetectionMode::ContinuousDynamic, false},
    };
    for (const Case& c : cases) {
        GameObject* wall = Make("Wall", {0.0f, 10.0f, 5.0f});
        // The wall is 0.05 thick around z = 5. At 4 m per step the bullet stands at z = 4, then 8,
        // so discrete detection never sees the two overlap; the continuous modes sweep the path
        // between and stop it.
        AddBox(wall, {4.0f, 4.0f, 0.05f});
        GameObject* go = Make("Bullet", {0.0f, 10.0f, 0.0f});
        AddSphere(go, 0.1f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        rb->collisionDetectionMode = c.mode;
        rb->SetVelocity({0.0f, 0.0f, 200.0f});  // 4 m per step
        Steps(3);
        EXPECT_EQ(go->transform()->position().z > 5.0f, c.passes) << Engine::EnumName(c.mode);
        // Both go before the next mode, or its bullet would meet a leftover wall or bullet at the
        // same place.
        Engine::DestroyImmediate(go);
        Engine::DestroyImmediate(wall);
    }
}

TEST_F(PhysicsBodiesTest, KinematicBodiesFollowTheirMovedParentsEveryStep) {
    // Bones of an animated model: kinematic bodies under transforms that
    // code moves between steps.
    GameObject* model = Make("Model", {0.0f, 0.0f, 0.0f});
    GameObject* bone = Make("Bone", {0.0f, 1.0f, 0.0f});
    bone->transform()->SetParent(model->transform());
    AddBox(bone, glm::vec3(0.2f));
    auto* rb = bone->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    for (int i = 1; i <= 5; ++i) {
        // Only the parent is moved; the bone's own local position stays the same, so the body must
        // pick up the change through the hierarchy.
        model->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        Steps(1);
        EXPECT_NEAR(rb->position().x, static_cast<float>(i), 1e-5f);
        // Checks the shape in the physics world besides the body's reported position, since
        // queries and contacts go by the shape.
        EXPECT_TRUE(Engine::Physics::CheckSphere({static_cast<float>(i), 1.0f, 0.0f}, 0.05f)) << "step " << i;
    }
}

TEST_F(PhysicsBodiesTest, ADynamicChildKeepsItsPoseWhenItsParentBodyMoves) {
    // A sleeping child body under a parent body that starts to move: the
    // parent's write carries the child's transform, which is put back where
    // its body is.
    Floor();
    GameObject* parent = Make("Parent", {5.0f, 5.0f, 0.0f});
    AddBox(parent, glm::vec3(1.0f));
    auto* parentBody = parent->AddComponent<Rigidbody>();
    parentBody->useGravity = false;
    // Half its height above the floor, so it rests there from the start and can fall asleep; the
    // parent floats far enough away not to touch it.
    GameObject* child = Make("Child", {0.0f, 0.5f, 0.0f});
    child->transform()->SetParent(parent->transform());
    AddBox(child, glm::vec3(1.0f));
    auto* childBody = child->AddComponent<Rigidbody>();
    Steps(150);
    // Fatal if the child is still awake, because the rest of the test is about a body that is
    // asleep.
    ASSERT_TRUE(childBody->IsSleeping());
    glm::vec3 rest = child->transform()->position();
    parentBody->SetVelocity({0.0f, 0.0f, 5.0f});
    Steps(10);
    // Ten steps at 5 m/s move the parent by 1; a child carried along would be off by that same 1,
    // far beyond the tolerance below.
    EXPECT_NEAR(parent->transform()->position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(child->transform()->position() - rest), 0.0f, 1e-4f) << "not carried by its parent";
    // Transform and body are compared separately, since the two could drift apart with one of them
    // still at rest.
    EXPECT_NEAR(glm::length(childBody->position() - rest), 0.0f, 1e-4f);
}

}  // namespace
