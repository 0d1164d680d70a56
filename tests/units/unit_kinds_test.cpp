// The unit kinds stepped through physics frames: the character's push by
// the square of its input, the enemy's push along its facing, turning
// toward the look direction (the negated-quaternion case included), fast
// rotation, direction bins, the jump, the updates while locked, overrides
// and their revert, the respawn chain, skins and the saved records.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/update/update_manager.hpp"
#include "level/unit_overrides_controller.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/util/quaternion.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/level_object.hpp"
#include "units/main_character.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/object_ragdoll.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Character::Components::UnitOverridingData;
using Character::Components::Health::HealthOverridingData;

// Steps characters, enemies and level objects through frames of this fixed length and compares
// velocities, rotations and state with values worked out by hand. Some tests run the whole frame
// loop through FrameDriver or StepFrames, where physics turns pushes into velocity; others call
// CustomFixedUpdate directly to advance just one unit. The later tests follow a unit's life:
// overrides are applied at a spawn and undone when the body is hidden, Respawn restores what death
// changed, and saved records set health and presence. The expected numbers rest on the default
// speed of 300 and on the health of 80 given in MakeEnemy.
constexpr float kStep = 0.02f;  // the fixed step

// Both builders finish every reference before Spawn, so that the unit starts complete; the objects
// live on after the local builder is gone.
class UnitKindsTest : public PlatformTest {
public:
    // The child given as rotationTransform is the upper body, which turns apart from the unit
    // itself.
    Units::MainCharacter* MakeCharacter(const std::string& name = "Player") {
        UnitBuilder<Units::MainCharacter> builder(name);
        builder.unit->rotationTransform = builder.AddChild("Upper");
        builder.unit->bodyRotationSpeed = 5;
        Units::MainCharacter* c = builder.Spawn();
        return c;
    }
    // An enemy with all that the later tests touch: a model with a renderer for the skins, a
    // ragdoll of one bone for the respawn chain and a health component for overrides and saved
    // records.
    Units::Enemy* MakeEnemy(const std::string& name = "Zombie") {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->rotationTransform = builder.AddChild("Upper");
        Units::UnitModel* model = builder.AddModel();
        model->ragdoll = model->gameObject()->AddComponent<Units::ObjectRagdoll>();
        // One bone, whose pose shows the ragdoll's reset.
        Engine::GameObject* pelvis = Engine::GameObject::Create("Pelvis");
        pelvis->transform()->SetParent(model->transform(), false);
        pelvis->transform()->SetLocalPosition(glm::vec3(0, 1, 0));
        pelvis->AddComponent<Engine::BoxCollider>()->size = glm::vec3(0.3f);
        pelvis->AddComponent<Engine::Rigidbody>();
        auto* bone = pelvis->AddComponent<Units::ObjectBone>();
        // Records the pose that a ragdoll reset returns to, so it has to follow the local position
        // above; Respawn is later expected to bring the bone back to (0, 1, 0).
        bone->SaveStartBonePositions();
        model->ragdoll->SetBones({bone});
        auto* renderer = model->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
        model->meshRenderer = renderer;
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 80;
        return builder.Spawn();
    }
};

TEST_F(UnitKindsTest, ACharactersPushGrowsWithTheSquareOfItsInput) {
    Units::MainCharacter* full = MakeCharacter("Full");
    Units::MainCharacter* half = MakeCharacter("Half");
    // Ten units apart, so the two never touch and each speed comes from its own push.
    half->transform()->SetPosition(glm::vec3(0, 0, 10));
    // Without drag the velocity is the plain sum of the pushes, which the exact numbers below rely
    // on.
    full->MainRigidbody()->drag = 0;
    half->MainRigidbody()->drag = 0;
    float fullSpeed = 0, halfSpeed = 0;
    for (int i = 0; i < 3; ++i) {
        full->TrySetTargetMoveDirection(glm::vec3(1, 0, 0));
        half->TrySetTargetMoveDirection(glm::vec3(0.5f, 0, 0));
        Engine::FrameDriver::Step(kStep);
    }
    fullSpeed = glm::length(full->MainRigidbody()->velocity());
    halfSpeed = glm::length(half->MainRigidbody()->velocity());
    ASSERT_GT(fullSpeed, 0);
    // Half the input gives 0.5 x 0.5, a quarter of the speed.
    EXPECT_NEAR(halfSpeed / fullSpeed, 0.25f, 1e-3f);
    // Each step adds request x |request| x speed x step as an acceleration.
    EXPECT_NEAR(fullSpeed, 3 * 300 * kStep * kStep, 1e-3f);
}

