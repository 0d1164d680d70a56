// Death force presets: the hit side, the preset-to-world turn of a force,
// the multipliers, the handlers' timing, the sequences of steps, the
// virtual character, and the behaviour's fixed step.
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/update/update_manager.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ragdoll_fixture.hpp"
#include "units/apply_force_sequence_handler.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/forcable_virtual_character.hpp"
#include "units/model/death_preset_info.hpp"
#include "units/model/force_info.hpp"

namespace {

using Units::ForceInfo;
using Units::ForceType;
using Units::SideType;

// Checks how a preset force becomes motion, from plain arithmetic up to a running ragdoll. The
// table tests call HitSide and WorldVector directly, the middle ones drive handlers and sequences
// by hand on a free body, and the last ones go through ProcessForce on the fixture's body. In the
// hand-driven tests the handler or sequence is updated first and the physics stepped after it,
// because a force shows in the velocity only once the simulation has run. Vectors are compared by
// component within 1e-5, which leaves room for the rounding of the turns.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// The multiplier and hit-side flags keep their defaults; a test that needs them sets them on the
// returned value.
ForceInfo Info(ForceType type, const glm::vec3& force, float delay = 0.0f, float duration = 0.0f) {
    ForceInfo info;
    info.forceType = type;
    info.force = force;
    info.delayToApply = delay;
    info.duration = duration;
    return info;
}

class ForcePresetsTest : public Testing::RagdollTest {
protected:
    // A body at rest, free of gravity and drag.
    static Engine::Rigidbody* FreeBody(const std::string& name = "Free") {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::SphereCollider>();
        auto* rb = go->AddComponent<Engine::Rigidbody>();
        // With gravity off, a change of velocity in these tests can be put down to a handler
        // alone.
        rb->useGravity = false;
        rb->angularDrag = 0.0f;
        return rb;
    }
    static void PhysicsStep(float dt) { Engine::Physics::Simulate(dt); }
};

// The direction is the way the hit travels, so it lands on the opposite side: along the unit's
// right it strikes the left, along its forward it strikes the back. In the turned case, yaw 90
// makes right (0,0,-1) and forward (1,0,0). The direction (1,0,1) then has -1 along right, giving
// Right, and 1 along forward, giving Back.
TEST_F(ForcePresetsTest, TheHitSideComesFromTheDirectionAgainstTheUnitsAxes) {
    struct Case {
        glm::vec3 direction;
        float yaw;  // of the unit, degrees
        // A side passed in settles its own axis, and only the other axis is worked out. With Left
        // given, the direction (-1,0,1) would mean Right by itself, but Left stays and Back is
        // added.
        SideType given;
        SideType expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, 0, SideType::None, SideType::Left},
        {{-1, 0, 0}, 0, SideType::None, SideType::Right},
        {{0, 0, 1}, 0, SideType::None, SideType::Back},
        {{0, 0, -1}, 0, SideType::None, SideType::Front},
        {{1, 0, -1}, 0, SideType::None, SideType::Left | SideType::Front},
        {{-2, 0, 3}, 0, SideType::None, SideType::Right | SideType::Back},
        {{0, 1, 0}, 0, SideType::None, SideType::None},
        {{-1, 0, 1}, 0, SideType::Left, SideType::Left | SideType::Back},  // a given side is kept
        {{1, 0, 0}, 0, SideType::Right, SideType::Right},
        {{1, 0, 1}, 90, SideType::None, SideType::Right | SideType::Back},  // right (0,0,-1), forward (1,0,0)
    };
    for (const Case& c : cases) {
        Engine::GameObject* unit = Engine::GameObject::Create("Unit");
        unit->transform()->SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
        Units::ForcableVirtualCharacter character(1.0f, unit->transform());
        EXPECT_EQ(character.HitSide(c.direction, c.given), c.expected)
            << c.direction.x << "," << c.direction.y << "," << c.direction.z << " yaw " << c.yaw;
    }
}

