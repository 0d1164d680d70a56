// Trigger and collision callbacks, stepped in fixed steps.
#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "physics_fixture.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using PhysicsTesting::ContactLog;
using Strings = std::vector<std::string>;

class PhysicsContactsTest : public PhysicsTesting::PhysicsTest {};

TEST_F(PhysicsContactsTest, FallingBallLandsOnTheFloorAndBothSidesHearEnterThenExit) {
    GameObject* floor = Floor();
    floor->AddComponent<ContactLog>();
    Rigidbody* ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    auto* log = ball->gameObject()->AddComponent<ContactLog>();

    Steps(100);  // two seconds: it has landed and come to rest
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball", "Ball:CollisionEnter:Floor"}));
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);
    // As the ball saw it: the floor pushed up, and came at it from below.
    EXPECT_GE(log->lastEnter.contactCount, 1);
    EXPECT_NEAR(log->lastEnter.normal.y, 1.0f, 1e-3f);
    EXPECT_GT(log->lastEnter.relativeVelocity.y, 3.0f);
    EXPECT_EQ(log->lastEnter.gameObject, floor);

    ball->SetPosition({0.0f, 5.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionExit:Ball", "Ball:CollisionExit:Floor"}));
}

TEST_F(PhysicsContactsTest, StaysComeEveryStepWhileTouching) {
    Floor()->AddComponent<ContactLog>()->logStays = true;
    Ball("Ball", {0.0f, 0.5f, 0.0f});
    Steps(5);
    EXPECT_EQ(ContactLog::Count("Floor:CollisionEnter:Ball"), 1);
    EXPECT_EQ(ContactLog::Count("Floor:CollisionStay:Ball"), 4);
}

TEST_F(PhysicsContactsTest, TriggerReportsEnterAndExitToBothSides) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    AddBox(zone, {2.0f, 2.0f, 2.0f}, true);
    zone->AddComponent<ContactLog>();
    GameObject* mover = Make("Mover", {-3.0f, 0.0f, 0.0f});
    AddSphere(mover, 0.25f);
    mover->AddComponent<Rigidbody>()->isKinematic = true;
    mover->AddComponent<ContactLog>();

    Steps(2);
    EXPECT_TRUE(ContactLog::Take().empty());
    mover->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Zone:TriggerEnter:Mover", "Mover:TriggerEnter:Zone"}));
    mover->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Zone:TriggerExit:Mover", "Mover:TriggerExit:Zone"}));
}

// A trigger ball moved step by step along a wall's face: it touches the
// wall while it lies within the contact offset of the face, wherever it
// slides, and not while it lies beyond, near or far.
TEST_F(PhysicsContactsTest, ATriggerBallSlidingByAWallTouchesItWhileWithinTheOffset) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    AddBox(zone, {2.0f, 2.0f, 2.0f});  // its face at x = 1
    zone->AddComponent<ContactLog>()->logStays = true;
    GameObject* ball = Make("Ball", {5.0f, 0.0f, 0.0f});
    AddSphere(ball, 1.0f, true);
    ball->AddComponent<Rigidbody>()->isKinematic = true;
    struct Step {
        const char* what;
        glm::vec3 position;
        Strings heard;
    };
    const Step steps[] = {
        {"within the offset", {2.005f, 0.0f, 0.0f}, {"Zone:TriggerEnter:Ball"}},
        {"slid along the face", {2.005f, 0.3f, 0.2f}, {"Zone:TriggerStay:Ball"}},
        {"just beyond the offset", {2.012f, 0.3f, 0.2f}, {"Zone:TriggerExit:Ball"}},
        {"slid, still beyond", {2.012f, -0.2f, 0.2f}, {}},
        {"within again", {2.008f, -0.2f, 0.2f}, {"Zone:TriggerEnter:Ball"}},
        {"into the box", {1.5f, -0.2f, 0.2f}, {"Zone:TriggerStay:Ball"}},
        {"far beyond", {2.5f, -0.2f, 0.2f}, {"Zone:TriggerExit:Ball"}},
        {"within once more", {2.002f, 0.0f, 0.0f}, {"Zone:TriggerEnter:Ball"}},
        {"beyond, near", {2.015f, 0.0f, 0.0f}, {"Zone:TriggerExit:Ball"}},
        {"far beyond from near", {3.0f, 0.0f, 0.0f}, {}},
    };
    Steps(1);
    ContactLog::Take();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ball->transform()->SetPosition(step.position);
        Steps(1);
        EXPECT_EQ(ContactLog::Take(), step.heard);
    }
}