TEST_F(UnitKindsTest, AdditiveSpeedCountsOncePerSenderForCharactersOnly) {
    Units::MainCharacter* c = MakeCharacter();
    // Only the addresses of these variables matter: they stand for the senders, and their values
    // are never read.
    int skill = 0, clothes = 0;
    c->AddSpeedWith(100, &skill);
    c->AddSpeedWith(100, &skill);
    c->AddSpeedWith(50, &clothes);
    // 300 + 100 + 50: the second call by the same sender does not add another 100.
    EXPECT_FLOAT_EQ(c->Speed(), 450);
    c->RemoveSpeedWith(&clothes);
    // Removing a sender twice, or removing null, changes nothing, so 400 is left.
    c->RemoveSpeedWith(&clothes);
    c->RemoveSpeedWith(nullptr);
    EXPECT_FLOAT_EQ(c->Speed(), 400);

    Units::Enemy* e = MakeEnemy();
    e->AddSpeedWith(1000, &skill);
    e->MainRigidbody()->drag = 0;
    e->SetTargetMoveDirection(glm::vec3(1, 0, 0));
    Engine::FrameDriver::Step(kStep);
    // One step at the plain speed gives 0.12; with the extra 1000 it would be 0.52.
    EXPECT_NEAR(glm::length(e->MainRigidbody()->velocity()), 300 * kStep * kStep, 1e-4f)
        << "enemies push without the additive speed";
}

// The request only tells an enemy where to turn, and the push follows its present facing. Right
// after a sideways request it therefore moves along its old forward.
TEST_F(UnitKindsTest, AnEnemyPushesAlongItsOwnFacingAndTurnsTowardTheRequest) {
    Units::Enemy* e = MakeEnemy();
    e->MainRigidbody()->drag = 0;
    e->SetTargetMoveDirection(glm::vec3(1, 0, 0));  // to the right; the enemy faces +Z
    Engine::FrameDriver::Step(kStep);
    glm::vec3 v = e->MainRigidbody()->velocity();
    EXPECT_GT(v.z, 0) << "along its own forward";
    EXPECT_NEAR(v.x, 0, 1e-4f);
    // The request is renewed before each of the 60 frames, 1.2 seconds in all, enough for the
    // facing to come round.
    for (int i = 0; i < 60; ++i) {
        e->SetTargetMoveDirection(glm::vec3(1, 0, 0));
        Engine::FrameDriver::Step(kStep);
    }
    EXPECT_GT(glm::dot(e->transform()->forward(), glm::vec3(1, 0, 0)), 0.99f) << "it turned toward the request";

    // Standing, stunned or with nobody in target it does not move.
    e->MainRigidbody()->SetVelocity(glm::vec3(0));
    // The velocity was cleared just above, so any push made without a request would show as a
    // value other than zero.
    e->SetTargetMoveDirection(glm::vec3(0));
    Engine::FrameDriver::Step(kStep);
    EXPECT_EQ(e->MainRigidbody()->velocity(), glm::vec3(0));
}

