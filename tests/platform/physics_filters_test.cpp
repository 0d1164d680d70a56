// Collision filters: pairs told to ignore each other and the layer matrix.
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::Collider;
using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Rigidbody;
using PhysicsTesting::ContactLog;
using Strings = std::vector<std::string>;

// The floor's top is at y = 0 and the ball has radius 0.5, so a ball that collides comes to rest
// with its centre at y = 0.5. The floor box is 1 m thick, so a centre below y = -1 means the ball
// has gone right through it. The tests tell the two outcomes apart by these heights.
class PhysicsFiltersTest : public PhysicsTesting::PhysicsTest {
protected:
    // The base SetUp has to run first, as it prepares the platform and empties the contact log.
    // ContactLog sits on the floor and not on the ball, so a contact is written once, from the
    // floor's side, as "Floor:...:Ball".
    void SetUp() override {
        PhysicsTest::SetUp();
        floor = Floor();
        floor->AddComponent<ContactLog>();
        ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    }
    // Both getters look the collider up at the time of the call, through the base type, so the
    // tests need not know that one is a box and the other a sphere.
    Collider* FloorCollider() const { return floor->GetComponent<Collider>(); }
    Collider* BallCollider() const { return ball->GetComponent<Collider>(); }

    // Plain pointers, refilled by SetUp for each test. `ball` is the Rigidbody, so its object is
    // reached through gameObject(). Once a test destroys that object, neither `ball` nor
    // BallCollider() may be used again.
    GameObject* floor = nullptr;
    Rigidbody* ball = nullptr;
};

TEST_F(PhysicsFiltersTest, IgnoredPairFallsThroughUntilRestored) {
    Physics::IgnoreCollision(BallCollider(), FloorCollider());
    // The pair was given as ball and floor and is asked for as floor and ball: the order of the
    // two must not matter.
    EXPECT_TRUE(Physics::GetIgnoreCollision(FloorCollider(), BallCollider()));
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
    EXPECT_TRUE(ContactLog::Take().empty());

    // A last argument of false takes the pair off the ignore list.
    Physics::IgnoreCollision(BallCollider(), FloorCollider(), false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(FloorCollider(), BallCollider()));
    // Position and velocity are both reset. Moving the ball alone would let it keep the speed of
    // the first fall and hit the floor hard instead of dropping from rest.
    ball->SetPosition({0.0f, 1.0f, 0.0f});
    ball->SetVelocity({0.0f, 0.0f, 0.0f});
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    // The earlier Take() emptied the log, so this list holds what the second drop alone produced.
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball"}));
}

TEST_F(PhysicsFiltersTest, IgnoringATouchingPairEndsItWithAnExit) {
    Steps(50);
    // This check also clears the log, which lets the next one expect the exit by itself.
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball"}));
    Physics::IgnoreCollision(FloorCollider(), BallCollider());
    // With 50 steps to the second this is 0.4 s of free fall, about 0.8 m: from y = 0.5 to roughly
    // -0.3, enough for the check below y = 0.
    Steps(20);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionExit:Ball"}));
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST_F(PhysicsFiltersTest, IgnoreIsForgottenWhenAColliderLeavesTheWorld) {
    Physics::IgnoreCollision(BallCollider(), FloorCollider());
    // Disabling the collider drops its ignored pairs for good. Enabling it again starts with a
    // clean slate, so the ball lands as usual.
    BallCollider()->SetEnabled(false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(BallCollider(), FloorCollider()));
    BallCollider()->SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(BallCollider(), FloorCollider()));
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);

    // A pair can be ignored only while both colliders are in the world. A disabled collider and a
    // null one are each reported as an error, and the count runs on from 1 to 2.
    BallCollider()->SetEnabled(false);
    Physics::IgnoreCollision(BallCollider(), FloorCollider());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    Physics::IgnoreCollision(nullptr, FloorCollider());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
}