TEST_F(PhysicsContactsTest, WhoMeetsWhom) {
    // Two static colliders never meet, a static trigger and a static
    // collider neither; two kinematic bodies only through a trigger.
    GameObject* wall = Make("Wall", {0.0f, 0.0f, 0.0f});
    AddBox(wall, {1.0f, 1.0f, 1.0f});
    wall->AddComponent<ContactLog>();
    GameObject* staticZone = Make("StaticZone", {0.2f, 0.0f, 0.0f});
    AddBox(staticZone, {1.0f, 1.0f, 1.0f}, true);
    staticZone->AddComponent<ContactLog>();
    GameObject* k1 = Make("K1", {10.0f, 0.0f, 0.0f});
    AddSphere(k1, 0.5f);
    k1->AddComponent<Rigidbody>()->isKinematic = true;
    k1->AddComponent<ContactLog>();
    GameObject* k2 = Make("K2", {10.3f, 0.0f, 0.0f});
    AddSphere(k2, 0.5f);
    k2->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(3);
    EXPECT_TRUE(ContactLog::Take().empty());

    // A kinematic body with a trigger meets the static collider.
    GameObject* probe = Make("Probe", {0.0f, 0.0f, 0.0f});
    AddSphere(probe, 0.2f, true);
    probe->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(1);
    Strings entries = ContactLog::Take();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (Strings{"StaticZone:TriggerEnter:Probe", "Wall:TriggerEnter:Probe"}));
}

TEST_F(PhysicsContactsTest, CallbacksReachTheRigidbodysObjectAndDisabledBehaviours) {
    Floor();
    GameObject* body = Make("Body", {0.0f, 0.5f, 0.0f});
    body->AddComponent<Rigidbody>();
    auto* bodyLog = body->AddComponent<ContactLog>();
    bodyLog->SetEnabled(false);  // the engine calls disabled behaviours too
    GameObject* foot = Make("Foot", {0.0f, 0.5f, 0.0f});
    foot->transform()->SetParent(body->transform());
    auto* footCollider = AddSphere(foot, 0.5f);
    foot->AddComponent<ContactLog>();

    Steps(5);
    EXPECT_EQ(footCollider->attachedRigidbody(), body->GetComponent<Rigidbody>());
    EXPECT_EQ(ContactLog::Take(), (Strings{"Foot:CollisionEnter:Floor", "Body:CollisionEnter:Floor"}));
}

TEST_F(PhysicsContactsTest, TwoCollidersOfOneBodyEnterATriggerEachAndNeverMeetEachOther) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    AddBox(zone, {4.0f, 4.0f, 4.0f}, true);
    zone->AddComponent<ContactLog>();
    GameObject* body = Make("Body", {-5.0f, 0.0f, 0.0f});
    auto* rb = body->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    body->AddComponent<ContactLog>();
    for (const char* name : {"Left", "Right"}) {
        GameObject* part = Make(name, {0.0f, 0.0f, 0.0f});
        part->transform()->SetParent(body->transform(), false);
        part->transform()->SetLocalPosition({name[0] == 'L' ? -0.3f : 0.3f, 0.0f, 0.0f});
        AddSphere(part, 0.5f);  // the two overlap each other
    }
    Steps(2);
    EXPECT_TRUE(ContactLog::Take().empty());
    body->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Steps(1);
    Strings entries = ContactLog::Take();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Zone:TriggerEnter:Left"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Zone:TriggerEnter:Right"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Body:TriggerEnter:Zone"), 2);
    EXPECT_EQ(entries.size(), 4u);
}