TEST_F(UnitKindsTest, TurningClearsTheChangedFlagAlsoOnTheNegatedQuaternion) {
    // The shorter way from a rotation written as the negation of the
    // target ends on that negation: the same rotation, so the look
    // direction is reached (a unit without a rigidbody turns its transform,
    // which keeps the quaternion as written).
    for (bool negated : {false, true}) {
        SCOPED_TRACE(negated ? "negated" : "plain");
        UnitBuilder<Units::Enemy> builder(negated ? "Negated" : "Plain", false);
        Units::Enemy* e = builder.Spawn();
        // The quaternion is written w first, so (-1, 0, 0, 0) is the identity with its sign
        // turned: the unit already faces +Z. The other case starts facing +X and really has to
        // turn.
        e->transform()->SetRotation(negated ? glm::quat(-1, 0, 0, 0)
                                            : Engine::Quaternion::LookRotation(glm::vec3(1, 0, 0)));
        e->SetLookDirection(glm::vec3(0, 0, 1));
        // The flag rises with the request even when the unit already faces that way; it is the
        // update that clears it.
        EXPECT_TRUE(e->IsLookDirectionChanged());
        // The limit of 300 steps lets a flag that never clears fail the next check instead of
        // hanging the test.
        for (int i = 0; i < 300 && e->IsLookDirectionChanged(); ++i) e->CustomFixedUpdate(kStep);
        EXPECT_FALSE(e->IsLookDirectionChanged()) << "the look direction counts as reached";
        EXPECT_GT(glm::dot(e->transform()->forward(), glm::vec3(0, 0, 1)), 0.999f);
    }
}

TEST_F(UnitKindsTest, ZeroLookDirectionStopsTurningAndBlockersHoldIt) {
    Units::Enemy* e = MakeEnemy();
    e->SetLookDirection(glm::vec3(1, 0, 0));
    // A zero vector means no wish to look anywhere, so it also withdraws the request made just
    // before.
    e->SetLookDirection(glm::vec3(0));
    EXPECT_FALSE(e->IsLookDirectionChanged());
    int blocker = 0;
    // The address names who holds the lock. The look direction set afterwards must not turn the
    // body while it is held.
    e->LockRotation(true, &blocker);
    e->SetLookDirection(glm::vec3(1, 0, 0));
    glm::quat before = e->MainRigidbody()->rotation();
    e->CustomFixedUpdate(kStep);
    EXPECT_EQ(e->MainRigidbody()->rotation(), before);
}

TEST_F(UnitKindsTest, FastRotationIsSeenOnlyWhileTheLaggingFacingFallsBehind) {
    Units::Enemy* e = MakeEnemy();
    EXPECT_FALSE(e->IsFastRotation()) << "a unit that has not turned";
    // The unit keeps a copy of its facing that follows at rotationSpeed, and a turn is fast while
    // the copy is far behind. A speed of 1 makes it lag clearly.
    e->rotationSpeed = 1;  // a slow copy
    // Set on the body directly, from +Z to -X in one go, so the copy has no chance to follow
    // along.
    e->MainRigidbody()->SetRotation(Engine::Quaternion::LookRotation(glm::vec3(-1, 0, 0)));
    e->CustomFixedUpdate(kStep);
    EXPECT_TRUE(e->IsFastRotation()) << "a sudden quarter turn";
    // Eight seconds of steps without further turning, in which the copy closes the gap.
    for (int i = 0; i < 400; ++i) e->CustomFixedUpdate(kStep);
    EXPECT_FALSE(e->IsFastRotation()) << "the copy caught up";
    // The dot product of two directions is at most 1, so a limit of 1.01 is met even when both are
    // equal.
    EXPECT_TRUE(e->CheckIfRotationDotProductLess(1.01f));
}

