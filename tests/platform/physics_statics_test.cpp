// Static colliders (no rigidbody) follow their transforms and their fields
// at the next step, and a step places anew only those whose pose changed;
// whatever happens to a moved collider before that step (destroyed,
// disabled, given a body, reparented, its parent destroyed, in a contact
// callback or not) leaves the world nothing that refers to it.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Physics;
using Engine::Rigidbody;
using PhysicsTesting::ContactLog;
using Strings = std::vector<std::string>;

// Members are public because the case lambdas reach them through a PhysicsStaticsTest&. A TEST_F
// body belongs to a derived class and could not use protected members that way.
class PhysicsStaticsTest : public PhysicsTesting::PhysicsTest {
public:
    using PhysicsTest::Steps;

    // A 1 m box at the origin, below a parent below a root, both at the origin.
    void SetUp() override {
        PhysicsTest::SetUp();
        root = Make("Root", {0.0f, 0.0f, 0.0f});
        parent = Make("Parent", {0.0f, 0.0f, 0.0f});
        parent->transform()->SetParent(root->transform());
        box = Make("Box", {0.0f, 0.0f, 0.0f});
        box->transform()->SetParent(parent->transform());
        collider = AddBox(box, {1.0f, 1.0f, 1.0f});
        // This step brings the box into the world, so what a test does next is a change to a
        // static already placed, not part of its creation.
        Steps(1);
    }

    // Republished as public so that the table-driven tests can call it, followed by SetUp, between
    // cases.
    void TearDown() override { PhysicsTest::TearDown(); }

    // Whether a small sphere at `at` touches a collider, as the world holds it.
    static bool Found(const glm::vec3& at) { return Physics::CheckSphere(at, 0.05f); }

    // These point into the scene of the latest SetUp. Some tests destroy the objects behind them,
    // so a pointer is good only until then or until SetUp fills it again.
    GameObject* root = nullptr;
    GameObject* parent = nullptr;
    GameObject* box = nullptr;
    BoxCollider* collider = nullptr;
};