TEST_F(PhysicsContactsTest, DisabledOrDestroyedColliderSendsNoExit) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    AddBox(zone, {2.0f, 2.0f, 2.0f}, true);
    zone->AddComponent<ContactLog>();
    GameObject* visitor = Make("Visitor", {0.0f, 0.0f, 0.0f});
    auto* collider = AddSphere(visitor, 0.25f);
    visitor->AddComponent<Rigidbody>()->isKinematic = true;
    visitor->AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Zone:TriggerEnter:Visitor", "Visitor:TriggerEnter:Zone"}));

    collider->SetEnabled(false);
    Steps(3);
    EXPECT_TRUE(ContactLog::Take().empty());

    // Back on inside the trigger: it enters again.
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Zone:TriggerEnter:Visitor", "Visitor:TriggerEnter:Zone"}));

    visitor->SetActive(false);
    Steps(2);
    EXPECT_TRUE(ContactLog::Take().empty());
    visitor->SetActive(true);
    Steps(1);
    ContactLog::Take();
    Engine::Destroy(visitor);
    Steps(3);
    EXPECT_TRUE(ContactLog::Take().empty());
}

TEST_F(PhysicsContactsTest, EnablingATriggerReportsWhatIsAlreadyInside) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    auto* trigger = AddBox(zone, {2.0f, 2.0f, 2.0f}, true);
    trigger->SetEnabled(false);
    zone->AddComponent<ContactLog>();
    Ball("Ball", {0.0f, 0.0f, 0.0f})->useGravity = false;
    Steps(2);
    EXPECT_TRUE(ContactLog::Take().empty());
    trigger->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Zone:TriggerEnter:Ball"}));
}

TEST_F(PhysicsContactsTest, ACallbackMayDestroyWhatItTouched) {
    class Eater : public Engine::Behaviour {
    public:
        void OnTriggerEnter(Engine::Collider* other) override { Engine::DestroyImmediate(other->gameObject()); }
    };
    GameObject* mouth = Make("Mouth", {0.0f, 0.0f, 0.0f});
    AddBox(mouth, {3.0f, 3.0f, 3.0f}, true);
    mouth->AddComponent<Eater>();
    mouth->AddComponent<ContactLog>();  // after the eater: gets nothing for a destroyed collider
    for (int i = 0; i < 3; ++i) Ball("Crumb" + std::to_string(i), {0.4f * static_cast<float>(i), 0.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(ContactLog::Take().empty());
    Engine::Collider* left[4];
    EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 5.0f, left), 1);  // the mouth alone
}

TEST_F(PhysicsContactsTest, ChangingIsTriggerStartsThePairOver) {
    Floor()->AddComponent<ContactLog>();
    GameObject* box = Make("Box", {0.0f, 0.5f, 0.0f});
    auto* collider = AddBox(box, {1.0f, 1.0f, 1.0f});
    box->AddComponent<Rigidbody>();
    Steps(2);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Box"}));
    collider->isTrigger = true;
    Steps(2);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:TriggerEnter:Box"}));
}