TEST_F(UnitKindsTest, MovingAroundTheTargetSetsTheDirectionBins) {
    Units::MainCharacter* c = MakeCharacter();
    c->isNeedRotateOnNearUnitOnMovement = true;
    Units::Enemy* target = MakeEnemy();
    // Placed straight ahead along +Z before it becomes the nearest unit, so the four requests
    // below are along, against and across the line to it.
    target->transform()->SetPosition(glm::vec3(0, 0, 5));
    c->SetNearestUnit(target, false);
    // The table makes sense only while the character turns to its target, so the test ends here if
    // it does not.
    ASSERT_TRUE(c->IsNeedRotateOnNearUnit);
    struct Case {
        glm::vec3 request;
        Units::Direction direction;
    };
    // With the target along +Z, a request along +X falls into SidewaysLeft and one along -X into
    // SidewaysRight; these pairs are what a change to the bins has to keep.
    const Case cases[] = {{{0, 0, 1}, Units::Direction::Forward},
                          {{0, 0, -1}, Units::Direction::Backwards},
                          {{1, 0, 0}, Units::Direction::SidewaysLeft},
                          {{-1, 0, 0}, Units::Direction::SidewaysRight}};
    for (const Case& row : cases) {
        c->TrySetTargetMoveDirection(row.request);
        c->CustomFixedUpdate(kStep);
        EXPECT_EQ(c->CurrentDirection(), row.direction) << row.request.x << "," << row.request.z;
    }
}

TEST_F(UnitKindsTest, TheJumpIgnoresTheColliderUntilItEnds) {
    Units::MainCharacter* c = MakeCharacter();
    auto* wall = Engine::GameObject::Create("Wall")->AddComponent<Engine::BoxCollider>();
    // Records the start as true and the end as false, so order and number can be checked together.
    std::vector<bool> jumps;
    Engine::Subscription s = c->OnJumped.Subscribe([&](bool started) { jumps.push_back(started); });
    int ended = 0;
    // A jump of 0.5 seconds at speed 2 over the wall; the callback runs when it ends.
    ASSERT_TRUE(c->TryJump(0.5f, 2, wall, [&] { ++ended; }));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(c->MainCollider(), wall));
    EXPECT_TRUE(c->IsJumped());
    // During the jump the move direction is the character's forward times the jump speed, set by
    // the jump and not by input.
    EXPECT_EQ(c->TargetMoveDirection(), c->transform()->forward() * 2.0f);
    // The refused attempt leaves no trace: the list at the end holds one start and one end.
    EXPECT_FALSE(c->TryJump(0.5f, 2, wall)) << "a jump is running";
    StepSeconds(0.6);
    EXPECT_FALSE(c->IsJumped());
    // The pair of colliders must collide again afterwards, or the character could walk through the
    // wall for good.
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(c->MainCollider(), wall));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(jumps, (std::vector<bool>{true, false}));
}

TEST_F(UnitKindsTest, PhysicsStepAndLateUpdatesAreSkippedWhileTheLoopIsLocked) {
    Units::MainCharacter* c = MakeCharacter();
    int moves = 0;
    Engine::Subscription s = c->OnMove.Subscribe([&](const glm::vec3&) { ++moves; });
    StepFrames(2, kStep);
    EXPECT_EQ(moves, 2);
    // The lock belongs to the one who passes itself in, so UnlockUpdate below has to be given the
    // same pointer.
    Core::UpdateManager::Instance()->LockUpdate(this);
    // Requested during the lock: a velocity of zero after three frames shows that the request was
    // not turned into a push.
    c->TrySetTargetMoveDirection(glm::vec3(1, 0, 0));
    StepFrames(3, kStep);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(c->MainRigidbody()->velocity(), glm::vec3(0)) << "no push while paused";
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    StepFrames(1, kStep);
    // One frame, one move: the three frames spent locked are not made up for.
    EXPECT_EQ(moves, 3);
}