// A component is scaled by the multiplier only if its own flag is set, and the hit side then acts
// on one component only: x for a force, y for a torque. For a torque both axes count: y = 3 stays
// 3 for Left with Back but becomes -3 for Left with Front.
TEST_F(ForcePresetsTest, MultipliersAndTheHitSideShapeTheForceBeforeItTurns) {
    // Direction (0, 0, -1) turns by 0: the preset vector is the world vector.
    const glm::vec3 noTurn(0.0f, 0.0f, -1.0f);
    struct Case {
        const char* name;
        ForceType type;
        glm::vec3 force;
        // The first three choose which components take the multiplier of 10; the last lets the
        // side change the sign. In the last row x goes from -2 to -20, and Left makes it 20.
        bool x, y, z, hitSide;
        SideType side;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"x multiplied", ForceType::Force, {1, 2, 3}, true, false, false, false, SideType::None, {10, 2, 3}},
        {"y multiplied", ForceType::Force, {1, 2, 3}, false, true, false, false, SideType::None, {1, 20, 3}},
        {"z multiplied", ForceType::Force, {1, 2, 3}, false, false, true, false, SideType::None, {1, 2, 30}},
        {"all multiplied", ForceType::Torque, {1, 2, 3}, true, true, true, false, SideType::None, {10, 20, 30}},
        {"force, Right", ForceType::Force, {2, 0, 0}, false, false, false, true, SideType::Right, {-2, 0, 0}},
        {"force, Left", ForceType::Force, {-2, 0, 0}, false, false, false, true, SideType::Left, {2, 0, 0}},
        {"force, Right+Back",
         ForceType::Force,
         {2, 1, 1},
         false,
         false,
         false,
         true,
         SideType::Right | SideType::Back,
         {-2, 1, 1}},
        {"torque, Left+Back",
         ForceType::Torque,
         {0, 3, 0},
         false,
         false,
         false,
         true,
         SideType::Left | SideType::Back,
         {0, 3, 0}},
        {"torque, Left+Front",
         ForceType::Torque,
         {0, 3, 0},
         false,
         false,
         false,
         true,
         SideType::Left | SideType::Front,
         {0, -3, 0}},
        {"torque, Right+Back",
         ForceType::Torque,
         {0, 3, 0},
         false,
         false,
         false,
         true,
         SideType::Right | SideType::Back,
         {0, -3, 0}},
        {"torque, Right+Front",
         ForceType::Torque,
         {0, -3, 0},
         false,
         false,
         false,
         true,
         SideType::Right | SideType::Front,
         {0, 3, 0}},
        {"torque, Front", ForceType::Torque, {0, -3, 0}, false, false, false, true, SideType::Front, {0, 3, 0}},
        {"torque, x untouched", ForceType::Torque, {-4, 3, 0}, false, false, false, true, SideType::Left, {-4, -3, 0}},
        {"no side dependence", ForceType::Force, {2, 0, 0}, false, false, false, false, SideType::Right, {2, 0, 0}},
        {"multiplied, then signed", ForceType::Force, {-2, 0, 0}, true, false, false, true, SideType::Left, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        ForceInfo info = Info(c.type, c.force);
        info.isXDependsOnMultiplier = c.x;
        info.isYDependsOnMultiplier = c.y;
        info.isZDependsOnMultiplier = c.z;
        info.isForceDependsOnHitSide = c.hitSide;
        // The final 1 is the mass multiplier, a divisor, so it leaves these results alone.
        ExpectVec(info.WorldVector(c.side, noTurn, 10.0f, 1.0f), c.expected, c.name);
    }
}

// Preset z points back against the hit and preset x lies square to it. For a horizontal direction
// d, the cases fit x * (-d.z, 0, d.x) + z * (-d.x, 0, -d.z), with y passed through. With d = (0.6,
// 0, 0.8), a preset x of 1 gives (-0.8, 0, 0.6).
TEST_F(ForcePresetsTest, APresetForceTurnsAgainstTheHit) {
    struct Case {
        glm::vec3 direction, force, expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
        {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {0, 0, 1}, {0, 0, -1}},
        {{0, 0, -1}, {0, 0, 1}, {0, 0, 1}},
        {{0.6f, 0, 0.8f}, {0, 0, 1}, {-0.6f, 0, -0.8f}},
        {{0.6f, 0, 0.8f}, {1, 0, 0}, {-0.8f, 0, 0.6f}},
        {{0.6f, 5, 0.8f}, {0, 2, 0}, {0, 2, 0}},  // the vertical is left alone
    };
    for (const Case& c : cases) {
        ForceInfo info = Info(ForceType::Force, c.force);
        ExpectVec(info.WorldVector(SideType::None, c.direction, 1.0f, 1.0f), c.expected,
                  "direction " + std::to_string(c.direction.x) + "," + std::to_string(c.direction.z));
    }
}

