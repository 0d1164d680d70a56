// Character joints: swing and twist limits under gravity and torque, joints
// to the world, joints between kinematic bodies, run-time changes, and
// bodies that leave the world with their joints.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/character_joint.hpp"

namespace {

using Engine::CharacterJoint;
using Engine::ForceMode;
using Engine::GameObject;
using Engine::Rigidbody;

// Radians in one degree. The tests divide by it to turn radians into degrees: 1.5708 / kDeg is 90.
constexpr float kDeg = 3.14159265358979f / 180.0f;

class PhysicsJointsTest : public PhysicsTesting::PhysicsTest {
protected:
    // A box with a body, centred on `position`. It sets no mass, so bars differ in size and
    // kinematic state alone.
    static Rigidbody* Bar(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                          bool kinematic = false) {
        GameObject* go = Make(name, position);
        AddBox(go, size);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->isKinematic = kinematic;
        return rb;
    }

    // The joint lives on the object of `body`, and anchor and axes are given in that body's own
    // space. A null `connected` leaves connectedBody unset, which ties the body to the world.
    // Limits are not set here; callers set them on the returned joint before stepping.
    static CharacterJoint* Join(Rigidbody* body, Rigidbody* connected, const glm::vec3& anchor, const glm::vec3& axis,
                                const glm::vec3& swingAxis) {
        auto* joint = body->gameObject()->AddComponent<CharacterJoint>();
        if (connected != nullptr) joint->connectedBody = connected;
        joint->anchor = anchor;
        joint->axis = axis;
        joint->swingAxis = swingAxis;
        return joint;
    }

    // Rotates first, then moves. Scale is left out, as the bars are never scaled. For a limb at
    // (1, 5, 0) without rotation, the local point (-0.5, 0, 0) becomes (0.5, 5, 0).
    static glm::vec3 WorldPoint(Rigidbody* body, const glm::vec3& local) {
        return body->transform()->position() + body->transform()->rotation() * local;
    }