TEST_F(UnitKindsTest, OverridesApplyAndRevertEveryField) {
    Units::Enemy* e = MakeEnemy();
    auto* health = e->GetUnitComponent<Units::HealthUnitComponent>();
    // Gives the revert a known mass to return to.
    e->MainRigidbody()->mass = 60;
    // In order: speed, rotation speed, body rotation speed, whether a hit interrupts the attack,
    // and mass. Each differs from the unit's own value, so a field left out would show, both when
    // applying and when reverting.
    auto unitData = std::make_shared<UnitOverridingData>(500, 4, 3, Core::BoolEnum::False, 90);
    auto healthData = std::make_shared<HealthOverridingData>(200, 1);
    e->ApplyOverrides({unitData, healthData});
    EXPECT_FLOAT_EQ(e->speed, 500);
    EXPECT_FLOAT_EQ(e->rotationSpeed, 4);
    EXPECT_FLOAT_EQ(e->bodyRotationSpeed, 3);
    EXPECT_FLOAT_EQ(e->MainRigidbody()->mass, 90);
    EXPECT_FALSE(e->ShouldInterruptAttackOnHit());
    EXPECT_FLOAT_EQ(health->MaxHealth(), 200);
    // Hiding the body is what triggers the revert; no separate call is needed.
    e->OnBodyHidden();
    EXPECT_FLOAT_EQ(e->speed, 300);
    EXPECT_FLOAT_EQ(e->rotationSpeed, 10);
    EXPECT_FLOAT_EQ(e->bodyRotationSpeed, 0);
    EXPECT_FLOAT_EQ(e->MainRigidbody()->mass, 60);
    EXPECT_TRUE(e->ShouldInterruptAttackOnHit());
    EXPECT_FLOAT_EQ(health->DefaultHealthCount(), 80);

    // All -1 and None changes nothing.
    UnitOverridingData keep;
    e->TryApplyOverridingData(&keep);
    EXPECT_FLOAT_EQ(e->speed, 300);
    EXPECT_TRUE(e->ShouldInterruptAttackOnHit());
    // Asked for its current data, the unit answers with real values: a -1 in there would mean
    // leave as it is, and a revert from it would restore nothing.
    auto current = std::dynamic_pointer_cast<UnitOverridingData>(e->GetCurrentOverridingData(Units::UnitType::None));
    EXPECT_GE(current->speed, 0);
    EXPECT_GE(current->mass, 0);
    EXPECT_EQ(current->shouldInterruptAttackOnHit, Core::BoolEnum::True);
}

TEST_F(UnitKindsTest, APooledUnitKeepsItsOverridesControllerAndRevertsToTheValuesOfEachSpawn) {
    Units::Enemy* e = MakeEnemy();
    auto* health = e->GetUnitComponent<Units::HealthUnitComponent>();
    // Only speed and health are set, the rest is left as it is.
    e->ApplyOverrides({std::make_shared<UnitOverridingData>(500, -1, -1, Core::BoolEnum::None, -1),
                       std::make_shared<HealthOverridingData>(200, 1)});
    Level::UnitOverridesController* controller = e->OverridesController();
    ASSERT_NE(controller, nullptr);
    e->OnBodyHidden();
    EXPECT_FLOAT_EQ(e->speed, 300);
    EXPECT_FLOAT_EQ(health->DefaultHealthCount(), 80);

    // The unit's own values change while it waits in the pool: the next
    // spawn's revert restores those, not the ones recorded at the first.
    e->speed = 350;
    health->defaultHealthCount = 90;
    e->ApplyOverrides({std::make_shared<UnitOverridingData>(700, -1, -1, Core::BoolEnum::None, -1)});
    EXPECT_EQ(e->OverridesController(), controller) << "the pooled unit keeps its controller";
    EXPECT_FLOAT_EQ(e->speed, 700);
    EXPECT_FLOAT_EQ(health->DefaultHealthCount(), 90) << "the second list has no health data";
    e->OnBodyHidden();
    EXPECT_FLOAT_EQ(e->speed, 350);
    EXPECT_FLOAT_EQ(health->DefaultHealthCount(), 90);

    // A spawn without a list of its own still records and reverts.
    e->ApplyOverrides({});
    e->speed = 10;
    e->OnBodyHidden();
    EXPECT_FLOAT_EQ(e->speed, 350);
}

// A runtime component configuration that accepts overriding data of the
// class Data and records what it is handed.
template <class Data>
struct RecordingRuntimeConfig : Units::IUnitRuntimeComponentConfig, Units::IOverridableComponent {
    // No runtime component comes of it; the configuration is here only to be offered data.
    std::unique_ptr<Units::IUnitRuntimeComponent> CreateComponent() override { return nullptr; }
    // The class by which data is matched to its receiver, compared exactly and not by inheritance.
    std::type_index OverridingDataType() const override { return typeid(Data); }
    // Keeps the bare pointer, so tests can check that the very same object arrived; they have to
    // keep the data alive themselves.
    void TryApplyOverridingData(const Units::IOverridingData* data) override { applied.push_back(data); }
    std::shared_ptr<Units::IOverridingData> GetCurrentOverridingData(Units::UnitType) override { return nullptr; }
    std::vector<const Units::IOverridingData*> applied;
};