// The divisor is 2 here. The preset part goes from 4 to 2 along z, and the forward force (1,0,0)
// is added after the division, giving (1,0,2). Had it been divided as well, x would be 0.5.
TEST_F(ForcePresetsTest, TheMassMultiplierDividesThePresetForceButNotTheForwardForce) {
    Engine::Rigidbody* body = FreeBody();
    const glm::vec3 noTurn(0.0f, 0.0f, -1.0f);
    auto force =
        Info(ForceType::Force, {0, 0, 4}).GetForceHandler(body, SideType::None, 0.0f, noTurn, 1.0f, 2.0f, {1, 0, 0});
    ASSERT_TRUE(force.has_value());
    ASSERT_TRUE(std::holds_alternative<Units::SimpleForceHandler>(*force));
    ExpectVec(Units::AsHandler(*force).Force(), {1, 0, 2}, "force");
    auto torque =
        Info(ForceType::Torque, {0, 4, 0}).GetForceHandler(body, SideType::None, 0.0f, noTurn, 1.0f, 2.0f, {1, 0, 0});
    ASSERT_TRUE(torque.has_value());
    ASSERT_TRUE(std::holds_alternative<Units::TorqueForceHandler>(*torque));
    ExpectVec(Units::AsHandler(*torque).Force(), {0, 2, 0}, "a torque takes no forward force");
    // The cap belongs to the body and not to the handler, so making a torque handler already
    // changes the body before any update.
    EXPECT_EQ(body->maxAngularVelocity, 1000.0f) << "a torque raises the spin cap";
    // The type None yields an empty optional, so callers must test the result before they use it
    // as a handler.
    EXPECT_FALSE(Info(ForceType::None, {1, 1, 1}).GetForceHandler(body, SideType::None, 0, noTurn, 1, 1, {}));
}

// The time first counts the delay and then starts again for the duration. With delay 0.25 and
// duration 0.75, step 1 ends the wait and steps 2, 3 and 4 apply the force. A duration of 0 still
// gives one application.
TEST_F(ForcePresetsTest, AHandlerWaitsForItsDelayThenAppliesItsForceUntilItsDurationRunsOut) {
    struct Case {
        const char* name;
        float delay, duration;
        int appliedFromStep;  // 1-based
        int applications;
    };
    const Case cases[] = {
        {"delay 0.5", 0.5f, 0.0f, 3, 1},  // step 2 ends the wait; the force comes in step 3
        {"no delay, duration 0", 0.0f, 0.0f, 1, 1},
        {"no delay, duration 0.5", 0.0f, 0.5f, 1, 2},
        {"delay 0.25, duration 0.75", 0.25f, 0.75f, 2, 3},
    };
    constexpr float kStepLength = 0.25f;
    for (const Case& c : cases) {
        Engine::Rigidbody* body = FreeBody(c.name);
        // The constructor takes the duration before the delay, the reverse of the order in Case.
        // Both are floats, so a swap would compile without a word.
        Units::SimpleForceHandler handler({1, 0, 0}, c.duration, c.delay, body);
        PhysicsStep(kStepLength);
        int applications = 0, first = 0;
        // Eight steps make 2 s, longer than any delay and duration in the table, so the last
        // checks also show that a finished handler stays quiet.
        for (int step = 1; step <= 8; ++step) {
            float before = body->velocity().x;
            handler.Update(kStepLength);
            PhysicsStep(kStepLength);
            // One application adds about 1 to the velocity, whatever the step length, so half of
            // that tells a push from no push.
            if (body->velocity().x > before + 0.5f) {
                ++applications;
                if (first == 0) first = step;
            }
            // Two steps of 0.25 use up the wait of 0.5 exactly. Nothing has been applied yet, and
            // the duration is counted from here.
            if (step == 2 && c.delay == 0.5f) {
                EXPECT_TRUE(handler.WasDelayApplied()) << c.name;
                EXPECT_EQ(handler.CurrentTime(), 0.0f) << c.name << ": the time starts over";
            }
        }
        EXPECT_EQ(first, c.appliedFromStep) << c.name;
        EXPECT_EQ(applications, c.applications) << c.name;
        EXPECT_TRUE(handler.IsCompleted()) << c.name;
        // The next case puts its sphere in the same place, where a body left over would collide
        // with it.
        Engine::DestroyImmediate(body->gameObject());
    }
}

