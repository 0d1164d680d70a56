// Chasing along the navigation mesh: a contact-point target, a locked
// component, a refused direction while walking to a point, and leaving the
// calculator.
#include "behaviour/ai/move_by_nav_mesh_component.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "behaviour/ai/nav_mesh_path_calculator.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Behaviour::MoveByNavMeshComponent;
using Behaviour::NavMeshPathCalculator;

// A unit whose move requests are accepted or refused as the test says.
class SteeredUnit : public Units::BaseObject {
public:
    // Notes the direction even when it is refused. A refusal returns before the base class sees
    // the request, so the unit's own target direction stays as it was.
    bool TrySetTargetMoveDirection(const glm::vec3& direction) override {
        lastOffered = direction;
        if (!accepts) return false;
        return Units::BaseObject::TrySetTargetMoveDirection(direction);
    }
    bool accepts = true;
    glm::vec3 lastOffered{0.0f};
};

// Sets the chaser at x = -4 and the target at x = 4, eight units apart. No navigation mesh is
// built here, so the calculator finds no corners and sends the destination itself, which makes the
// expected direction simple to work out.
class MoveByNavMeshComponentTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        UnitBuilder<SteeredUnit> builder("Chaser");
        mover = builder.Add<MoveByNavMeshComponent>();
        chaser = builder.Spawn();
        chaser->transform()->SetPosition(glm::vec3(-4.0f, 0.0f, 0.0f));
        target = UnitBuilder<PlainUnit>("Target").Spawn();
        target->transform()->SetPosition(glm::vec3(4.0f, 0.0f, 0.0f));
        // Both units were just moved through their transforms; without this step the collider
        // could still answer ClosestPoint from its old place.
        Engine::Physics::SyncTransforms();
        calculator = NavMeshPathCalculator::Instance();
    }

    SteeredUnit* chaser = nullptr;
    PlainUnit* target = nullptr;
    MoveByNavMeshComponent* mover = nullptr;
    NavMeshPathCalculator* calculator = nullptr;
};

TEST_F(MoveByNavMeshComponentTest, AReportedTargetIsChasedAtItsPositionOrItsContactPoint) {
    struct Case {
        const char* name;
        bool contactPoint;
        glm::vec3 expected;
    };
    // The capsule's point nearest the chaser's feet (radius 0.3 round x = 4).
    const glm::vec3 contact = target->MainCollider()->ClosestPoint(glm::vec3(-4.0f, 0.0f, 0.0f));
    // The target's centre at 4 less its radius of 0.3 gives 3.7. The check also makes sure that
    // the two cases below expect clearly different points.
    ASSERT_NEAR(contact.x, 3.7f, 0.01f);
    const Case cases[] = {{"position", false, {4.0f, 0.0f, 0.0f}}, {"contact point", true, contact}};
    for (const Case& c : cases) {
        // Set before the target is reported, so the choice of point is already made when the chase
        // begins.
        target->isMoveToContactPoint = c.contactPoint;
        chaser->SetNearestUnit(target, false);
        ASSERT_EQ(mover->TargetToMove(), target) << c.name;
        mover->CustomUpdate(1.0f / 64.0f);
        EXPECT_LT(glm::length(mover->NavMeshTarget() - c.expected), 1e-4f) << c.name;
        EXPECT_TRUE(calculator->IsCalculatingPath(mover)) << c.name;
        EXPECT_TRUE(mover->IsSearchForEnemy()) << c.name;
        // Without a mesh the calculator heads the chaser straight at it.
        calculator->Tick(1.0f / 64.0f);
        EXPECT_LT(glm::length(chaser->TargetMoveDirection() - glm::normalize(c.expected - glm::vec3(-4, 0, 0))), 1e-4f)
            << c.name;
        // Losing the target stops everything.
        chaser->SetNearestUnit(nullptr, false);
        EXPECT_FALSE(mover->IsMoveActive()) << c.name;
        EXPECT_FALSE(calculator->IsCalculatingPath(mover)) << c.name;
        EXPECT_EQ(chaser->TargetMoveDirection(), glm::vec3(0.0f)) << c.name;
    }
}

TEST_F(MoveByNavMeshComponentTest, ALockedComponentKeepsItsRegistrationButNotTheDirection) {
    mover->Move(glm::vec3(0.0f, 0.0f, 5.0f), false);
    mover->SetIsLocked(true);
    calculator->Tick(1.0f / 64.0f);
    EXPECT_TRUE(calculator->IsCalculatingPath(mover));
    EXPECT_EQ(chaser->TargetMoveDirection(), glm::vec3(0.0f));
    mover->SetIsLocked(false);
    calculator->Tick(1.0f / 64.0f);
    // The point less the chaser's place: (0, 0, 5) - (-4, 0, 0) = (4, 0, 5). Move isn't called
    // again, so the registration kept during the lock is enough for the next tick to steer.
    EXPECT_LT(glm::length(chaser->TargetMoveDirection() - glm::normalize(glm::vec3(4.0f, 0.0f, 5.0f))), 1e-4f);
}

TEST_F(MoveByNavMeshComponentTest, ARefusedDirectionWhileWalkingToAPointTurnsToTheChase) {
    struct Case {
        const char* name;
        bool targetReported;
    };
    for (const Case& c : {Case{"with a reported target", true}, Case{"without one", false}}) {
        if (c.targetReported) chaser->SetNearestUnit(target, false);
        mover->Move(glm::vec3(0.0f, 0.0f, 5.0f), false);
        // While walking to the point, reports are ignored.
        chaser->SetNearestUnit(c.targetReported ? target : nullptr, false);
        EXPECT_TRUE(mover->IsMoveActive()) << c.name;
        chaser->accepts = false;
        // Plays the calculator's part by hand: the refusal is met inside this very call, without a
        // tick.
        mover->SetNextSamplePosition(glm::vec3(0.0f, 0.0f, 5.0f));
        EXPECT_TRUE(mover->IsSearchForEnemy()) << c.name;
        // Gone from the calculator in both cases, even where a target is left to chase and the
        // mover stays active.
        EXPECT_FALSE(calculator->IsCalculatingPath(mover)) << c.name;
        EXPECT_EQ(mover->TargetToMove(), c.targetReported ? target : nullptr) << c.name;
        EXPECT_EQ(mover->IsMoveActive(), c.targetReported) << c.name;
        // Both cases share one chaser, so it has to accept directions again, stand still and have
        // no target before the next case starts.
        chaser->accepts = true;
        mover->StopMoving();
        chaser->SetNearestUnit(nullptr, false);
    }
}

TEST_F(MoveByNavMeshComponentTest, AKillOrTheDestructionLeavesTheCalculator) {
    mover->Move(glm::vec3(0.0f, 0.0f, 5.0f), false);
    chaser->Kill("k", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(calculator->IsCalculatingPath(mover));
    EXPECT_FALSE(mover->IsMoveActive());

    // Brings the unit back so that the destruction below meets a living unit with a registered
    // mover, not one the kill has already removed.
    chaser->Respawn();
    mover->Move(glm::vec3(0.0f, 0.0f, 5.0f), false);
    ASSERT_TRUE(calculator->IsCalculatingPath(mover));
    Engine::DestroyImmediate(chaser->gameObject());
    // Asks for the count and not for this mover, because the mover was destroyed with its object
    // and its pointer must not be used any more.
    EXPECT_EQ(calculator->UsersCount(), 0);
    calculator->Tick(1.0f / 64.0f);  // nothing left to call (the sanitizers watch)
}

}  // namespace
}  // namespace Testing