// A shooter ignores each of its shots (and each shot the shooter), pair by
// pair: restoring or losing one pair leaves the others as they were.
TEST_F(PhysicsFiltersTest, OneColliderIgnoresManyOthersPairByPair) {
    std::vector<Collider*> shots;
    for (int i = 0; i < 4; ++i) {
        // The shots stand at x = 3, 4, 5 and 6 with radius 0.1, clear of the ball and of one
        // another. This test never steps, so it looks at the bookkeeping of pairs alone.
        shots.push_back(AddSphere(Make("Shot" + std::to_string(i), {3.0f + static_cast<float>(i), 1.0f, 0.0f}), 0.1f));
        Physics::IgnoreCollision(BallCollider(), shots.back());
    }
    Physics::IgnoreCollision(shots[0], BallCollider());  // once more, the other way round
    Physics::IgnoreCollision(BallCollider(), shots[1], false);
    // Destroying the object takes its pair away too. shots[2] dangles from here on, which is why
    // it does not appear among the cases.
    Engine::DestroyImmediate(shots[2]->gameObject());
    struct Case {
        const char* name;
        Collider* a;
        Collider* b;
        bool ignored;
    };
    const Case cases[] = {
        {"ignored twice, still ignored", BallCollider(), shots[0], true},
        {"either way round", shots[0], BallCollider(), true},
        {"restored", BallCollider(), shots[1], false},
        {"untouched by the others' changes", BallCollider(), shots[3], true},
        {"shots among themselves", shots[0], shots[3], false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics::GetIgnoreCollision(c.a, c.b), c.ignored);
    }
    // Ignored twice, restored once: the pair meets again.
    Physics::IgnoreCollision(shots[0], BallCollider(), false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(BallCollider(), shots[0]));
    // Ignoring a pair twice, restoring it and destroying one side are all legal and log nothing.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(PhysicsFiltersTest, LayerMatrixKeepsLayersApart) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    // Ball() made the object on layer 0, so the layer changes here after the collider and body
    // exist, and the filter has to follow it. The floor stays on layer 0.
    ball->gameObject()->SetLayer(enemy);
    Physics::IgnoreLayerCollision(enemy, 0);
    // One call sets both directions of the matrix, while the entry of the layer with itself is
    // left as it was.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, enemy));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(enemy, enemy));
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
    EXPECT_TRUE(ContactLog::Take().empty());

    // Restored with the layers in the opposite order from the call that set them.
    Physics::IgnoreLayerCollision(0, enemy, false);
    ball->SetPosition({0.0f, 1.0f, 0.0f});
    ball->SetVelocity({0.0f, 0.0f, 0.0f});
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsFiltersTest, LayerMatrixAppliesToEachColliderOfABody) {
    // A body with a Default collider that lands and an Enemy collider that
    // would land first but passes through.
    Engine::DestroyImmediate(ball->gameObject());
    const int enemy = LayerMask::NameToLayer("Enemy");
    Physics::IgnoreLayerCollision(enemy, 0);
    // The body itself has no collider. Low is placed 1 m below High, so when High rests at y =
    // 0.5, Low is at -0.5, inside the floor: possible only if the matrix is applied to each
    // collider and not to the whole body.
    GameObject* body = Make("Body", {0.0f, 2.0f, 0.0f});
    body->AddComponent<Rigidbody>();
    GameObject* low = Make("Low", {3.0f, 0.5f, 0.0f}, enemy);
    low->transform()->SetParent(body->transform());
    AddSphere(low, 0.5f);
    GameObject* high = Make("High", {-3.0f, 1.5f, 0.0f});
    high->transform()->SetParent(body->transform());
    AddSphere(high, 0.5f);
    // High holds the body up on one side only, so without this the body would turn about that
    // contact.
    body->GetComponent<Rigidbody>()->constraints = Engine::RigidbodyConstraints::FreezeRotation;
    Steps(100);
    EXPECT_NEAR(high->transform()->position().y, 0.5f, 0.03f);
    // The entry names the object of the collider, High, and not Body, which carries the Rigidbody.
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:High"}));
}

TEST_F(PhysicsFiltersTest, BadLayerNumbersAreErrorsNotCrashes) {
    // Layers run from 0 to 31. Both setters and the query below are out of range and log one error
    // apiece, which makes three; the query also answers false.
    Physics::IgnoreLayerCollision(-1, 3);
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(40, 0));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
    Steps(50);  // the matrix is unharmed
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball"}));
}

}  // namespace

namespace {

// A body that detects no collisions: no contacts (it falls through), no
// trigger events, and it keeps its place in the world for queries.
class DetectCollisionsTest : public PhysicsFiltersTest {};

TEST_F(DetectCollisionsTest, ABodyThatDetectsNoCollisionsFallsThroughAndRaisesNothing) {
    ball->detectCollisions = false;
    GameObject* zone = GameObject::Create("Zone");
    // The zone reaches from y = 0.2 to 0.8 in the ball's path and overlaps it from the start, so a
    // trigger event would be certain if the ball detected anything. It has its own ContactLog to
    // catch one.
    zone->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    auto* trigger = zone->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.3f;
    zone->AddComponent<ContactLog>();
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
    EXPECT_TRUE(ContactLog::Take().empty()) << "no collision and no trigger events";
    // By now the ball is well under the floor, so its own collider is what the query finds.
    EXPECT_TRUE(Physics::CheckSphere(ball->transform()->position(), 0.1f)) << "still found by queries";
}

TEST_F(DetectCollisionsTest, SwitchingDetectionOffEndsAContactAndOnRestoresIt) {
    Steps(50);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball"}));
    // Switched off in the middle of a contact, the body still owes the floor an exit.
    ball->detectCollisions = false;
    Steps(20);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionExit:Ball"}));
    EXPECT_LT(ball->transform()->position().y, 0.0f);
    ball->detectCollisions = true;
    // The ball is under the floor when detection comes back, so it is lifted and stopped before
    // the next step and lands as a new contact.
    ball->SetPosition({0.0f, 1.0f, 0.0f});
    ball->SetVelocity({0.0f, 0.0f, 0.0f});
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball"}));
}

}  // namespace