// Time must go on without a body: five steps make 1.25 s, past the duration of 1 s, and the
// handler still completes. One that never completed would hold up a sequence waiting for it.
TEST_F(ForcePresetsTest, AHandlerWhoseBodyIsGoneAppliesNothing) {
    Engine::Rigidbody* body = FreeBody();
    Units::SimpleForceHandler handler({1, 0, 0}, 1.0f, 0.0f, body);
    Engine::DestroyImmediate(body->gameObject());
    for (int i = 0; i < 5; ++i) handler.Update(0.25f);
    EXPECT_TRUE(handler.IsCompleted());
}

// The handlers of one step run side by side, and the next step starts when they are all done. In
// updates of 0.25 s, the first applies x and opens step 2, the second and third only wait, the
// fourth applies y and the fifth z. Each force works along its own axis, so the velocity shows
// which ones have run.
TEST_F(ForcePresetsTest, ASequenceRunsItsStepsOneAfterAnother) {
    Engine::Rigidbody* body = FreeBody();
    const glm::vec3 noTurn(0.0f, 0.0f, -1.0f);
    Units::ForceInfoList first;
    first.forceInfos = {Info(ForceType::Force, {1, 0, 0})};
    Units::ForceInfoList second;
    second.delayToApply = 0.5f;
    // Each force's own delay is added to the step's 0.5: the z force waits 0.75 and the y force
    // 0.5. The None entry between them is dropped, so the y force has handler index 1 and not 2.
    second.forceInfos = {Info(ForceType::Force, {0, 0, 1}, 0.25f), Info(ForceType::None, {9, 9, 9}),
                         Info(ForceType::Force, {0, 1, 0})};
    Units::ApplyForceSequenceHandler sequence({first, second}, body, SideType::None, 1.0f, 1.0f, noTurn, {});
    EXPECT_EQ(sequence.CurrentForceIndex(), 0) << "the first step starts at once";
    ASSERT_EQ(sequence.CurrentForceHandlers().size(), 1u);

    sequence.FixedUpdate(0.25f);
    PhysicsStep(0.25f);
    ExpectVec(body->velocity(), {1, 0, 0}, "the first step's force, once");
    EXPECT_EQ(sequence.CurrentForceIndex(), 1) << "the next step starts in the same physics step";
    ASSERT_EQ(sequence.CurrentForceHandlers().size(), 2u) << "a None force makes no handler";
    EXPECT_EQ(Units::AsHandler(sequence.CurrentForceHandlers()[0]).Delay(), 0.75f) << "the step's delay is added";
    EXPECT_EQ(Units::AsHandler(sequence.CurrentForceHandlers()[1]).Delay(), 0.5f);

    // Step 2 waits 0.5 s (its y force) and 0.75 s (its z force).
    for (int i = 0; i < 2; ++i) {
        sequence.FixedUpdate(0.25f);
        PhysicsStep(0.25f);
    }
    ExpectVec(body->velocity(), {1, 0, 0}, "still waiting");
    sequence.FixedUpdate(0.25f);
    PhysicsStep(0.25f);
    ExpectVec(body->velocity(), {1, 1, 0}, "the y force");
    EXPECT_FALSE(sequence.IsCompleted());
    sequence.FixedUpdate(0.25f);
    PhysicsStep(0.25f);
    ExpectVec(body->velocity(), {1, 1, 1}, "the z force");
    EXPECT_TRUE(sequence.IsCompleted());
    sequence.FixedUpdate(0.25f);
    PhysicsStep(0.25f);
    ExpectVec(body->velocity(), {1, 1, 1}, "nothing after the last step");
}

TEST_F(ForcePresetsTest, PresetKeysFindTheFirstEntryOrNothing) {
    EXPECT_EQ(Units::ForcePresetKey{"push"}.GetForcePresetInfo().bonesAppliedForceInfos.size(), 3u)
        << "the first of two entries with one key";
    const Units::ForcePresetInfo& missing = Units::ForcePresetKey{"nothing"}.GetForcePresetInfo();
    // The address is compared, not the content: a missing force key gives one shared empty preset,
    // so callers get a usable reference without a null check. A missing death key gives a null
    // pointer instead, which callers must test.
    EXPECT_EQ(&missing, &Units::ForcePresetInfo::Empty());
    EXPECT_TRUE(missing.key.empty());
    EXPECT_TRUE(missing.bonesAppliedForceInfos.empty());
    const Units::DeathPresetInfo* arm = Units::DeathPresetKey("arm").GetDeathPresetInfo();
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->brokenBoneType, Units::SkeletonBoneType::LeftArm);
    EXPECT_EQ(arm->deathLink.key, "spin");
    EXPECT_EQ(Units::DeathPresetKey("nothing").GetDeathPresetInfo(), nullptr);
}