TEST_F(UnitKindsTest, TheOverridesControllerMatchesExactClassesAndPassesTheRestOn) {
    // A subclass of the unit's overriding data is not its exact class.
    class SpecialUnitData : public UnitOverridingData {};
    using Config = RecordingRuntimeConfig<SpecialUnitData>;
    Units::Enemy* e = MakeEnemy();
    // Expects the subclass, so it is the one receiver that matches once the unit has declined.
    auto config = std::make_shared<Config>();
    e->unitRuntimeComponentsConfigs = Units::BaseObject::RuntimeComponentConfigs{config};
    auto special = std::make_shared<SpecialUnitData>();
    // A speed that would be noticed at once if the unit took the data for its own kind.
    special->speed = 999;
    // Built by hand instead of through the unit's ApplyOverrides, to test the controller's
    // matching alone.
    Level::UnitOverridesController controller(e, {special});
    controller.ApplyOverrides();
    EXPECT_FLOAT_EQ(e->speed, 300) << "the unit accepts its exact class only";
    ASSERT_EQ(config->applied.size(), 1u) << "not accepted: handed to the runtime configurations";
    EXPECT_EQ(config->applied[0], special.get());
    e->TryApplyOverridingData(special.get());
    EXPECT_FLOAT_EQ(e->speed, 300) << "applied by hand, the subclass is ignored as well";
}

TEST_F(UnitKindsTest, AComponentDestroyedBetweenSpawnsDropsOutOfTheOverrides) {
    using Config = RecordingRuntimeConfig<HealthOverridingData>;
    // Both the health component and the configuration accept health data, which shows who is asked
    // first and who takes over once the component is gone.
    Units::Enemy* e = MakeEnemy();
    auto config = std::make_shared<Config>();
    e->unitRuntimeComponentsConfigs = Units::BaseObject::RuntimeComponentConfigs{config};
    auto* health = e->GetUnitComponent<Units::HealthUnitComponent>();
    ASSERT_EQ(e->OverridableComponents().size(), 1u);
    EXPECT_EQ(e->OverridableComponents()[0].Get(), health);
    // The list owns the data for the whole test, so the same objects serve both spawns and the
    // pointer comparison below stays valid.
    const std::vector<std::shared_ptr<Units::IOverridingData>> overrides{
        std::make_shared<UnitOverridingData>(500, -1, -1, Core::BoolEnum::None, -1),
        std::make_shared<HealthOverridingData>(200, 1)};

    e->ApplyOverrides(overrides);
    EXPECT_FLOAT_EQ(health->DefaultHealthCount(), 200);
    // Data accepted by a component is not passed on; configurations get only what is left over.
    EXPECT_TRUE(config->applied.empty()) << "the health accepted its data";
    // Destroyed before the revert: the revert skips it.
    Engine::DestroyImmediate(health);
    e->OnBodyHidden();
    EXPECT_FLOAT_EQ(e->speed, 300);
    // The entry stays in the list and reads as null, so whoever walks the list has to check each
    // entry.
    EXPECT_EQ(e->OverridableComponents()[0].Get(), nullptr);

    // The next spawn records no health, so its data goes on to the runtime
    // configurations; the unit's own data is still applied and reverted.
    e->ApplyOverrides(overrides);
    EXPECT_FLOAT_EQ(e->speed, 500);
    // Exactly one: the health data now finds no component, while the unit's own data was accepted
    // as before.
    ASSERT_EQ(config->applied.size(), 1u);
    EXPECT_EQ(config->applied[0], overrides[1].get());
    e->OnBodyHidden();
    EXPECT_FLOAT_EQ(e->speed, 300);
}