TEST_F(PhysicsStaticsTest, TheWorldFollowsEveryChangeOfAStaticColliderAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(PhysicsStaticsTest&)> change;
        glm::vec3 now;  // a point inside the box after the change, outside it before
    };
    const std::vector<Case> cases{
        {"its own position",
         [](auto& t) {
             // A point well clear of the old box, which reaches 0.5 m from the origin on each
             // axis, can be found only at the new place.
             t.box->transform()->SetPosition({5.0f, 0.0f, 0.0f});
         },
         {5.0f, 0.0f, 0.0f}},
        {"its parent's position",
         [](auto& t) {
             t.parent->transform()->SetLocalPosition({0.0f, 4.0f, 0.0f});
         },
         {0.0f, 4.0f, 0.0f}},
        {"the root's position",
         [](auto& t) {
             t.root->transform()->SetPosition({0.0f, 0.0f, 6.0f});
         },
         {0.0f, 0.0f, 6.0f}},
        {"the parent's rotation about an offset box",
         [](auto& t) {
             t.box->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
             // A quarter turn about +y takes +x to -z, so the box at local (3, 0, 0) ends at (0,
             // 0, -3). The turn alone would leave a centred box where it was, hence the offset.
             t.parent->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
         },
         {0.0f, 0.0f, -3.0f}},
        {"the parent's scale",
         [](auto& t) {
             // Six times the width gives a half extent of 3 m, so x = 2.5 is now inside; before,
             // the box ended at x = 0.5.
             t.parent->transform()->SetLocalScale({6.0f, 1.0f, 1.0f});
         },
         {2.5f, 0.0f, 0.0f}},
        {"its centre",
         [](auto& t) {
             // No transform changes here or in the size case, so the step has to notice the
             // collider's own fields as well as its pose.
             t.collider->center = {0.0f, 0.0f, -7.0f};
         },
         {0.0f, 0.0f, -7.0f}},
        {"its size",
         [](auto& t) {
             // The half height becomes 4.5 m, which takes in y = 4.
             t.collider->size = {1.0f, 9.0f, 1.0f};
         },
         {0.0f, 4.0f, 0.0f}},
        {"another parent, placed elsewhere",
         [](auto& t) {
             GameObject* other = Make("Other", {-8.0f, 0.0f, 0.0f});
             // With false the box keeps its local pose, zero, and so lands on the new parent at x
             // = -8. Keeping the world pose would leave it at the origin.
             t.box->transform()->SetParent(other->transform(), false);
         },
         {-8.0f, 0.0f, 0.0f}},
        {"a move whose pose is read before the step",
         [](auto& t) {
             // Reading the box's world pose between the move and the step must not use up the
             // change: the step still has to see that the box moved.
             t.parent->transform()->SetPosition({0.0f, -5.0f, 0.0f});
             (void)t.box->transform()->position();
             (void)t.box->transform()->lossyScale();
         },
         {0.0f, -5.0f, 0.0f}},
        {"a second move after a step read its pose",
         [](auto& t) {
             t.box->transform()->SetPosition({2.0f, 2.0f, 2.0f});
             // The step takes in the first move, so the second one must be noticed anew against
             // the pose just placed.
             t.Steps(1);
             t.box->transform()->SetPosition({-2.0f, 2.0f, 2.0f});
         },
         {-2.0f, 2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first tears that scene down and
        // builds its own. The last scene is left to the framework's TearDown.
        TearDown();
        SetUp();
        ASSERT_TRUE(Found({0.0f, 0.0f, 0.0f}));
        // Proves the point was free before the change, so finding it afterwards can only be the
        // change's doing.
        ASSERT_FALSE(Found(c.now));
        c.change(*this);
        Steps(1);
        EXPECT_TRUE(Found(c.now));
    }
}

TEST_F(PhysicsStaticsTest, AMovedStaticTriggerReportsWhatItNowTouches) {
    collider->isTrigger = true;
    box->AddComponent<ContactLog>();
    GameObject* mover = Make("Mover", {0.0f, 0.0f, 10.0f});
    AddSphere(mover, 0.25f);
    mover->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(2);
    // The sphere waits 10 m away and never moves in this test; the enter and exit below come only
    // from the static being moved.
    EXPECT_TRUE(ContactLog::Take().empty());

    // The box sits two levels below the root, so the move reaches it through its parents.
    root->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    Steps(1);
    EXPECT_EQ(ContactLog::Take(), (Strings{"Box:TriggerEnter:Mover"}));
    root->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Steps(1);
    // Only the exit is here, since the earlier Take emptied the log.
    EXPECT_EQ(ContactLog::Take(), (Strings{"Box:TriggerExit:Mover"}));
}

// Moves the box and its parent when it is entered, then does something to
// them, in the contact callback.
class MoveThenAct : public Engine::Behaviour {
public:
    // Also the once-only switch: it is null until a test sets it and again as soon as the callback
    // has fired.
    GameObject* target = nullptr;
    std::function<void(GameObject&)> act;
    void OnTriggerEnter(Engine::Collider*) override {
        if (target == nullptr) return;
        // Parent at (1, 1, 1) plus local (0.5, 0, 0) puts the box at (1.5, 1, 1), a move no step
        // has taken in when act runs.
        target->transform()->parent()->SetPosition({1.0f, 1.0f, 1.0f});
        target->transform()->SetLocalPosition({0.5f, 0.0f, 0.0f});
        GameObject* acted = target;
        // Cleared before act, which may destroy the object; a later enter then finds null and
        // returns instead of touching it.
        target = nullptr;
        act(*acted);
    }
};

TEST_F(PhysicsStaticsTest, AMovedStaticCanGoAnyWayBeforeTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(PhysicsStaticsTest&, GameObject& box)> act;
        bool inCallback;
        bool boxFoundAfter;  // at its moved place
    };
    const std::vector<Case> cases{
        {"destroyed", [](auto&, GameObject& b) { Engine::DestroyImmediate(&b); }, false, false},
        {"destroyed in a contact callback", [](auto&, GameObject& b) { Engine::DestroyImmediate(&b); }, true, false},
        {"its parent destroyed",
         [](auto&, GameObject& b) { Engine::DestroyImmediate(b.transform()->parent()->gameObject()); }, false, false},
        {"its parent destroyed in a contact callback",
         [](auto&, GameObject& b) { Engine::DestroyImmediate(b.transform()->parent()->gameObject()); }, true, false},
        {"disabled and destroyed",
         [](auto& t, GameObject& b) {
             t.collider->SetEnabled(false);
             Engine::DestroyImmediate(&b);
         },
         false, false},
        {"disabled", [](auto& t, GameObject&) { t.collider->SetEnabled(false); }, false, false},
        {"disabled and enabled again",
         [](auto& t, GameObject&) {
             // Switching off and on must bring the collider back at the moved place, not at the
             // one the world last held.
             t.collider->SetEnabled(false);
             t.collider->SetEnabled(true);
         },
         true, true},
        {"its object deactivated in a contact callback", [](auto&, GameObject& b) { b.SetActive(false); }, true, false},
        {"given a body of its own", [](auto&, GameObject& b) { b.AddComponent<Rigidbody>()->isKinematic = true; },
         false, true},
        {"moved below a body",
         [](auto&, GameObject& b) {
             GameObject* carrier = Make("Carrier", {0.0f, 0.0f, 0.0f});
             carrier->AddComponent<Rigidbody>()->isKinematic = true;
             // With true the box keeps its world pose, so it stays at (1.5, 1, 1) although the
             // carrier is at the origin.
             b.transform()->SetParent(carrier->transform(), true);
         },
         true, true},
        {"made a trigger", [](auto& t, GameObject&) { t.collider->isTrigger = true; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.inCallback) {
            // The zone is 30 m from the box, so the mover sets off the zone's callback without
            // touching the box under test.
            GameObject* zone = Make("Zone", {0.0f, 0.0f, 30.0f});
            AddBox(zone, {1.0f, 1.0f, 1.0f}, true);
            auto* acting = zone->AddComponent<MoveThenAct>();
            acting->target = box;
            // Holding c by reference is fine because the callback runs within this iteration, in
            // the step below.
            acting->act = [this, &c](GameObject& b) { c.act(*this, b); };
            GameObject* mover = Make("Mover", {0.0f, 0.0f, 30.0f});
            AddSphere(mover, 0.25f);
            mover->AddComponent<Rigidbody>()->isKinematic = true;
            Steps(1);  // the callback ran after this step
        } else {
            // The same move as MoveThenAct makes, here outside any callback and with no step
            // before the act.
            parent->transform()->SetPosition({1.0f, 1.0f, 1.0f});
            box->transform()->SetLocalPosition({0.5f, 0.0f, 0.0f});
            c.act(*this, *box);
        }
        Steps(2);
        // The moved box spans x from 1 to 2 and y and z from 0.5 to 1.5, so one probe tests the
        // new place and the next one the old. The trigger case expects true, so the probe counts
        // triggers too.
        EXPECT_EQ(Found({1.5f, 1.0f, 1.0f}), c.boxFoundAfter);
        EXPECT_FALSE(Found({0.0f, 0.0f, 0.0f}));
        // The world goes on with its statics.
        GameObject* later = Make("Later", {0.0f, 0.0f, 0.0f});
        AddBox(later, {1.0f, 1.0f, 1.0f});
        // Places the new box at the origin first, so that the move after it tests following and
        // not just adding.
        Steps(1);
        later->transform()->SetPosition({0.0f, 20.0f, 0.0f});
        Steps(1);
        EXPECT_TRUE(Found({0.0f, 20.0f, 0.0f}));
    }
}

TEST_F(PhysicsStaticsTest, AStaticsObjectMovedWithoutItsColliderAndThenGivenANewOne) {
    // The box's transform moves without its collider, which has gone.
    Engine::DestroyImmediate(collider);
    Steps(1);
    box->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    Steps(1);
    // The moved transform must not bring back a box for the destroyed collider.
    EXPECT_FALSE(Found({3.0f, 0.0f, 0.0f}));
    // A new collider on it is followed again.
    collider = AddBox(box, {1.0f, 1.0f, 1.0f});
    // Takes the new collider in at x = 3, where the transform was left, before it moves to x = -3.
    Steps(1);
    box->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(Found({-3.0f, 0.0f, 0.0f}));
}

}  // namespace
