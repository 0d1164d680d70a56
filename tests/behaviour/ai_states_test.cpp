// The states of the AI routine, stepped at 1/64 s: the fires an attack asks
// for, the charge with its speed, damage zone and stop tests, the walk to a
// drawn position, the paused delay, the waits for attacks, the settings
// change, the ground arrow, the scene event and the recharge.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "behaviour/ai/nearest_unit_activator.hpp"
#include "behaviour/ai_support.hpp"
#include "behaviour/model/i_ai_scene_event.hpp"
#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/pool/object_pool.hpp"

namespace Testing {
namespace {

using namespace Behaviour;
using Units::AnimationAttackType;

// Runs each state inside a real routine and watches from outside: the state under test comes first
// and a RecordingState named "Next" second, so an entry of "Next" in the log proves that the first
// one ended. Most tests build this pair with Routine, let the unit wait for a target, set the
// state's info and only then start it by a target or a raised event. One step is 1/64 s, so 0.25 s
// are 16 steps and 0.5 s are 32. Cases share the fixture's log and the scene, which is why they
// clear the log and destroy their units and walls.
class AiStatesTest : public AiFixture {
public:
    // The state under test followed by a state that only records its entry.
    template <class S>
    std::shared_ptr<S> Routine(Units::Enemy** zombie, const glm::vec3& position = glm::vec3(0.0f),
                               bool waitForTarget = false) {
        // The info keeps its defaults here. Without waitForTarget the state is entered during the
        // spawn, before the caller can change them, so a test that needs other values either waits
        // for a target or resets the routine afterwards.
        auto state = std::make_shared<S>();
        stopper = std::make_shared<RecordingState>("Next", &log);
        auto builder = Zombie("Zombie", position);
        // The casts built by Cast look at the Default layer alone, so the unit's own object, being
        // on another layer, does not stop them.
        builder.gameObject->SetLayer(Engine::LayerMask::NameToLayer("Ignore Raycast"));
        ai->shouldStartStatesOnUnitNear = waitForTarget;
        ai->defaultStates = {StatesList{1, {state, stopper}}};
        *zombie = builder.Spawn();
        return state;
    }
    // Looks at the last entry only. An older "Next.Enter" would satisfy it too, so the log has to
    // be cleared before the routine is sent round again.
    bool NextEntered() const { return !log.empty() && log.back() == "Next.Enter"; }
    // The box is centred on the position and 1 deep, so its near face lies half a unit closer: a
    // wall at z = 2 is met at z = 1.5.
    static Engine::BoxCollider* Wall(const glm::vec3& position) {
        auto* object = Engine::GameObject::Create("Wall");
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->size = glm::vec3(4.0f, 4.0f, 1.0f);
        // Without this a cast made before the next physics update could still miss the new box.
        Engine::Physics::SyncTransforms();
        return box;
    }
    static Core::SphereCastInfo Cast(float distance) {
        Core::SphereCastInfo cast;
        cast.raycastDistance = distance;
        cast.sphereCastRadius = 0.3f;
        cast.raycastLocalPosition = glm::vec3(0.0f, 0.9f, 0.0f);
        cast.raycastMask = Engine::LayerMask::GetMask({"Default"});
        return cast;
    }