    // The angle in degrees by which `rotation` turns about `axis` (its twist
    // part about that axis).
    static float TwistDegrees(const glm::quat& rotation, const glm::vec3& axis) {
        glm::vec3 v(rotation.x, rotation.y, rotation.z);
        // For a unit axis the twist is twice the atan2 of the vector part along the axis and w. A
        // turn of 90 degrees has 0.707 for both: atan2 gives 45 degrees, doubled 90. An axis that
        // is not of unit length would falsify the angle.
        float along = glm::dot(v, axis);
        float angle = 2.0f * std::atan2(along, rotation.w);
        // The doubled angle can lie anywhere within two full half-turns either way, and a
        // quaternion and its negative mean the same rotation. With both signs flipped, the 90
        // degree turn gives -135, doubled -270, and adding 360 brings it back to 90.
        if (angle > 3.14159265f) angle -= 2.0f * 3.14159265f;
        if (angle < -3.14159265f) angle += 2.0f * 3.14159265f;
        return angle / kDeg;
    }
};

TEST_F(PhysicsJointsTest, AHorizontalLimbDroopsUnderGravityToItsSwingLimit) {
    // The limb lies along +x from its joint; gravity turns it about z. With
    // the swing axis along z that is swing 1, with the swing axis along y it
    // is swing 2.
    struct Case {
        const char* name;
        glm::vec3 swingAxis;
        float swing1, swing2, expected;
    };
    // The other swing limit is the wider one in both cases, so a joint that mixed up the two would
    // droop to 60 degrees and fail.
    const Case cases[] = {
        {"swing 1", {0.0f, 0.0f, 1.0f}, 30.0f, 60.0f, 30.0f},
        {"swing 2", {0.0f, 1.0f, 0.0f}, 60.0f, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* root = Bar("Root", {0.0f, 5.0f, 0.0f}, glm::vec3(0.4f), true);
        // The limb is 1 m long and centred at x = 1, so its inner end and the joint are at (0.5,
        // 5, 0). The root is kinematic and holds still.
        Rigidbody* limb = Bar("Limb", {1.0f, 5.0f, 0.0f}, {1.0f, 0.2f, 0.2f});
        CharacterJoint* joint = Join(limb, root, {-0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, c.swingAxis);
        joint->swing1Limit.limit = c.swing1;
        joint->swing2Limit.limit = c.swing2;
        float deepest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            // Single steps, so that `deepest` catches an overshoot in between that the final angle
            // would hide.
            Steps(1);
            // The limb's long axis in world space. Its y is minus the sine of the droop: at 30
            // degrees it is -0.5, and asin(0.5) gives 30 back. The clamp keeps a value rounded
            // just past 1 from turning into NaN.
            glm::vec3 along = limb->transform()->rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
            deepest = std::max(deepest, std::asin(std::clamp(-along.y, -1.0f, 1.0f)) / kDeg);
        }
        EXPECT_TRUE(joint->IsActing()) << c.name;
        glm::vec3 along = limb->transform()->rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        float droop = std::asin(std::clamp(-along.y, -1.0f, 1.0f)) / kDeg;
        EXPECT_NEAR(droop, c.expected, 3.0f) << c.name;
        EXPECT_LT(deepest, c.expected + 4.0f) << c.name;
        glm::vec3 end = WorldPoint(limb, {-0.5f, 0.0f, 0.0f});
        EXPECT_LT(glm::length(end - glm::vec3(0.5f, 5.0f, 0.0f)), 0.05f) << c.name << ": the anchor holds";
        // The next case builds its bodies in the same place, so these have to be gone first.
        Engine::DestroyImmediate(limb->gameObject());
        Engine::DestroyImmediate(root->gameObject());
    }
}

TEST_F(PhysicsJointsTest, TwistStaysWithinBothEndsOfAnAsymmetricRange) {
    // A limb hanging under a kinematic root, twisted about its own length
    // one way and then the other.
    Rigidbody* root = Bar("Root", {0.0f, 5.0f, 0.0f}, glm::vec3(0.4f), true);
    Rigidbody* limb = Bar("Limb", {0.0f, 4.0f, 0.0f}, {0.2f, 1.0f, 0.2f});
    CharacterJoint* joint = Join(limb, root, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    // The two ends differ in size as well as in sign, so swapped or mirrored limits would show.
    // Narrow swing limits keep the limb hanging nearly straight, so its rotation is almost pure
    // twist.
    joint->lowTwistLimit.limit = -15.0f;
    joint->highTwistLimit.limit = 50.0f;
    joint->swing1Limit.limit = 10.0f;
    joint->swing2Limit.limit = 10.0f;

    struct Phase {
        float torque;  // about +y
        float expected;
    };
    // Both phases run on the same limb: the second starts at the +50 end and has to travel all the
    // way to -15.
    for (const Phase& phase : {Phase{20.0f, 50.0f}, Phase{-20.0f, -15.0f}}) {
        // Starting from 0 leaves out the positive angles that the second phase still passes
        // through on its way back.
        float extreme = 0.0f;
        for (int i = 0; i < 100; ++i) {
            // Added again before every step, so the push lasts for the whole phase and holds the
            // limb against its limit.
            limb->AddTorque({0.0f, phase.torque, 0.0f}, ForceMode::Acceleration);
            Steps(1);
            // The root never turns, so the limb's world rotation is also its rotation relative to
            // the root.
            float twist = TwistDegrees(limb->transform()->rotation(), {0.0f, 1.0f, 0.0f});
            extreme = phase.torque > 0.0f ? std::max(extreme, twist) : std::min(extreme, twist);
        }
        float twist = TwistDegrees(limb->transform()->rotation(), {0.0f, 1.0f, 0.0f});
        EXPECT_NEAR(twist, phase.expected, 3.0f) << "torque " << phase.torque;
        EXPECT_NEAR(extreme, phase.expected, 4.0f) << "torque " << phase.torque << ": never beyond the end";
    }
    // A swapped pair of twist limits is read as the same range.
    std::swap(joint->lowTwistLimit, joint->highTwistLimit);
    // The limb rests at the -15 end when the limits are swapped, so reaching 50 proves that the
    // whole range is still open.
    for (int i = 0; i < 50; ++i) {
        limb->AddTorque({0.0f, 20.0f, 0.0f}, ForceMode::Acceleration);
        Steps(1);
    }
    EXPECT_NEAR(TwistDegrees(limb->transform()->rotation(), {0.0f, 1.0f, 0.0f}), 50.0f, 3.0f);
}

TEST_F(PhysicsJointsTest, AJointWithoutConnectedBodyHangsFromTheWorld) {
    // The bob starts 1 m to the side of the joint: its anchor at local z = -1 is the world point
    // (0, 5, 0).
    Rigidbody* bob = Bar("Bob", {0.0f, 5.0f, 1.0f}, glm::vec3(0.3f));
    CharacterJoint* joint = Join(bob, nullptr, {0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    // Falling from there turns the bob about x, which is the twist axis. All limits are opened
    // wide so that none of them stops the swing.
    joint->swing1Limit.limit = 85.0f;
    joint->swing2Limit.limit = 177.0f;
    joint->lowTwistLimit.limit = -177.0f;
    joint->highTwistLimit.limit = 177.0f;
    Steps(100);
    EXPECT_TRUE(joint->IsActing());
    // With no connected body the connected anchor is a point in world space, here (0, 5, 1) + (0,
    // 0, -1).
    EXPECT_EQ(joint->connectedAnchor, glm::vec3(0.0f, 5.0f, 0.0f)) << "the automatic anchor is written";
    EXPECT_LT(glm::length(WorldPoint(bob, {0.0f, 0.0f, -1.0f}) - glm::vec3(0.0f, 5.0f, 0.0f)), 0.05f);
    EXPECT_LT(bob->transform()->position().y, 4.5f) << "it swung down";
}

TEST_F(PhysicsJointsTest, JointsBetweenKinematicBodiesActOnceOneBodyIsDynamic) {
    // The ragdoll pattern: bones made at run time as kinematic bodies,
    // joined, then switched to dynamic.
    Rigidbody* pelvis = Bar("Pelvis", {0.0f, 3.0f, 0.0f}, glm::vec3(0.4f), true);
    Rigidbody* thigh = Bar("Thigh", {0.0f, 2.0f, 0.0f}, {0.2f, 1.0f, 0.2f}, true);
    CharacterJoint* joint = Join(thigh, pelvis, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    // Neither body can be moved by a joint yet, so it does not act and the thigh stays exactly in
    // place.
    Steps(3);
    EXPECT_FALSE(joint->IsActing());
    EXPECT_EQ(thigh->transform()->position(), glm::vec3(0.0f, 2.0f, 0.0f));

    // Moving a kinematic bone keeps the rest pose taken at the first step.
    pelvis->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    // No step runs between these two lines, so the world sees both bodies turn dynamic together.
    thigh->isKinematic = false;
    pelvis->isKinematic = false;
    // Under gravity both bodies would fall whether joined or not, and the check on the pelvis
    // would prove nothing. Without it, the push on the thigh can reach the pelvis through the
    // joint alone.
    Engine::Physics::SetGravity(glm::vec3(0.0f));
    thigh->AddForce({0.0f, -5.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_TRUE(joint->IsActing());
    // The joint sits at y = 2.5, which is 0.5 m below the pelvis centre. The push runs along the
    // line through both bodies, so neither turns and the offset can be compared unrotated.
    glm::vec3 top = WorldPoint(thigh, {0.0f, 0.5f, 0.0f});
    EXPECT_LT(glm::length(top - pelvis->transform()->position() - glm::vec3(0.0f, -0.5f, 0.0f)), 0.05f)
        << "the two bones move together";
    EXPECT_LT(pelvis->velocity().y, -1.0f) << "the pelvis is pulled along";

    // Both kinematic again: the joint stops acting.
    thigh->isKinematic = true;
    pelvis->isKinematic = true;
    Steps(1);
    EXPECT_FALSE(joint->IsActing());
}

TEST_F(PhysicsJointsTest, ALimitChangedAtRunTimeKeepsTheRestPose) {
    Rigidbody* root = Bar("Root", {0.0f, 5.0f, 0.0f}, glm::vec3(0.4f), true);
    Rigidbody* limb = Bar("Limb", {1.0f, 5.0f, 0.0f}, {1.0f, 0.2f, 0.2f});
    // The swing axis lies along z, so the droop under gravity is measured against swing1Limit.
    CharacterJoint* joint = Join(limb, root, {-0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    joint->swing1Limit.limit = 45.0f;
    Steps(100);
    auto droop = [&] {
        glm::vec3 along = limb->transform()->rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        return std::asin(std::clamp(-along.y, -1.0f, 1.0f)) / kDeg;
    };
    EXPECT_NEAR(droop(), 45.0f, 3.0f);
    // Tightened while the limb hangs at 45 degrees. The joint has to lift it back to 10; a rest
    // pose taken anew here would let it stay near 45 or sink further.
    joint->swing1Limit.limit = 10.0f;
    Steps(100);
    EXPECT_NEAR(droop(), 10.0f, 3.0f) << "measured from the first rest pose, not the drooped one";
}

TEST_F(PhysicsJointsTest, AManualConnectedAnchorPullsTheBodiesTogether) {
    // Without gravity the joint is the one thing that moves the limb.
    Engine::Physics::SetGravity(glm::vec3(0.0f));
    Rigidbody* root = Bar("Root", {0.0f, 5.0f, 0.0f}, glm::vec3(0.4f), true);
    Rigidbody* limb = Bar("Limb", {0.0f, 3.0f, 0.0f}, {0.2f, 1.0f, 0.2f});
    CharacterJoint* joint = Join(limb, root, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    // Has to be off before the first step, or the anchor would be worked out from the current
    // poses and written over the value set below.
    joint->autoConfigureConnectedAnchor = false;
    joint->connectedAnchor = {0.0f, -0.2f, 0.0f};
    Steps(100);
    // The root's anchor is at 5 - 0.2 = 4.8 and the limb's top starts at 3.5. The root is
    // kinematic, so the limb covers the whole 1.3 m.
    EXPECT_LT(glm::length(WorldPoint(limb, {0.0f, 0.5f, 0.0f}) - glm::vec3(0.0f, 4.8f, 0.0f)), 0.05f);
    EXPECT_EQ(joint->connectedAnchor, glm::vec3(0.0f, -0.2f, 0.0f)) << "a manual anchor is left alone";
}

TEST_F(PhysicsJointsTest, BodiesLeavingTheWorldTakeTheirJointsAlong) {
    Engine::Physics::SetGravity(glm::vec3(0.0f, -10.0f, 0.0f));
    Rigidbody* top = Bar("Top", {0.0f, 5.0f, 0.0f}, glm::vec3(0.4f));
    // The hook holds the top body at the world point (0, 5.2, 0), and the link below joins the two
    // bodies at y = 4.5. Everything hangs in one vertical line, so at rest nothing should move.
    CharacterJoint* hook = Join(top, nullptr, {0.0f, 0.2f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Rigidbody* bottom = Bar("Bottom", {0.0f, 4.0f, 0.0f}, glm::vec3(0.4f));
    CharacterJoint* link = Join(bottom, top, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Steps(20);
    EXPECT_TRUE(hook->IsActing());
    EXPECT_TRUE(link->IsActing());
    EXPECT_NEAR(bottom->transform()->position().y, 4.0f, 0.05f);

    // A disabled connected body takes the link out; enabled again the link
    // comes back with its rest pose.
    top->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(link->IsActing());
    EXPECT_FALSE(hook->IsActing());
    top->SetEnabled(true);
    // The bottom fell freely during the step without a link. Both bodies go back to their first
    // places and the bottom loses its speed, so the chain resumes from its rest pose.
    top->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    bottom->transform()->SetPosition({0.0f, 4.0f, 0.0f});
    bottom->SetVelocity(glm::vec3(0.0f));
    Steps(20);
    EXPECT_TRUE(link->IsActing());
    EXPECT_NEAR(bottom->transform()->position().y, 4.0f, 0.05f);

    // A destroyed connected body leaves the link without effect: the bottom
    // falls freely and is not pinned to the world.
    Engine::DestroyImmediate(top->gameObject());
    // The time is 0.8 s, or 3.2 m of free fall at 10 m/s²: from y = 4 to about 0.8, under the
    // bound of 1.5. A link that treated its lost body like a missing one would hold the bottom up
    // instead.
    Steps(40);
    EXPECT_FALSE(link->IsActing());
    EXPECT_LT(bottom->transform()->position().y, 1.5f);

    // Destroying the joint's own body leaves the joint inert.
    Rigidbody* anchorBody = Bar("Anchor", {5.0f, 5.0f, 0.0f}, glm::vec3(0.4f), true);
    // The link is still usable after losing its body; given a new one, it acts again from the next
    // step.
    link->connectedBody = anchorBody;
    Steps(1);
    EXPECT_TRUE(link->IsActing());
    Engine::DestroyImmediate(link);
    // Removes the Rigidbody component and leaves its object. `link` and `bottom` both dangle now,
    // so the last check reads the anchor body, which must not have moved.
    Engine::DestroyImmediate(bottom);
    Steps(2);
    EXPECT_EQ(anchorBody->transform()->position(), glm::vec3(5.0f, 5.0f, 0.0f));
}

TEST_F(PhysicsJointsTest, JointedObjectsDestroyedInsideACollisionCallbackAreSafe) {
    // A chain whose bodies are destroyed from a collision callback, while
    // the world holds their constraints.
    class Breaker : public Engine::Behaviour {
    public:
        // Destroys its own object in the middle of a step. That object carries this behaviour, the
        // body and the joint, so all three go while the callback is running.
        void OnCollisionEnter(const Engine::Collision&) override { Engine::DestroyImmediate(gameObject()); }
    };
    Floor();
    Rigidbody* top = Bar("Top", {0.0f, 2.0f, 0.0f}, glm::vec3(0.4f));
    Rigidbody* bottom = Bar("Bottom", {0.0f, 1.0f, 0.0f}, glm::vec3(0.4f));
    Join(bottom, top, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    bottom->gameObject()->AddComponent<Breaker>();
    // A Ref can be asked whether its object still exists, which the raw pointer cannot once the
    // object is destroyed.
    Engine::Ref<GameObject> bottomObject(bottom->gameObject());
    Steps(60);
    EXPECT_FALSE(bottomObject);
    // A bottom still standing on the floor would hold the top near y = 1.2, so a height under 0.5
    // shows that bottom and joint are both gone.
    EXPECT_LT(top->transform()->position().y, 0.5f) << "the top falls on";
}

}  // namespace