// Each call drops the sequences of the call before, even when the new preset brings none. The
// calls share one character, so their order matters: each check relies on what the previous call
// left behind.
TEST_F(ForcePresetsTest, ProcessForceEnablesTheRagdollAndReplacesTheRunningSequences) {
    Units::ObjectRagdoll* ragdoll = Body();
    ASSERT_NE(ragdoll, nullptr);
    Steps(1);
    auto* behaviour = ragdoll->GetComponent<Units::ForcableCharacterBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    Units::ForcableVirtualCharacter& character = *behaviour->VirtualCharacter();
    EXPECT_FALSE(ragdoll->IsRagdollEnabled());

    character.ProcessForce(*ragdoll, Units::ForcePresetKey{"push"}.GetForcePresetInfo(), 1.0f, {0, 0, -1}, {},
                           SideType::None);
    EXPECT_TRUE(ragdoll->IsRagdollEnabled());
    // The preset lists three bones, but the fixture's body has only two of them. The missing one
    // must not leave a sequence without a body.
    ASSERT_EQ(character.Sequences().size(), 2u) << "the bone the ragdoll lacks is skipped";
    EXPECT_EQ(character.Sequences()[0].Body(), ragdoll->GetBone(Units::RagdollBoneType::Pelvis));
    EXPECT_EQ(character.Sequences()[1].Body(), ragdoll->GetBone(Units::RagdollBoneType::Head));

    character.ProcessForce(*ragdoll, Units::ForcePresetKey{"spin"}.GetForcePresetInfo(), 1.0f, {0, 0, -1}, {},
                           SideType::None);
    ASSERT_EQ(character.Sequences().size(), 1u) << "the first call's sequences are gone";
    EXPECT_EQ(character.Sequences()[0].Body(), ragdoll->GetBone(Units::RagdollBoneType::SpineMid));

    character.ProcessForce(*ragdoll, Units::ForcePresetKey{"nothing"}.GetForcePresetInfo(), 1.0f, {0, 0, -1}, {},
                           SideType::None);
    EXPECT_TRUE(character.Sequences().empty()) << "a missing preset only enables the ragdoll";

    // Sequences are started again because the missing preset has just cleared the list, and
    // StopForce would otherwise have nothing to remove.
    character.ProcessForce(*ragdoll, Units::ForcePresetKey{"spin"}.GetForcePresetInfo(), 1.0f, {0, 0, -1}, {},
                           SideType::None);
    behaviour->StopForce();
    EXPECT_TRUE(character.Sequences().empty());
}

TEST_F(ForcePresetsTest, TheBehaviourPushesInItsFixedStepWhileTheUpdateLoopIsLocked) {
    Units::ObjectRagdoll* ragdoll = Body();
    ASSERT_NE(ragdoll, nullptr);
    Core::UpdateManager* loop = Core::UpdateManager::Instance();
    ASSERT_NE(loop, nullptr);
    // The first step runs the start-up before the loop is locked, so the lock holds back only what
    // follows.
    Steps(1);
    // Without gravity the limbs do not drag on the pelvis, and its z velocity comes from the push.
    Engine::Physics::SetGravity(glm::vec3(0.0f));
    loop->LockUpdate(this);
    ASSERT_FALSE(loop->CanUpdate());
    auto* behaviour = ragdoll->GetComponent<Units::ForcableCharacterBehaviour>();
    // Called under the lock on purpose: the push must still arrive, which shows that the forces do
    // not depend on the locked loop.
    behaviour->ProcessForce(*ragdoll, Units::ForcePresetKey{"push"}.GetForcePresetInfo(), 1.0f, {0, 0, -1}, {},
                            SideType::None);
    Engine::Rigidbody* pelvis = ragdoll->GetBone(Units::RagdollBoneType::Pelvis);
    Steps(1);
    EXPECT_GT(pelvis->velocity().z, 0.5f) << "the pelvis got its push";
    Steps(10);
    EXPECT_TRUE(behaviour->VirtualCharacter()->Sequences().empty()) << "every sequence ran to its end";
    // The same key that took the lock has to release it.
    loop->UnlockUpdate(this);
}

}  // namespace