    std::vector<std::string> log;
    // Ending it by hand wraps the routine round to the state under test, which is how a test
    // enters that state a second time.
    std::shared_ptr<RecordingState> stopper;
};

TEST_F(AiStatesTest, AnAttackAsksForItsFiresWithTheFireDelayBetweenThem) {
    struct Case {
        int attackCount;
        int fires;
    };
    // A count of 0 still asks for one fire, the same as a count of 1.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.attackCount);
        log.clear();
        Units::Enemy* zombie = nullptr;
        // Routine cannot be used here: the attack is entered during the spawn and must already
        // know its count by then.
        auto state = std::make_shared<AttackState>();
        state->info.attackCount = c.attackCount;
        stopper = std::make_shared<RecordingState>("Next", &log);
        auto builder = Zombie("Zombie");
        ai->defaultStates = {StatesList{1, {state, stopper}}};
        zombie = builder.Spawn();
        ASSERT_EQ(zombie->CurrentWeapon(), weapon);
        std::vector<int> fireSteps;
        int reported = 0;
        // Three fires need two waits of 32 steps, so 200 steps leave ample room, and the limit
        // keeps an attack that never ends from hanging the test.
        for (int step = 0; step < 200 && !NextEntered(); ++step) {
            // A fire is asked for once the weapon's count runs ahead of the reports. It is
            // reported in the same step, so the gaps measured below hold nothing but the attack's
            // own wait.
            if (weapon->forced > reported) {
                fireSteps.push_back(step);
                ++reported;
                weapon->Report();  // the shot is carried out
            }
            Step();
        }
        EXPECT_TRUE(NextEntered());
        EXPECT_EQ(weapon->forced, c.fires);
        for (std::size_t i = 1; i < fireSteps.size(); ++i)
            EXPECT_NEAR(fireSteps[i] - fireSteps[i - 1], 32, 1) << "a wait of 0.5 s";
        Engine::DestroyImmediate(zombie->gameObject());
    }
}

TEST_F(AiStatesTest, NoFireIsAskedForAfterTheAttackStopped) {
    for (const char* how : {"kill", "reset", "destroy"}) {
        SCOPED_TRACE(how);
        Units::Enemy* zombie = nullptr;
        auto state = Routine<AttackState>(&zombie);
        state->info.attackCount = 3;
        // The spawn has already entered the attack with its default count. Entering it again makes
        // it start with three fires to ask for.
        ai->ResetBehaviour();  // enter again with the count set
        // Taken after the reset, because entering the attack asks for a fire itself.
        const int before = weapon->forced;
        weapon->Report();  // the wait for the next fire starts
        // Four of the 32 steps of the wait have passed, so the next fire is still pending when the
        // attack is stopped.
        Step(4);
        if (std::string(how) == "kill") {
            zombie->Kill("test", nullptr, Units::DamageableInfo());
        } else if (std::string(how) == "reset") {
            // With this set the reset goes back to waiting for a target. Otherwise it would enter
            // the attack again, and that new fire would look like a late one.
            ai->shouldStartStatesOnUnitNear = true;
            ai->ResetBehaviour();
        } else {
            Engine::DestroyImmediate(zombie->gameObject());
        }
        // A full second, twice the wait, so a fire left pending would have come by now. After the
        // destruction, getting through these steps is the whole check.
        Step(64);
        if (std::string(how) != "destroy") {
            EXPECT_EQ(weapon->forced, before);
            Engine::DestroyImmediate(zombie->gameObject());
        }
    }
}

TEST_F(AiStatesTest, AChargeRunsTheMinimumOrTheMaximumPastItsTargetOrEndsAtOnceWhenTooShort) {
    struct Case {
        const char* name;
        float targetDistance;
        float minRun, maxRun;
        // Used as the distance from the unit to the charge point along the flat direction to the
        // target. The case without a charge never reads it.
        float expectedZ;  // of the charge point; NaN: no charge
        bool charges;
    };
    // The targets lie about 1.12 and 5.02 away on the ground. The near one is raised to the
    // minimum of 2 and the far one cut to the maximum of 4. With a maximum of 0.3 there is no
    // charge at all.
    const Case cases[] = {
        {"near", 1.0f, 2.0f, 4.0f, 2.0f, true},
        {"far", 5.0f, 2.0f, 4.0f, 4.0f, true},
        {"too short", 5.0f, 0.2f, 0.3f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Units::Enemy* zombie = nullptr;
        auto state = Routine<RunTowardsNearUnitState>(&zombie, glm::vec3(0.0f), true);
        state->info.minMaxDistanceToRun = {c.minRun, c.maxRun};
        // The target stands one unit higher and a little to the side, so a charge point that took
        // over its height, or ran straight along z, would miss the expected one.
        Units::Enemy* target = Target(glm::vec3(0.5f, 1.0f, c.targetDistance));
        zombie->SetNearestUnit(target, false);
        // Checked without a step in between: a charge that is too short hands over within the call
        // that sets the target.
        EXPECT_EQ(NextEntered(), !c.charges);
        if (c.charges) {
            EXPECT_LT(glm::length(state->TargetPoint() -
                                  glm::normalize(glm::vec3(0.5f, 0.0f, c.targetDistance)) * c.expectedZ),
                      1e-4f)
                << "at the unit's own height";
        }
        Engine::DestroyImmediate(zombie->gameObject());
        Engine::DestroyImmediate(target->gameObject());
    }
}

TEST_F(AiStatesTest, AChargeAddsSpeedOnceAndCarriesADamageZoneUntilItStops) {
    struct Case {
        const char* name;
        const char* stop;
    };
    for (const char* stop : {"passed the point", "obstacle ahead", "kill"}) {
        SCOPED_TRACE(stop);
        log.clear();
        Units::Enemy* zombie = nullptr;
        auto state = Routine<RunTowardsNearUnitState>(&zombie, glm::vec3(0.0f), true);
        // The target is 8 away and the maximum is 6, so the charge point lies at z = 6.
        state->info.minMaxDistanceToRun = {2.0f, 6.0f};
        state->info.speedMultiplier = 0.5f;
        state->info.damage = 7;
        state->info.delayToTakeDamage = 0.25f;
        state->info.sphereCastInfo = Cast(1.0f);
        // A start value other than 1 tells the ways of adding speed apart: 2 + 2 x 0.5 gives 3,
        // while adding the bare 0.5 would give 2.5.
        zombie->CurrentSpeedMultiplier = 2.0f;
        Units::Enemy* target = Target(glm::vec3(0.0f, 0.0f, 8.0f));
        zombie->SetNearestUnit(target, false);
        Step();
        ASSERT_TRUE(state->IsRunning());
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 3.0f) << "raised by multiplier x speedMultiplier";
        Combat::DamageOverTimeZoneCollider* zone = state->DamageZone();
        ASSERT_NE(zone, nullptr);
        // Kept now so that the pool can still be asked about this very object after the charge has
        // ended.
        Engine::GameObject* zoneObject = zone->gameObject();
        EXPECT_EQ(zone->transform()->parent(), zombie->transform());
        EXPECT_EQ(zone->damage, 7);
        EXPECT_FLOAT_EQ(zone->delayToTakeDamage, 0.25f);
        EXPECT_TRUE(zone->collider->enabled());
        // Further steps of the same charge; speed added at each step would have climbed past 3 by
        // now.
        Step(3);
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 3.0f) << "added once";
        EXPECT_FALSE(NextEntered());

        const std::string how = stop;
        Engine::BoxCollider* wall = nullptr;
        if (how == "passed the point") {
            // Only 0.05 short of the charge point, which the next step already has to count as
            // arrived.
            zombie->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 5.95f));
            Step();
        } else if (how == "obstacle ahead") {
            // The wall's near face is 1 ahead of the unit. The cast is 1 long with a radius of
            // 0.3, so its sphere touches the wall after about 0.7.
            wall = Wall(zombie->TransformPosition() + glm::vec3(0.0f, 1.0f, 1.5f));
            Step();
        } else {
            zombie->Kill("test", nullptr, Units::DamageableInfo());
        }
        EXPECT_FALSE(state->IsRunning());
        // A kill stops the charge without moving the routine on; the other two endings hand over
        // to the next state. Speed and zone are given back in all three.
        EXPECT_EQ(NextEntered(), how != "kill");
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 2.0f);
        EXPECT_FALSE(Engine::ObjectPool::IsSpawned(zoneObject)) << "the zone is back in its pool";
        // A wall left standing would be in the way of the charge in the next case.
        if (wall != nullptr) Engine::DestroyImmediate(wall->gameObject());
        Engine::DestroyImmediate(zombie->gameObject());
        Engine::DestroyImmediate(target->gameObject());
    }
}

