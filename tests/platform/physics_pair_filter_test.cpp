// Which pairs the physics world makes: the pair rules are applied where
// Bullet makes a pair, so a pair that can never report anything costs
// nothing in a step, and every rule change at run time (a collider gained
// or lost, a layer changed, the matrix or an ignored pair changed) brings
// the pairs and their callbacks in line at the next step.
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics_statistics.hpp"

namespace {

using Engine::Collider;
using Engine::GameObject;
using Engine::Physics;
using Engine::Rigidbody;
using PhysicsTesting::ContactLog;
using Strings = std::vector<std::string>;

constexpr int kLayerA = 8;
constexpr int kLayerB = 9;

class PhysicsPairFilterTest : public PhysicsTesting::PhysicsTest {
protected:
    // A kinematic body with a unit box, and a callback log.
    static Rigidbody* Kinematic(const std::string& name, const glm::vec3& at, int layer, bool trigger) {
        GameObject* go = Make(name, at, layer);
        AddBox(go, glm::vec3(1.0f), trigger);
        go->AddComponent<ContactLog>();
        auto* body = go->AddComponent<Rigidbody>();
        body->isKinematic = true;
        return body;
    }
    // A static unit box with a callback log.
    static GameObject* Static(const std::string& name, const glm::vec3& at, int layer, bool trigger) {
        GameObject* go = Make(name, at, layer);
        AddBox(go, glm::vec3(1.0f), trigger);
        go->AddComponent<ContactLog>();
        return go;
    }
    static int Pairs() { return Engine::GetPhysicsStatistics().broadphasePairs; }
};

// Two overlapping boxes of each kind of pair: the callbacks over a first
// step (enter), a second (stay) and a step after one moved away (exit),
// and the pairs the broadphase holds while they overlap.
TEST_F(PhysicsPairFilterTest, EachKindOfPairReportsWhatTheEngineReportsAndOnlyThoseArePairs) {
    enum class Kind { Dynamic, Kinematic, Static };
    struct Case {
        const char* what;
        Kind a;
        bool triggerA;
        Kind b;
        bool triggerB;
        bool ignoreLayers;
        bool ignorePair;
        Strings events;  // after enter, stay, exit
        int pairs;
    };
    const Case cases[] = {
        {"solid meets dynamic solid",
         Kind::Dynamic,
         false,
         Kind::Static,
         false,
         false,
         false,
         {"A:CollisionEnter:B", "B:CollisionEnter:A", "A:CollisionStay:B", "B:CollisionStay:A", "A:CollisionExit:B",
          "B:CollisionExit:A"},
         1},
        {"kinematic and static solids never meet", Kind::Kinematic, false, Kind::Static, false, false, false, {}, 0},
        {"two kinematic solids never meet", Kind::Kinematic, false, Kind::Kinematic, false, false, false, {}, 0},
        {"trigger on a body meets a static solid",
         Kind::Kinematic,
         true,
         Kind::Static,
         false,
         false,
         false,
         {"A:TriggerEnter:B", "B:TriggerEnter:A", "A:TriggerStay:B", "B:TriggerStay:A", "A:TriggerExit:B",
          "B:TriggerExit:A"},
         1},
        {"trigger meets trigger",
         Kind::Kinematic,
         true,
         Kind::Kinematic,
         true,
         false,
         false,
         {"A:TriggerEnter:B", "B:TriggerEnter:A", "A:TriggerStay:B", "B:TriggerStay:A", "A:TriggerExit:B",
          "B:TriggerExit:A"},
         1},
        {"two static colliders never meet", Kind::Static, true, Kind::Static, false, false, false, {}, 0},
        {"layers that ignore each other", Kind::Dynamic, false, Kind::Static, false, true, false, {}, 0},
        {"a trigger whose layer ignores the other's", Kind::Kinematic, true, Kind::Static, false, true, false, {}, 0},
        {"an ignored pair", Kind::Dynamic, false, Kind::Static, false, false, true, {}, 0},
        {"an ignored trigger pair", Kind::Kinematic, true, Kind::Kinematic, false, false, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Physics::IgnoreLayerCollision(kLayerA, kLayerB, c.ignoreLayers);
        auto make = [](const char* name, Kind kind, bool trigger, const glm::vec3& at, int layer) -> GameObject* {
            if (kind == Kind::Static) return Static(name, at, layer, trigger);
            Rigidbody* body = Kinematic(name, at, layer, trigger);
            body->isKinematic = kind == Kind::Kinematic;
            body->useGravity = false;
            return body->gameObject();
        };
        GameObject* a = make("A", c.a, c.triggerA, {0.0f, 0.0f, 0.0f}, kLayerA);
        GameObject* b = make("B", c.b, c.triggerB, {0.0f, 0.99f, 0.0f}, kLayerB);
        for (auto* log : {a->GetComponent<ContactLog>(), b->GetComponent<ContactLog>()}) log->logStays = true;
        if (c.ignorePair) Physics::IgnoreCollision(a->GetComponent<Collider>(), b->GetComponent<Collider>());
        Steps(1);
        EXPECT_EQ(Pairs(), c.pairs);
        Steps(1);
        // Away at once, beyond the broadphase's margins.
        if (Rigidbody* moved = a->GetComponent<Rigidbody>()) moved->SetPosition({0.0f, 0.0f, 50.0f});
        a->transform()->SetPosition({0.0f, 0.0f, 50.0f});
        Steps(1);
        EXPECT_EQ(ContactLog::Take(), c.events);
        EXPECT_EQ(Pairs(), 0);
        Engine::DestroyImmediate(a);
        Engine::DestroyImmediate(b);
    }
}

// The bones of a living unit: kinematic bodies whose colliders are off.
// They make no pair with anything, the unit's triggers included; when a
// bone's collider comes on (the ragdoll falls) it meets what it touches,
// and when it goes off again the pair ends silently.
TEST_F(PhysicsPairFilterTest, ABodyWithoutASolidColliderMakesNoPairUntilItGetsOne) {
    GameObject* floor = Floor();
    floor->AddComponent<ContactLog>();
    GameObject* zone = Static("Zone", {0.0f, 1.0f, 0.0f}, 0, true);
    Rigidbody* bone = Kinematic("Bone", {0.0f, 0.4f, 0.0f}, 0, false);
    auto* collider = bone->GetComponent<Collider>();
    collider->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(Pairs(), 0);
    EXPECT_EQ(Engine::GetPhysicsStatistics().emptyShapePairs, 0);
    EXPECT_TRUE(ContactLog::Take().empty());

    collider->SetEnabled(true);
    bone->isKinematic = false;
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Zone:TriggerEnter:Bone", "Bone:TriggerEnter:Zone",
                                           "Floor:CollisionEnter:Bone", "Bone:CollisionEnter:Floor"}));
    EXPECT_EQ(Pairs(), 2);

    collider->SetEnabled(false);
    Steps(2);
    EXPECT_TRUE(ContactLog::Take().empty());
    EXPECT_EQ(Pairs(), 0);
    (void)zone;
}