// A trigger that comes around a ball asleep on the floor: the ball enters
// it at the next step without waking, hears no stays while it sleeps, and
// leaves it once it moves away. Each case is one way the trigger comes.
TEST_F(PhysicsContactsTest, ATriggerThatComesAroundASleepingBodyReportsItsEnter) {
    auto Sorted = [](Strings entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const int enemy = Engine::LayerMask::NameToLayer("Enemy");
    struct Case {
        const char* name;
        // Readies the zone before the ball sleeps (null: no zone yet).
        std::function<void(GameObject& zone, Engine::Collider& trigger)> ready;
        // Brings the trigger around the ball.
        std::function<void(GameObject*& zone)> bring;
    };
    auto makeZone = [this](const glm::vec3& at) {
        GameObject* zone = Make("Zone", at);
        AddBox(zone, {2.0f, 2.0f, 2.0f}, true);
        zone->AddComponent<ContactLog>()->logStays = true;
        return zone;
    };
    const Case cases[] = {
        {"placed", nullptr,
         [&](GameObject*& zone) {
             zone = makeZone({0.0f, 0.5f, 0.0f});
         }},
        {"switched on", [](GameObject&, Engine::Collider& trigger) { trigger.SetEnabled(false); },
         [](GameObject*& zone) { zone->GetComponent<Engine::Collider>()->SetEnabled(true); }},
        {"let through by the layers",
         [&](GameObject& zone, Engine::Collider&) {
             zone.SetLayer(enemy);
             Engine::Physics::IgnoreLayerCollision(enemy, 0);
         },
         [&](GameObject*&) { Engine::Physics::IgnoreLayerCollision(enemy, 0, false); }},
        {"moved onto it",
         [](GameObject& zone, Engine::Collider&) {
             zone.transform()->SetPosition({6.0f, 0.5f, 0.0f});
         },
         [](GameObject*& zone) {
             zone->transform()->SetPosition({0.0f, 0.5f, 0.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {  // each case in a world of its own
            TearDown();
            SetUp();
        }
        Floor();
        Rigidbody* ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
        ball->gameObject()->AddComponent<ContactLog>();
        GameObject* zone = nullptr;
        if (c.ready) {
            zone = makeZone({0.0f, 0.5f, 0.0f});
            c.ready(*zone, *zone->GetComponent<Engine::Collider>());
        }
        Steps(150);
        ContactLog::Take();
        ASSERT_TRUE(ball->IsSleeping());

        c.bring(zone);
        Steps(1);
        EXPECT_EQ(Sorted(ContactLog::Take()), (Strings{"Ball:TriggerEnter:Zone", "Zone:TriggerEnter:Ball"}));
        EXPECT_TRUE(ball->IsSleeping()) << "a trigger wakes nobody";
        Steps(5);
        EXPECT_TRUE(ContactLog::Take().empty()) << "no stays while the ball sleeps";

        ball->SetPosition({0.0f, 0.5f, 6.0f});
        Steps(1);
        EXPECT_EQ(Sorted(ContactLog::Take()), (Strings{"Ball:TriggerExit:Zone", "Zone:TriggerExit:Ball"}));
    }
}

// A body with one collider at its centre of mass collides through that
// collider's own shape, and through its compound once the collider moves
// against it or gets company: each change keeps the pairs it touches, so a
// ball resting on the floor and inside a zone hears no exit and no second
// enter (a new collider enters on its own), and one whose collider leaves
// the zone hears that exit.
TEST_F(PhysicsContactsTest, AOneColliderBodyKeepsItsContactsWhenItsColliderMovesOrGetsCompany) {
    struct Case {
        const char* name;
        std::function<void(GameObject& ball)> change;
        Strings heard;  // after the change
    };
    const Case cases[] = {
        {"its centre moves within the zone",
         [](GameObject& ball) {
             ball.GetComponent<Engine::SphereCollider>()->center = {0.3f, 0.0f, 0.0f};
         },
         {}},
        {"a second collider comes",
         [](GameObject& ball) {
             GameObject* part = GameObject::Create("Part");
             part->transform()->SetParent(ball.transform(), false);
             part->transform()->SetLocalPosition({0.0f, 0.0f, 0.4f});
             AddSphere(part, 0.2f);
         },
         {"Zone:TriggerEnter:Part"}},
        {"its centre moves out of the zone",
         [](GameObject& ball) {
             ball.GetComponent<Engine::SphereCollider>()->center = {3.0f, 0.0f, 0.0f};
         },
         {"Zone:TriggerExit:Ball"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = Floor();
        floor->AddComponent<ContactLog>();
        GameObject* zone = Make("Zone", {0.0f, 0.5f, 0.0f});
        AddBox(zone, {2.0f, 2.0f, 2.0f}, true);
        zone->AddComponent<ContactLog>();
        Rigidbody* ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
        ball->useGravity = false;
        Steps(3);
        auto entered = ContactLog::Take();
        std::sort(entered.begin(), entered.end());
        EXPECT_EQ(entered, (Strings{"Floor:CollisionEnter:Ball", "Zone:TriggerEnter:Ball"}));
        c.change(*ball->gameObject());
        Steps(3);
        EXPECT_EQ(ContactLog::Take(), c.heard);
        Engine::DestroyImmediate(ball->gameObject());
        Engine::DestroyImmediate(zone);
        Engine::DestroyImmediate(floor);
        Steps(1);
        ContactLog::Take();
    }
}

}  // namespace