TEST_F(AiStatesTest, AChargeOfAUnitThatIsNoMovingUnitLogsOneErrorAndEndsAtOnce) {
    // The unit is built directly from PlainUnit and gets its routine by hand, since the fixture's
    // zombie is an Enemy and can move.
    UnitBuilder<PlainUnit> builder("Crate");
    auto* routine = builder.Add<AiBehaviourStatesUnitComponent>();
    routine->shouldStartStatesOnUnitNear = false;
    auto state = std::make_shared<RunTowardsNearUnitState>();
    stopper = std::make_shared<RecordingState>("Next", &log);
    routine->defaultStates = {StatesList{1, {state, stopper}}};
    builder.Spawn();
    EXPECT_TRUE(NextEntered());
    EXPECT_EQ(CountLogsContaining("the unit Crate is no moving unit"), 1);
    // Each exit wraps round to the charge, which ends at once again and enters "Next". With the
    // entry from the spawn that makes three log entries but still one error.
    stopper->Finish();
    stopper->Finish();
    EXPECT_EQ(CountLogsContaining("no moving unit"), 1) << "one error line";
    EXPECT_EQ(log.size(), 3u);
}

// Stands in for a random draw: it succeeds each time and gives the same point, so the direction of
// a walk can be worked out beforehand.
class FixedPositionGetter : public LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter {
public:
    explicit FixedPositionGetter(const glm::vec3& position) : position(position) {}
    bool TryGetPosition(glm::vec3& out, glm::quat& rotation) override {
        out = position;
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return true;
    }
    // Makes a new object with the same position. The tests compare the pointers to see that a
    // cloned state does not share its getter.
    std::shared_ptr<IPositionGetter> Clone() const override { return std::make_shared<FixedPositionGetter>(*this); }
    glm::vec3 position;
};