TEST_F(UnitKindsTest, TheRespawnChainResetsBodyRagdollAndLook) {
    Units::Enemy* e = MakeEnemy();
    Units::ObjectRagdoll* ragdoll = e->GetUnitModel()->ragdoll.Get();
    Engine::FrameDriver::Step(kStep);
    // The force acts as a velocity change, so the bone's mass does not matter. After one step the
    // upward speed is 5 less a little gravity, hence the bound of 4.
    e->EnableRagdoll(glm::vec3(0, 5, 0));
    EXPECT_TRUE(ragdoll->IsRagdollEnabled());
    Engine::Rigidbody* pelvis = ragdoll->Bones()[0]->Body();
    Engine::FrameDriver::Step(kStep);
    EXPECT_GT(pelvis->velocity().y, 4.0f) << "the death force, as a velocity change";
    // From here on everything Respawn has to restore is put out of place: the bone's pose, the
    // upper body's rotation and the look direction.
    pelvis->transform()->SetLocalPosition(glm::vec3(1, 0.2f, 0));
    e->RotationTransform()->SetLocalRotation(Engine::Quaternion::AngleAxis(40, glm::vec3(0, 1, 0)));
    e->SetLookDirection(glm::vec3(1, 0, 0));
    // Death in the order used here: killed, stopped, collider off, then hidden, which switches off
    // the model's object.
    e->Kill("k", nullptr, Units::DamageableInfo());
    e->StopMovement();
    e->DisableCollider();
    e->UnitHidden();
    EXPECT_FALSE(e->GetUnitModel()->gameObject()->activeSelf());
    // Moved before Respawn, because the place where the unit stands at that moment becomes its
    // SpawnPosition.
    e->transform()->SetPosition(glm::vec3(3, 0, 3));
    e->Respawn();
    EXPECT_FALSE(ragdoll->IsRagdollEnabled());
    EXPECT_EQ(pelvis->transform()->localPosition(), glm::vec3(0, 1, 0)) << "the bones were reset";
    EXPECT_TRUE(pelvis->isKinematic);
    EXPECT_TRUE(e->IsAlive);
    EXPECT_TRUE(e->MainCollider()->enabled());
    EXPECT_TRUE(e->GetUnitModel()->gameObject()->activeSelf());
    EXPECT_EQ(e->SpawnPosition, glm::vec3(3, 0, 3));
    EXPECT_EQ(e->LookDirection(), glm::vec3(0));
    EXPECT_EQ(e->RotationTransform()->localRotation(), glm::quat(1, 0, 0, 0));

    Units::MainCharacter* c = MakeCharacter();
    // A character's own rotation is reset too, not only that of its upper body.
    c->transform()->SetLocalRotation(Engine::Quaternion::AngleAxis(90, glm::vec3(0, 1, 0)));
    c->Respawn();
    EXPECT_EQ(c->transform()->localRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(UnitKindsTest, SetBodyRotationTurnsTheDirectionByTheBodyAngle) {
    Units::MainCharacter* c = MakeCharacter();
    c->bodyRotationAngle = 90;
    // The last argument applies the turn at once, so the result can be read without stepping a
    // frame.
    c->SetBodyRotation(glm::vec3(0, 0, 1), true);
    // (0, 0, 1) turned by 90 degrees: x' = -sin = -1, z' = cos = 0.
    EXPECT_NEAR(glm::dot(c->RotationTransform()->forward(), glm::vec3(-1, 0, 0)), 1, 1e-5f);
    c->SetBodyRotation(glm::vec3(0), true);
    EXPECT_EQ(c->RotationTransform()->rotation(), glm::quat(1, 0, 0, 0)) << "a zero direction gives the identity";
    c->IsBodyRotationEnabled = false;
    // With body rotation disabled the call does nothing; otherwise the upper body would leave the
    // identity set just before.
    c->SetBodyRotation(glm::vec3(1, 0, 0), true);
    EXPECT_EQ(c->RotationTransform()->rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(UnitKindsTest, SkinsChangeTheMeshAndTheAnalyticsKey) {
    Units::Enemy* e = MakeEnemy();
    e->unitKey = "zombie";
    Engine::SkinnedMeshRenderer* renderer = e->GetUnitModel()->SkinnedMeshRenderer();
    ASSERT_NE(renderer, nullptr);
    // Index 1 is the second of two skins; its name is appended to the unit key for analytics.
    e->SetSkin(Units::EnemySkinIndex{1});
    ASSERT_NE(e->CurrentSkinInfo(), nullptr);
    EXPECT_EQ(e->KeyForAnalytic(), "zombie_fat");
    EXPECT_EQ(renderer->sharedMesh.Get(), e->CurrentSkinInfo()->mainMesh.Get());
    EXPECT_EQ(renderer->sharedMaterials.size(), 2u);
    // Remembers the mesh now worn, to show that a bad index clears the skin info but does not
    // touch the renderer.
    Engine::Mesh* worn = renderer->sharedMesh.Get();
    // Below the range, just past the end of the list of two, and far beyond it.
    for (int index : {-1, 2, 99}) {
        SCOPED_TRACE(index);
        e->SetSkin(Units::EnemySkinIndex{index});
        EXPECT_EQ(e->CurrentSkinInfo(), nullptr) << "an index outside the list: no skin";
        EXPECT_EQ(e->KeyForAnalytic(), "zombie");
        EXPECT_EQ(renderer->sharedMesh.Get(), worn) << "the model is left as it was";
    }
    EXPECT_EQ(Units::EnemySkinIndex{0}.Clone().index, 0);
    EXPECT_EQ(Units::EnemySkins::SkinsForEnemy().size(), 2u);
}

TEST_F(UnitKindsTest, SavedRecordsOfEnemiesAndLevelObjects) {
    Units::Enemy* e = MakeEnemy();
    e->SetSaveKey("zombie_1");
    auto defaults = e->GetDefaultData();
    EXPECT_EQ(defaults->key, "zombie_1");
    EXPECT_TRUE(defaults->isEnabled);
    EXPECT_TRUE(defaults->canShowLootedBubbleText);
    EXPECT_FLOAT_EQ(defaults->healthFactor, 1);
    EXPECT_EQ(e->SavedObjectType(), Level::SavedObjectType::Enemy);
    // Key, enabled, may show the looted text, and health as a share of the maximum: 0.5 of 80
    // gives the 40 expected below.
    Level::EnemyObjectSavedData wounded("zombie_1", true, true, 0.5f);
    e->SetupSavedData(&wounded, nullptr);
    EXPECT_FLOAT_EQ(e->GetUnitComponent<Units::HealthUnitComponent>()->CurrentHealth(), 40);
    Level::EnemyObjectSavedData unset("zombie_1", true, true, -1);
    // A negative factor stands for never set and is read as full health, so such a record does not
    // kill the unit.
    EXPECT_FLOAT_EQ(unset.HealthFactor(), 1);
    // A record that is not enabled means the enemy is gone: its object is switched off and it no
    // longer counts as alive, even though the health factor is 1.
    Level::EnemyObjectSavedData gone("zombie_1", false, true, 1);
    e->SetupSavedData(&gone, nullptr);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_FALSE(e->IsAlive);

    UnitBuilder<Units::LevelObject> builder("Crate", false);
    Units::LevelObject* crate = builder.Spawn();
    EXPECT_EQ(crate->SavedObjectType(), Level::SavedObjectType::LevelObject);
    // The crate has no health component, so the factor of 0.5 has nothing to act on; only the
    // enabled flag matters for it.
    Level::LevelObjectSavedData half("crate", true, 0.5f);
    crate->SetupSavedData(&half, nullptr);
    EXPECT_TRUE(crate->IsAlive) << "no health: nothing to set";
    Level::LevelObjectSavedData removed("crate", false, 1);
    crate->SetupSavedData(&removed, nullptr);
    EXPECT_FALSE(crate->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Testing