// A trigger's layer changed at run time: it leaves what its new layer
// ignores with an exit and meets it again when the layer changes back; a
// matrix change does the same for every pair at once.
TEST_F(PhysicsPairFilterTest, ALayerOrMatrixChangedAtRunTimeEndsAndRestoresItsPairs) {
    Physics::IgnoreLayerCollision(kLayerA, kLayerB);
    GameObject* wall = Static("Wall", {0.0f, 0.0f, 0.0f}, kLayerB, false);
    Rigidbody* sensor = Kinematic("Sensor", {0.0f, 0.5f, 0.0f}, 0, true);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Wall:TriggerEnter:Sensor", "Sensor:TriggerEnter:Wall"}));

    sensor->gameObject()->SetLayer(kLayerA);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Wall:TriggerExit:Sensor", "Sensor:TriggerExit:Wall"}));
    EXPECT_EQ(Pairs(), 0);
    Steps(3);
    EXPECT_TRUE(ContactLog::Take().empty());

    Physics::IgnoreLayerCollision(kLayerA, kLayerB, false);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Wall:TriggerEnter:Sensor", "Sensor:TriggerEnter:Wall"}));
    Physics::IgnoreLayerCollision(kLayerA, kLayerB);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Wall:TriggerExit:Sensor", "Sensor:TriggerExit:Wall"}));

    sensor->gameObject()->SetLayer(0);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Wall:TriggerEnter:Sensor", "Sensor:TriggerEnter:Wall"}));
    (void)wall;
}

// Receivers that come or go while a pair touches: one added hears the
// pair from the next step on (its stays, then its exit), one removed hears
// nothing more, and the other side hears what it heard before.
TEST_F(PhysicsPairFilterTest, AReceiverAddedOrRemovedAtRunTimeHearsThePairFromTheNextStep) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f, 0.0f});
    AddBox(zone, glm::vec3(1.0f), true);
    Rigidbody* mover = Kinematic("Mover", {0.0f, 0.5f, 0.0f}, 0, false);
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Mover:TriggerEnter:Zone"}));
    Steps(2);
    EXPECT_TRUE(ContactLog::Take().empty());

    auto* log = zone->AddComponent<ContactLog>();
    log->logStays = true;
    Steps(2);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Zone:TriggerStay:Mover", "Zone:TriggerStay:Mover"}));

    Engine::DestroyImmediate(log);
    Steps(1);
    EXPECT_TRUE(ContactLog::Take().empty());
    mover->gameObject()->AddComponent<ContactLog>()->logStays = true;
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Mover:TriggerStay:Zone"}));

    mover->SetPosition({0.0f, 0.0f, 50.0f});
    mover->transform()->SetPosition({0.0f, 0.0f, 50.0f});
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Mover:TriggerExit:Zone", "Mover:TriggerExit:Zone"}));
}

// A body that becomes kinematic leaves the static colliders it rested on,
// and meets them again once it is dynamic.
TEST_F(PhysicsPairFilterTest, ABodyTurnedKinematicLeavesStaticsAndMeetsThemAgainWhenDynamic) {
    Floor()->AddComponent<ContactLog>();
    Rigidbody* ball = Ball("Ball", {0.0f, 0.49f, 0.0f});
    Steps(2);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball"}));
    ball->isKinematic = true;
    Steps(2);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionExit:Ball"}));
    EXPECT_EQ(Pairs(), 0);
    ball->isKinematic = false;
    Steps(2);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Floor:CollisionEnter:Ball"}));
    EXPECT_EQ(Pairs(), 1);
}

}  // namespace