TEST_F(AiStatesTest, AWalkToADrawnPositionWaitsWhileAimingAndStopsWithinItsDistance) {
    Units::Enemy* zombie = nullptr;
    auto state = Routine<GoToRandomPosition>(&zombie, glm::vec3(0.0f), true);
    state->info.randomPositionGetter = std::make_shared<FixedPositionGetter>(glm::vec3(3.0f, 0.0f, 0.0f));
    Units::Enemy* target = Target(glm::vec3(0.0f, 0.0f, 20.0f));
    zombie->SetNearestUnit(target, false);  // starts the routine with an aim target
    // Clears whatever the start left behind, so that a direction other than zero after the steps
    // could only come from the walk.
    zombie->SetTargetMoveDirection(glm::vec3(0.0f));
    Step(2);
    EXPECT_EQ(zombie->TargetMoveDirection(), glm::vec3(0.0f)) << "nothing while it aims";
    zombie->SetNearestUnit(nullptr, false);
    Step();
    // From the origin to (3, 0, 0) the direction has length 1 along x, not the length of the way.
    EXPECT_LT(glm::length(zombie->TargetMoveDirection() - glm::vec3(1.0f, 0.0f, 0.0f)), 1e-4f);
    // Leaves 0.15 to go, which is already within the walk's stopping distance. The direction must
    // then be zeroed, or the unit would keep walking during the next state.
    zombie->transform()->SetPosition(glm::vec3(2.85f, 0.0f, 0.0f));
    Step();
    EXPECT_TRUE(NextEntered());
    EXPECT_EQ(zombie->TargetMoveDirection(), glm::vec3(0.0f));

    // A clone draws from its own getter; a state without one ends at once.
    auto clone = std::dynamic_pointer_cast<GoToRandomPosition>(state->Clone());
    ASSERT_TRUE(clone && clone->info.randomPositionGetter);
    EXPECT_NE(clone->info.randomPositionGetter, state->info.randomPositionGetter);
    state->info.randomPositionGetter = nullptr;
    log.clear();
    // The unit has no target any more, so the reset has to start the routine without waiting for
    // one.
    ai->shouldStartStatesOnUnitNear = false;
    ai->ResetBehaviour();
    EXPECT_TRUE(NextEntered());
    // Cloning must also cope with a state that has no getter and leave the clone without one.
    EXPECT_EQ(std::dynamic_pointer_cast<GoToRandomPosition>(state->Clone())->info.randomPositionGetter, nullptr);
}

