// Parked bodies: a kinematic rigidbody without a collider (a living unit's
// ragdoll bone, which the animator moves) stays out of the Bullet world,
// follows its transform, and comes back into the world as soon as anything
// it does could matter: it turns dynamic, gets a solid or trigger collider,
// is asked to move, or a joint of it acts.
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <utility>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/physics_statistics.hpp"
#include "platform/pool/object_pool.hpp"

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

// A trigger added to a bone the animator moved while it was parked is
// where the bone is at once: a query before the next step meets it there,
// not where the bone was parked.
TEST_F(PhysicsParkedBodiesTest, ATriggerAddedToAMovedParkedBoneIsWhereTheBoneIs) {
    const glm::vec3 start(0.0f, 2.0f, 0.0f);
    const glm::vec3 moved = start + glm::vec3(3.0f, 0.0f, 0.0f);
    Rigidbody* bone = Bone("Bone", start);
    Steps(2);
    ASSERT_EQ(Parked(), 1);
    bone->transform()->SetPosition(moved);
    Steps(1);
    AddSphere(bone->gameObject(), 0.3f, true);
    const auto triggerAt = [](const glm::vec3& point) {
        return Engine::Physics::CheckSphere(point, 0.1f, Engine::Physics::DefaultRaycastLayers,
                                            Engine::QueryTriggerInteraction::Collide);
    };
    EXPECT_TRUE(triggerAt(moved));
    EXPECT_FALSE(triggerAt(start));
    Steps(1);
    EXPECT_EQ(Parked(), 0);
    EXPECT_TRUE(triggerAt(moved));
}

