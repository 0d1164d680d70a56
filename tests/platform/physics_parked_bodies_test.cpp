// Parked bodies: a kinematic rigidbody without a collider (a living unit's
// ragdoll bone, which the animator moves) stays out of the Bullet world,
// follows its transform, and comes back into the world as soon as anything
// it does could matter: it turns dynamic, gets a solid or trigger collider,
// is asked to move, or a joint of it acts.
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/physics_statistics.hpp"

namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using PhysicsTesting::ContactLog;
using Strings = std::vector<std::string>;

class PhysicsParkedBodiesTest : public PhysicsTesting::PhysicsTest {
protected:
    // A bone as a living unit holds it: kinematic, no gravity, its box
    // collider off.
    static Rigidbody* Bone(const std::string& name, const glm::vec3& position) {
        GameObject* go = Make(name, position);
        AddBox(go, glm::vec3(0.4f))->SetEnabled(false);
        auto* body = go->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        return body;
    }
    static int Stepped() { return Engine::GetPhysicsStatistics().steppedBodies; }
    static int Parked() { return Engine::GetPhysicsStatistics().parkedBodies; }
    static bool FoundAt(const glm::vec3& point) { return Engine::Physics::CheckSphere(point, 0.1f); }
};

TEST_F(PhysicsParkedBodiesTest, ALivingUnitsBonesStayOutOfTheWorldAndFollowTheirTransforms) {
    Floor();
    Rigidbody* hips = Bone("Hips", {0.0f, 1.0f, 0.0f});
    Rigidbody* thigh = Bone("Thigh", {0.0f, 0.6f, 0.0f});
    thigh->transform()->SetParent(hips->transform());
    auto* joint = thigh->gameObject()->AddComponent<Engine::CharacterJoint>();
    joint->connectedBody = hips;
    thigh->gameObject()->AddComponent<ContactLog>();
    Steps(2);
    EXPECT_EQ(Parked(), 2);
    EXPECT_EQ(Stepped(), 0);
    EXPECT_FALSE(joint->IsActing());

    // The animator moves the bones: the bodies are where their transforms are.
    hips->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(glm::length(hips->position() - glm::vec3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(thigh->position() - glm::vec3(2.0f, 0.6f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(thigh->worldCenterOfMass() - glm::vec3(2.0f, 0.6f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(glm::length(thigh->velocity()), 0.0f);
    EXPECT_FALSE(FoundAt({2.0f, 0.6f, 0.0f}));

    // The ragdoll starts: both bodies fall together, held by the joint,
    // and the thigh lands on the floor.
    for (Rigidbody* bone : {hips, thigh}) {
        bone->isKinematic = false;
        bone->useGravity = true;
        bone->GetComponent<Engine::Collider>()->SetEnabled(true);
    }
    Steps(1);
    EXPECT_EQ(Parked(), 0);
    EXPECT_EQ(Stepped(), 2);
    EXPECT_TRUE(joint->IsActing());
    Steps(100);
    EXPECT_LT(hips->position().y, 0.9f);
    EXPECT_NEAR(glm::length(thigh->position() - hips->position()), 0.4f, 0.05f) << "the joint holds them";
    EXPECT_EQ(ContactLog::Take(), (Strings{"Thigh:CollisionEnter:Floor"}));

    // Back to life: out of the world again at the next step.
    for (Rigidbody* bone : {hips, thigh}) {
        bone->isKinematic = true;
        bone->GetComponent<Engine::Collider>()->SetEnabled(false);
    }
    Steps(1);
    EXPECT_EQ(Parked(), 2);
    EXPECT_EQ(Stepped(), 0);
    EXPECT_FALSE(joint->IsActing());

    // A parked bone may go at any time, and its joint's partner with it.
    Engine::DestroyImmediate(hips->gameObject());
    Steps(2);
    EXPECT_EQ(Parked(), 0);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// Each way a parked bone comes back into the world, alone.
TEST_F(PhysicsParkedBodiesTest, ABoneComesBackIntoTheWorldOnceWhatItDoesCanMatter) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody& bone)> wake;
        // Checks what the woken bone does, some steps on.
        std::function<void(Rigidbody& bone)> check;
        int stepped;  // bodies in the world after the wake
    };
    const glm::vec3 start(0.0f, 2.0f, 0.0f);
    GameObject* hanging = nullptr;
    const Case cases[] = {
        {"made dynamic",
         [](Rigidbody& bone) {
             bone.isKinematic = false;
             bone.useGravity = true;
         },
         [&](Rigidbody& bone) { EXPECT_LT(bone.position().y, start.y - 0.5f) << "it falls"; }, 1},
        {"its solid collider on", [](Rigidbody& bone) { bone.GetComponent<Engine::Collider>()->SetEnabled(true); },
         [&](Rigidbody&) { EXPECT_TRUE(FoundAt(start)); }, 1},
        {"a trigger collider added", [](Rigidbody& bone) { AddSphere(bone.gameObject(), 0.3f, true); },
         [&](Rigidbody&) { EXPECT_TRUE(FoundAt(start)); }, 1},
        {"asked to move", [&](Rigidbody& bone) { bone.MovePosition(start + glm::vec3(1.0f, 0.0f, 0.0f)); },
         [&](Rigidbody& bone) {
             EXPECT_NEAR(glm::length(bone.transform()->position() - (start + glm::vec3(1.0f, 0.0f, 0.0f))), 0.0f,
                         1e-4f);
             EXPECT_EQ(Parked(), 1) << "parked again once moved";
         },
         1},
        {"a dynamic body joined to it",
         [&](Rigidbody& bone) {
             hanging = Make("Hanging", start - glm::vec3(0.0f, 0.6f, 0.0f));
             AddBox(hanging, glm::vec3(0.2f));
             auto* joint = hanging->AddComponent<Engine::CharacterJoint>();
             hanging->AddComponent<Rigidbody>();
             joint->connectedBody = &bone;
         },
         [&](Rigidbody&) {
             EXPECT_GT(hanging->transform()->position().y, start.y - 0.7f) << "the joint holds it up";
             EXPECT_TRUE(hanging->GetComponent<Engine::CharacterJoint>()->IsActing());
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {  // each case in a world of its own
            TearDown();
            SetUp();
        }
        Rigidbody* bone = Bone("Bone", start);
        Steps(2);
        ASSERT_EQ(Parked(), 1);
        c.wake(*bone);
        Steps(1);
        EXPECT_EQ(Stepped(), c.stepped);
        Steps(30);
        c.check(*bone);
    }
}

}  // namespace