// A walk steps the unit it has now: one given to it afresh, or none once
// its unit is destroyed, and then it leaves the update loop.
TEST_F(AiStatesTest, AWalkStepsTheUnitItHasAndLeavesTheLoopWithoutOne) {
    for (const bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "given another unit" : "its unit destroyed");
        const glm::vec3 goal(3.0f, 0.0f, 0.0f);
        Units::Enemy* first = Target(glm::vec3(0.0f));
        // Driven by hand with no routine around it, so Initialize, Enter and Stop are called here
        // in the order a routine would need.
        auto walk = std::make_shared<GoToRandomPosition>();
        walk->info.randomPositionGetter = std::make_shared<FixedPositionGetter>(goal);
        walk->Initialize(first, nullptr);
        walk->Enter();
        Step();
        EXPECT_LT(glm::length(first->TargetMoveDirection() - glm::vec3(1.0f, 0.0f, 0.0f)), 1e-4f);
        // Counted while the walk runs, as the base for the check that exactly one entry leaves the
        // loop.
        const int registered = Core::UpdateManager::Instance()->UpdatesCount();
        if (replaced) {
            Units::Enemy* second = Target(glm::vec3(0.0f, 0.0f, -3.0f));
            // The unit is exchanged in the middle of the walk, without a new Enter, and the very
            // next step has to use it.
            walk->Initialize(second, nullptr);
            // The first unit's direction is cleared so that a walk still holding on to it would
            // show up as a direction set again.
            first->SetTargetMoveDirection(glm::vec3(0.0f));
            Step();
            EXPECT_EQ(first->TargetMoveDirection(), glm::vec3(0.0f));
            // From (0, 0, -3) to (3, 0, 0) this is about (0.71, 0, 0.71), which differs from the
            // first unit's direction along x.
            EXPECT_LT(glm::length(second->TargetMoveDirection() - glm::normalize(goal - second->TransformPosition())),
                      1e-4f);
            walk->Stop();
            Engine::DestroyImmediate(second->gameObject());
            Engine::DestroyImmediate(first->gameObject());
        } else {
            // The unit goes without a Stop of the walk, so the walk has to notice by itself in its
            // next step.
            Engine::DestroyImmediate(first->gameObject());
            Step();
            EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), registered - 1);
        }
    }
}

TEST_F(AiStatesTest, ADelayPausesWhileTheUpdateLoopIsLocked) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        log.clear();
        Units::Enemy* zombie = nullptr;
        auto state = Routine<DelayState>(&zombie, glm::vec3(0.0f), true);
        state->info.delay = 0.25f;
        // The address of this variable is what names the lock, so locking and unlocking have to
        // pass the same one.
        const int lockId = 0;
        if (locked) Core::UpdateManager::Instance()->LockUpdate(&lockId);
        zombie->OnNewTargetEnemy.Raise(true, false);
        // The delay of 0.25 s takes 16 steps. The 40 steps are more than enough for it when
        // unlocked and must count for nothing when locked.
        Step(40);
        EXPECT_EQ(NextEntered(), !locked);
        if (locked) {
            Core::UpdateManager::Instance()->UnlockUpdate(&lockId);
            // After the unlock the full 16 steps are still due: 14 are too few, and the 4 that
            // follow bring it to 18.
            Step(14);
            EXPECT_FALSE(NextEntered());
            Step(4);
            EXPECT_TRUE(NextEntered());
        }
        Engine::DestroyImmediate(zombie->gameObject());
    }
}