// A unit taken from the pool after a ragdoll death: its bones are parked
// again, nothing is left where it died, and where it now stands a ray and a
// trigger meet its body as they met it before its death; a second ragdoll
// starts from there. The bones are re-armed either in the spawn's frame or
// a step later, after the copy took part in one step as a ragdoll.
TEST_F(PhysicsParkedBodiesTest, AUnitFromThePoolAfterARagdollDeathIsMetWhereItNowStands) {
    Floor();
    // The template: a floating body with a box, the hips and a head bone.
    GameObject* original = Make("Unit", {0.0f, 1.0f, 0.0f});
    AddBox(original, {0.6f, 1.8f, 0.6f});
    original->AddComponent<Rigidbody>()->useGravity = false;
    Rigidbody* hips = Bone("Hips", {0.0f, 1.0f, 0.0f});
    Rigidbody* head = Bone("Head", {0.0f, 1.6f, 0.0f});
    hips->transform()->SetParent(original->transform());
    head->transform()->SetParent(hips->transform());
    original->SetActive(false);

    const glm::vec3 died(-5.0f, 1.0f, 0.0f);
    const glm::vec3 respawned(5.0f, 1.0f, 0.0f);
    GameObject* watchDied = Make("WatchDied", died);
    AddSphere(watchDied, 1.5f, true);
    watchDied->AddComponent<ContactLog>();
    GameObject* watchRespawned = Make("WatchRespawned", respawned);
    AddSphere(watchRespawned, 1.5f, true);
    watchRespawned->AddComponent<ContactLog>();

    const auto bonesOf = [](GameObject& unit) {
        Engine::Transform* hipsOf = unit.transform()->Find("Hips");
        Engine::Transform* headOf = hipsOf != nullptr ? hipsOf->Find("Head") : nullptr;
        return std::vector<Rigidbody*>{hipsOf != nullptr ? hipsOf->gameObject()->GetComponent<Rigidbody>() : nullptr,
                                       headOf != nullptr ? headOf->gameObject()->GetComponent<Rigidbody>() : nullptr};
    };
    // As the unit's death does: its own collider off, the bones loose.
    const auto ragdoll = [](GameObject& unit, const std::vector<Rigidbody*>& bones) {
        unit.GetComponent<Engine::Collider>()->SetEnabled(false);
        for (Rigidbody* bone : bones) {
            bone->isKinematic = false;
            bone->useGravity = true;
            bone->GetComponent<Engine::Collider>()->SetEnabled(true);
        }
    };
    // As the unit's respawn does: its collider on, the bones kinematic
    // with their colliders off, back in place.
    const auto rearm = [](GameObject& unit, const std::vector<Rigidbody*>& bones) {
        unit.GetComponent<Engine::Collider>()->SetEnabled(true);
        const glm::vec3 rest[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.6f, 0.0f}};
        for (std::size_t i = 0; i < bones.size(); ++i) {
            bones[i]->isKinematic = true;
            bones[i]->useGravity = false;
            bones[i]->GetComponent<Engine::Collider>()->SetEnabled(false);
            bones[i]->transform()->SetLocalPosition(rest[i]);
            bones[i]->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    };
    // The collider a ray along +z meets in front of a point, or none.
    const auto metBy = [](const glm::vec3& at) -> GameObject* {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(at - glm::vec3(0.0f, 0.0f, 4.0f), {0.0f, 0.0f, 1.0f}, hit, 8.0f,
                                      Engine::Physics::DefaultRaycastLayers, Engine::QueryTriggerInteraction::Ignore))
            return nullptr;
        return hit.collider ? hit.collider->gameObject() : nullptr;
    };

    for (const bool rearmAStepLater : {false, true}) {
        SCOPED_TRACE(rearmAStepLater ? "re-armed a step after the spawn" : "re-armed in the spawn's frame");
        GameObject* unit = Engine::ObjectPool::Spawn(original, died, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ASSERT_NE(unit, nullptr);
        std::vector<Rigidbody*> bones = bonesOf(*unit);
        ASSERT_TRUE(bones[0] != nullptr && bones[1] != nullptr);
        rearm(*unit, bones);
        Steps(2);
        ASSERT_EQ(Parked(), 2);
        EXPECT_EQ(metBy(died), unit);
        EXPECT_EQ(ContactLog::Count("WatchDied:TriggerEnter:" + unit->name()), 1);

        // It dies: the bones fall to the floor.
        ragdoll(*unit, bones);
        Steps(60);
        EXPECT_EQ(Parked(), 0);
        for (Rigidbody* bone : bones) EXPECT_LT(bone->position().y, 0.6f) << bone->gameObject()->name();
        Engine::ObjectPool::Despawn(unit);
        Steps(2);
        ContactLog::Take();

        GameObject* again = Engine::ObjectPool::Spawn(original, respawned, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ASSERT_EQ(again, unit) << "the pool hands out the same copy";
        if (rearmAStepLater) Steps(1);
        rearm(*unit, bones);
        Steps(2);
        EXPECT_EQ(Parked(), 2);
        EXPECT_EQ(Stepped(), 1) << "the unit's own body";
        EXPECT_EQ(metBy(respawned), unit);
        EXPECT_EQ(metBy(died), nullptr) << "nothing of it where it died";
        EXPECT_FALSE(Engine::Physics::CheckSphere(glm::vec3(died.x, 0.2f, 0.0f), 0.15f,
                                                  Engine::Physics::DefaultRaycastLayers,
                                                  Engine::QueryTriggerInteraction::Ignore))
            << "no bone left on the floor where it died";
        EXPECT_EQ(ContactLog::Count("WatchRespawned:TriggerEnter:" + unit->name()), 1);
        EXPECT_EQ(ContactLog::Count("WatchDied:TriggerEnter:" + unit->name()), 0);
        EXPECT_NEAR(glm::length(bones[1]->position() - (respawned + glm::vec3(0.0f, 0.6f, 0.0f))), 0.0f, 1e-4f);

        // The second death starts where it now stands.
        ragdoll(*unit, bones);
        Steps(60);
        for (Rigidbody* bone : bones) {
            EXPECT_LT(bone->position().y, 0.6f) << bone->gameObject()->name();
            EXPECT_NEAR(bone->position().x, respawned.x, 1.0f) << bone->gameObject()->name();
        }
        Engine::ObjectPool::Despawn(unit);
        Steps(1);
        ContactLog::Take();
    }
    Engine::ObjectPool::Clear();
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The world steps only its bodies in the world and walks only the joints
// that can act: a body parked, woken or destroyed from a collision
// callback, between the steps' lists, leaves those lists right. A chain of
// three parked bones, and a ball made after them (the world's last body,
// which takes a destroyed body's place in its list) whose landing runs
// the case; then every bone left falls as a ragdoll, held by its joints.
TEST_F(PhysicsParkedBodiesTest, BodiesParkedWokenOrDestroyedInACollisionCallbackLeaveTheStepsRight) {
    class OnLanding : public Engine::Behaviour {
    public:
        std::function<void()> run;
        void OnCollisionEnter(const Engine::Collision&) override {
            if (run) std::exchange(run, nullptr)();
        }
    };
    struct Bones {
        Rigidbody* hips;
        Rigidbody* thigh;
        Rigidbody* shin;
        Rigidbody* ball;
    };
    struct Case {
        const char* name;
        std::function<void(Bones&)> land;
        int parked, stepped;  // a step after the landing
        int bonesLeft;
        int parkedAtEnd;  // once the bones left are loose
    };
    const auto loosen = [](Rigidbody& bone) {
        bone.isKinematic = false;
        bone.useGravity = true;
        bone.GetComponent<Engine::Collider>()->SetEnabled(true);
    };
    const Case cases[] = {
        {"a parked bone destroyed", [](Bones& b) { Engine::DestroyImmediate(b.thigh->gameObject()); }, 2, 1, 2, 0},
        {"a parked bone's rigidbody destroyed", [](Bones& b) { Engine::DestroyImmediate(b.thigh); }, 2, 1, 2, 0},
        {"a parked bone made dynamic",
         [](Bones& b) {
             b.thigh->isKinematic = false;
             b.thigh->useGravity = true;
         },
         0, 4, 3, 0},
        {"the ball parked",
         [](Bones& b) {
             b.ball->isKinematic = true;
             b.ball->GetComponent<Engine::Collider>()->SetEnabled(false);
         },
         4, 0, 3, 1},
        {"the ball destroyed", [](Bones& b) { Engine::DestroyImmediate(b.ball->gameObject()); }, 3, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        Floor();
        Bones bones{Bone("Hips", {0.0f, 3.0f, 0.0f}), Bone("Thigh", {0.0f, 2.6f, 0.0f}),
                    Bone("Shin", {0.0f, 2.2f, 0.0f}), nullptr};
        for (Rigidbody* bone : {bones.thigh, bones.shin}) {
            auto* joint = bone->gameObject()->AddComponent<Engine::CharacterJoint>();
            joint->connectedBody = bone == bones.thigh ? bones.hips : bones.thigh;
        }
        const Engine::Ref<Rigidbody> refs[] = {Engine::Ref<Rigidbody>(bones.hips), Engine::Ref<Rigidbody>(bones.thigh),
                                               Engine::Ref<Rigidbody>(bones.shin)};
        bones.ball = Ball("Ball", {4.0f, 1.0f, 0.0f});
        auto* landing = bones.ball->gameObject()->AddComponent<OnLanding>();
        bool landed = false;
        landing->run = [&] {
            landed = true;
            c.land(bones);
        };
        Steps(2);
        ASSERT_EQ(Parked(), 3);
        ASSERT_EQ(Stepped(), 1);
        for (int i = 0; i < 120 && !landed; ++i) Steps(1);
        ASSERT_TRUE(landed);
        Steps(1);
        EXPECT_EQ(Parked(), c.parked);
        EXPECT_EQ(Stepped(), c.stepped);

        // The bones left fall as a ragdoll: every one comes into the world,
        // and the joints still standing hold them together.
        std::vector<Rigidbody*> left;
        for (const Engine::Ref<Rigidbody>& bone : refs)
            if (bone) left.push_back(bone.Get());
        ASSERT_EQ(static_cast<int>(left.size()), c.bonesLeft);
        for (Rigidbody* bone : left) loosen(*bone);
        Steps(1);
        EXPECT_EQ(Parked(), c.parkedAtEnd);
        Steps(90);
        for (Rigidbody* bone : left) EXPECT_LT(bone->position().y, 1.2f) << bone->gameObject()->name() << " fell";
        if (c.bonesLeft == 3) {
            EXPECT_NEAR(glm::length(bones.shin->position() - bones.thigh->position()), 0.4f, 0.05f)
                << "the joint holds them";
        }
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    }
}

}  // namespace