TEST_F(AiStatesTest, AWaitForAnAttackEndsOnlyOnAListedAttackOfItsKind) {
    struct Case {
        const char* name;
        WaitType waitType;
        // Matters for a unit that is attacking when the state is entered: the wait then ends at
        // once, even one for the end of an attack. A unit that is not attacking goes on waiting,
        // as the last two cases show.
        bool onlyIfStarted;
        bool attackingAtEntry;
        int raise;  // 0 none, 1 started, 2 ended
        AnimationAttackType type;
        bool ends;
    };
    const Case cases[] = {
        {"end of a listed attack", WaitType::EndAttack, false, false, 2, AnimationAttackType::FirstHit, true},
        {"end of an unlisted attack", WaitType::EndAttack, false, false, 2, AnimationAttackType::SecondHit, false},
        {"start while waiting for the end", WaitType::EndAttack, false, false, 1, AnimationAttackType::FirstHit, false},
        {"start of a listed attack", WaitType::StartAttack, false, false, 1, AnimationAttackType::FirstHit, true},
        {"start of an unlisted attack", WaitType::StartAttack, false, false, 1, AnimationAttackType::SecondHit, false},
        {"already in a listed attack", WaitType::StartAttack, false, true, 0, AnimationAttackType::FirstHit, true},
        {"already in an unlisted attack", WaitType::StartAttack, false, true, 0, AnimationAttackType::SecondHit, false},
        {"only if started, attacking", WaitType::EndAttack, true, true, 0, AnimationAttackType::FirstHit, true},
        {"only if started, not attacking", WaitType::EndAttack, true, false, 0, AnimationAttackType::FirstHit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Units::Enemy* zombie = nullptr;
        auto state = Routine<WaitUntilAttackState>(&zombie, glm::vec3(0.0f), true);
        state->info.waitType = c.waitType;
        state->info.shouldWaitOnlyIfAttackStarted = c.onlyIfStarted;
        // FirstHit is listed and SecondHit is not. The second listed type shows that the whole
        // list is taken, not a single type.
        state->info.attackTypes = {AnimationAttackType::FirstHit, AnimationAttackType::CriticalHit};
        // Set before the event below enters the state, because the state looks at the running
        // attack at its entry.
        zombie->IsAttacking = c.attackingAtEntry;
        zombie->CurrentAttackType = c.type;
        zombie->OnNewTargetEnemy.Raise(true, false);
        // Raised only after the entry, since a start or an end that comes before the state listens
        // would be lost to it.
        if (c.raise == 1) zombie->OnAttackStarted.Raise(c.type);
        if (c.raise == 2) zombie->OnAttackEnded.Raise(c.type);
        EXPECT_EQ(NextEntered(), c.ends);
        Engine::DestroyImmediate(zombie->gameObject());
    }
}

TEST_F(AiStatesTest, ASettingsChangeSwitchesAttackNavigationAndRotation) {
    for (bool enable : {false, true}) {
        SCOPED_TRACE(enable);
        log.clear();
        auto state = std::make_shared<ChangeUnitSettingsState>();
        state->info.isEnableAttack = enable;
        // Rotation and navigation are locked exactly when attacking is switched off, so each case
        // moves all three settings together.
        state->info.isLockRotation = !enable;
        state->info.shouldLockNavMeshMovement = !enable;
        stopper = std::make_shared<RecordingState>("Next", &log);
        auto builder = Zombie("Zombie");
        auto* mover = builder.Add<MoveByNavMeshComponent>();
        // The fire detector and the aim detector on children of the unit.
        NearestUnitActivator* detectors[2] = {};
        // Two detectors that differ in shouldFight alone, to show that switching attacks off
        // blocks the one and not the other.
        for (int i = 0; i < 2; ++i) {
            auto* child = Engine::GameObject::Create(i == 0 ? "Fire" : "Aim");
            child->transform()->SetParent(builder.gameObject->transform(), false);
            detectors[i] = child->AddComponent<NearestUnitActivator>();
            detectors[i]->shouldFight = i == 0;
        }
        ai->shouldStartStatesOnUnitNear = true;
        ai->defaultStates = {StatesList{1, {state, stopper}}};
        Units::Enemy* zombie = builder.Spawn();
        // Starts from the opposite value, so the check below cannot pass unless the state really
        // wrote the setting.
        zombie->CanAttack = !enable;
        // The unit is moving when the state is entered. Its direction must be cleared in both
        // cases, also when navigation stays unlocked.
        zombie->SetTargetMoveDirection(glm::vec3(1.0f, 0.0f, 0.0f));
        zombie->OnNewTargetEnemy.Raise(true, false);
        EXPECT_TRUE(NextEntered());
        EXPECT_EQ(zombie->CanAttack, enable);
        EXPECT_EQ(zombie->IsLockRotation(), !enable);
        EXPECT_EQ(mover->IsLocked(), !enable);
        EXPECT_EQ(detectors[0]->IsBlocked(), !enable) << "the fire detector";
        EXPECT_FALSE(detectors[1]->IsBlocked()) << "the aim detector is left alone";
        EXPECT_EQ(zombie->TargetMoveDirection(), glm::vec3(0.0f));
        Engine::DestroyImmediate(zombie->gameObject());
    }
}

TEST_F(AiStatesTest, TheArrowFollowsTheSphereCastLivesOnAndGoesBackToItsPool) {
    struct Case {
        const char* name;
        bool wall;
        float length;  // to the wall's face, or the cast's full distance
    };
    for (const Case& c : {Case{"against a wall", true, 1.5f}, Case{"in the open", false, 5.0f}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The wall's near face is at z = 1.5, the length expected of the arrow. Without a wall the
        // arrow takes the cast's full 5.
        Engine::BoxCollider* wall = c.wall ? Wall(glm::vec3(0.0f, 1.0f, 2.0f)) : nullptr;
        Units::Enemy* zombie = nullptr;
        auto state = Routine<ShowDirectionToHit>(&zombie, glm::vec3(0.0f), true);
        // The arrow stays for 16 steps although its state ends at once, so hiding it cannot depend
        // on the state still being the current one.
        state->info.delayToHide = 0.25f;
        state->info.sphereCastInfo = Cast(5.0f);
        zombie->OnNewTargetEnemy.Raise(true, false);
        EXPECT_TRUE(NextEntered()) << "the next state starts in the same frame";
        RunDirection* arrow = state->LastRunDirection();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->transform()->parent(), zombie->transform());
        const Engine::Transform* stretch = arrow->DistanceChangeObject().Get();
        ASSERT_NE(stretch, nullptr);
        EXPECT_NEAR(stretch->localScale().z, c.length, 0.05f);
        // Only z stretches with the distance; a uniform scale would make a long arrow wide as
        // well.
        EXPECT_FLOAT_EQ(stretch->localScale().x, 0.5f) << "x and y kept";
        if (wall != nullptr) {
            // The length follows the cast at every step of the call.
            wall->transform()->SetPosition(glm::vec3(0.0f, 1.0f, 3.0f));
            Engine::Physics::SyncTransforms();
            Step();
            EXPECT_NEAR(stretch->localScale().z, c.length + 1.0f, 0.05f);
        }
        EXPECT_TRUE(Engine::ObjectPool::IsSpawned(arrow->gameObject()));
        // More than the 16 steps of the delay, with or without the extra step taken for the moved
        // wall.
        Step(20);
        EXPECT_FALSE(Engine::ObjectPool::IsSpawned(arrow->gameObject())) << "back in the pool after hiding";
        if (wall != nullptr) Engine::DestroyImmediate(wall->gameObject());
        Engine::DestroyImmediate(zombie->gameObject());
    }
}

// Both a component, so that it can be attached to an object, and an AI scene event, so that the
// state can invoke it.
class CountingSceneEvent : public Engine::Behaviour, public IAiSceneEvent {
public:
    void Invoke() override { ++invoked; }
    int invoked = 0;
};

TEST_F(AiStatesTest, ASceneEventIsInvokedWhenSetAndTheRechargeIsCompleted) {
    Units::Enemy* zombie = nullptr;
    auto state = Routine<CallSceneEventState>(&zombie, glm::vec3(0.0f), true);
    zombie->OnNewTargetEnemy.Raise(true, false);
    EXPECT_TRUE(NextEntered()) << "without an event it only ends";

    auto* events = Engine::GameObject::Create("Events");
    auto* sceneEvent = events->AddComponent<CountingSceneEvent>();
    state->info.sceneEvent = sceneEvent;
    auto clone = std::dynamic_pointer_cast<CallSceneEventState>(state->Clone());
    EXPECT_EQ(clone->info.sceneEvent.Get(), sceneEvent) << "a clone shares the event";
    log.clear();
    // Leaves "Next" and wraps round to the scene event state, which invokes the event once and
    // enters "Next" again in the same call.
    stopper->Finish();
    EXPECT_EQ(sceneEvent->invoked, 1);
    EXPECT_TRUE(NextEntered());

    // A component that is no AI scene event: one error, the routine goes on.
    state->info.sceneEvent = events->AddComponent<RunDirection>();
    log.clear();
    stopper->Finish();
    EXPECT_EQ(CountLogsContaining("is no AI scene event"), 1);
    EXPECT_TRUE(NextEntered());
    Engine::DestroyImmediate(zombie->gameObject());

    // Builds a fresh zombie and routine; from here on the fixture's members refer to this second
    // unit.
    auto recharge = Routine<ForceCompleteWeaponRecharge>(&zombie, glm::vec3(0.0f), true);
    attack->randomizedFireDelay = 0.75f;
    // Well below the full delay of 0.75, so the check only passes if the state lifts it all the
    // way at its entry, with no step in between.
    attack->currentFireDelay = 0.1f;
    log.clear();
    zombie->OnNewTargetEnemy.Raise(true, false);
    EXPECT_TRUE(NextEntered());
    EXPECT_FLOAT_EQ(attack->currentFireDelay, 0.75f);
}

}  // namespace
}  // namespace Testing
