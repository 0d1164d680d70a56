// The patrol: the wait at the spawn point, the walk to each point and the
// wrap, a push out of a point resetting the wait, a target stopping it, the
// return at full speed, no points, one point, a destroyed point, and the
// overriding record's operations.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "behaviour/ai/patrol_movement_unit_component.hpp"
#include "behaviour/model/patrol_overriding_data.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Behaviour::PatrolMovementUnitComponent;
using Behaviour::PatrolOverridingData;

// Drives a patrol in fixed steps and moves the unit by hand, so the tests know at which step a
// wait ends. Spawn sets both pointers, and a later Spawn in the same test replaces them.
class PatrolTest : public PlatformTest {
public:
    // A power of two, so adding it up has no rounding: 16 steps are exactly 0.25 s, and the step
    // counts in the tests can be exact.
    static constexpr float kStep = 1.0f / 64.0f;
    // 0.25 s: the wait ends on the 17th step within the point.
    static constexpr int kWaitSteps = 17;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        Core::UpdateManager::Instance();
    }
    Engine::Transform* Point(const glm::vec3& position) {
        auto* object = Engine::GameObject::Create("Point");
        object->transform()->SetPosition(position);
        return object->transform();
    }
    // The points and the delay are set before the unit is spawned, because the component prepares
    // its positions then. The destroyed point test relies on this for its warning.
    PlainUnit* Spawn(std::vector<Engine::Ref<Engine::Transform>> points) {
        UnitBuilder<PlainUnit> builder("Patroller");
        patrol = builder.Add<PatrolMovementUnitComponent>();
        patrol->patrolPoints = std::move(points);
        patrol->patrolDelay = 0.25f;
        return unit = builder.Spawn();
    }
    void Step(int steps = 1) { StepFrames(steps, kStep); }
    // The direction the unit was given, against a direction and a length.
    void ExpectHeading(const glm::vec3& towards, float length) const {
        const glm::vec3 given = unit->TargetMoveDirection();
        EXPECT_NEAR(glm::length(given), length, 1e-4f);
        // A zero vector has no direction and normalising it would give NaN, so a standing unit is
        // checked by length alone.
        if (length > 0) {
            EXPECT_LT(glm::length(glm::normalize(given) - glm::normalize(towards)), 1e-3f);
        }
    }

    PatrolMovementUnitComponent* patrol = nullptr;
    PlainUnit* unit = nullptr;
};

// Four rounds over three points give the indices 0, 1, 2, 0, so the last one shows the wrap. The
// index changes on the step after the wait, and the new direction is checked one step later.
TEST_F(PatrolTest, TheUnitWaitsAtItsSpawnPointThenWalksEachPointAndWraps) {
    const glm::vec3 points[] = {{0, 0, 2}, {2, 0, 2}, {2, 0, 0}};
    Spawn({Point(points[0]), Point(points[1]), Point(points[2])});
    EXPECT_EQ(patrol->PatrolPointsCount(), 3);
    Step(kWaitSteps);
    EXPECT_EQ(patrol->PatrolPositionIndex(), -1) << "still waiting at the spawn point";
    ExpectHeading({}, 0.0f);
    for (int lap = 0; lap < 4; ++lap) {
        const int index = lap % 3;
        SCOPED_TRACE(lap);
        Step();
        EXPECT_EQ(patrol->PatrolPositionIndex(), index);
        Step();
        ExpectHeading(points[index] - unit->TransformPosition(), 0.3f);
        // Places the unit 0.1 beside the point, which counts as having arrived, so the walk itself
        // need not be simulated.
        unit->transform()->SetPosition(points[index] + glm::vec3(0.1f, 0.0f, 0.0f));
        Step(2);
        ExpectHeading({}, 0.0f);
        // With the two steps above this makes 17 within the point, so the index still holds. The
        // first step of the next round moves it on.
        Step(kWaitSteps - 2);
        EXPECT_EQ(patrol->PatrolPositionIndex(), index) << "the wait is not over yet";
    }
}

// Ten steps of waiting are thrown away by a push of 0.5. After the return the unit needs the whole
// count of steps again before the index changes.
TEST_F(PatrolTest, APushOutOfThePointResetsTheWait) {
    Spawn({Point({0, 0, 2}), Point({2, 0, 2})});
    Step(kWaitSteps + 1);
    ASSERT_EQ(patrol->PatrolPositionIndex(), 0);
    unit->transform()->SetPosition(glm::vec3(0, 0, 2));
    Step(10);
    // Ten steps are about 0.16 s, enough to show that the wait was running before the push clears
    // it.
    EXPECT_GT(patrol->PatrolPauseTime(), 0.1f);
    unit->transform()->SetPosition(glm::vec3(0, 0, 2.5f));
    Step();
    EXPECT_FLOAT_EQ(patrol->PatrolPauseTime(), 0.0f);
    Step();
    ExpectHeading({0, 0, -1}, 0.3f);  // heading back to the point
    unit->transform()->SetPosition(glm::vec3(0, 0, 2));
    // If the ten earlier steps still counted, the index would have changed within these 17.
    Step(kWaitSteps);
    EXPECT_EQ(patrol->PatrolPositionIndex(), 0) << "a full wait again";
    Step();
    EXPECT_EQ(patrol->PatrolPositionIndex(), 1);
}

// While a target is near the patrol leaves the unit's direction alone. After the loss the unit
// goes back to the point it was heading for at full speed, and on arrival the walking speed and
// the wait come back.
TEST_F(PatrolTest, ATargetStopsThePatrolAndLosingItReturnsAtFullSpeed) {
    Spawn({Point({0, 0, 4}), Point({4, 0, 4})});
    Step(kWaitSteps + 2);
    ExpectHeading({0, 0, 1}, 0.3f);
    // Raised by hand in place of a detector that finds an enemy.
    unit->OnAnyEnemyNear.Raise(true);
    EXPECT_FALSE(patrol->CanPatrol());
    // Any step in which the patrol still drove the unit would overwrite this, and the check after
    // five steps would fail.
    unit->SetTargetMoveDirection(glm::vec3(-1, 0, 0));  // the chase
    unit->transform()->SetPosition(glm::vec3(-3, 0, 0));
    Step(5);
    ExpectHeading({-1, 0, 0}, 1.0f);

    unit->OnAnyEnemyNear.Raise(false);
    EXPECT_TRUE(patrol->IsReturning());
    EXPECT_EQ(patrol->TargetPosition(), glm::vec3(0, 0, 4)) << "the point it last headed for";
    Step(2);
    // From (-3, 0, 0) to the point (0, 0, 4) the way is (3, 0, 4), and the length of 1 shows that
    // the patrol coefficient of 0.3 is not applied on the return.
    ExpectHeading(glm::vec3(3, 0, 4), 1.0f);
    // Stops 0.1 short of the point, which is near enough to end the return.
    unit->transform()->SetPosition(glm::vec3(0, 0, 3.9f));
    Step();
    EXPECT_FALSE(patrol->IsReturning());
    EXPECT_FLOAT_EQ(patrol->MoveCoefficient(), 0.3f);
    Step(kWaitSteps + 1);
    EXPECT_EQ(patrol->PatrolPositionIndex(), 1);
    Step();
    // The way starts where the unit was placed, at z 3.9, and not at the point itself, hence the
    // 0.1.
    ExpectHeading({4, 0, 0.1f}, 0.3f);
}

// No step is run before the target is lost, so the unit has not yet headed for a point and its
// spawn point is the only place to return to.
TEST_F(PatrolTest, LosingATargetBeforeTheFirstPointOrWithoutTheFlag) {
    struct Case {
        const char* name;
        bool shouldReturn;
        bool returning;
    };
    for (const Case& c : {Case{"returns to the spawn point", true, true}, Case{"stays stopped", false, false}}) {
        SCOPED_TRACE(c.name);
        Spawn({Point({0, 0, 4})});
        // Set after the spawn, so the flag has to be looked at when the target is lost and not
        // only at the start.
        patrol->shouldReturnToPointsAfterUnitMissed = c.shouldReturn;
        unit->OnAnyEnemyNear.Raise(true);
        unit->OnAnyEnemyNear.Raise(false);
        EXPECT_EQ(patrol->IsReturning(), c.returning);
        EXPECT_EQ(patrol->CanPatrol(), c.returning);
        if (c.returning) {
            EXPECT_EQ(patrol->TargetPosition(), glm::vec3(0.0f));
        }
        Engine::DestroyImmediate(unit->gameObject());
    }
}

// With no points the patrol must not touch the unit's direction, neither in its steps nor on a
// lost target. With a single point the next index is again 0, so the unit keeps waiting there and
// walks back to it.
TEST_F(PatrolTest, WithoutPointsTheUnitIsNeverDrivenAndWithOnePointItStaysThere) {
    Spawn({});
    unit->SetTargetMoveDirection(glm::vec3(1, 0, 0));
    Step(40);
    unit->OnAnyEnemyNear.Raise(false);
    Step(5);
    EXPECT_FALSE(patrol->CanPatrol());
    EXPECT_FALSE(patrol->IsReturning());
    ExpectHeading({1, 0, 0}, 1.0f);
    Engine::DestroyImmediate(unit->gameObject());

    Spawn({Point({0, 0, 1})});
    Step(kWaitSteps + 1);
    // Placed 0.1 before the point, so there is still a direction to check once the index has
    // wrapped.
    unit->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 0.9f));
    Step(kWaitSteps + 1);
    EXPECT_EQ(patrol->PatrolPositionIndex(), 0) << "the index wraps to the same point";
    Step();
    ExpectHeading({0, 0, 1}, 0.3f);
}

TEST_F(PatrolTest, ADestroyedPointIsSkippedWithOneWarning) {
    Engine::Transform* gone = Point({5, 0, 5});
    std::vector<Engine::Ref<Engine::Transform>> points = {Point({0, 0, 2}), gone};
    // Destroyed after the reference was stored, so the list handed to the patrol holds one live
    // entry and one whose object is gone.
    Engine::DestroyImmediate(gone->gameObject());
    Spawn(points);
    EXPECT_EQ(CountLogsContaining("is gone; the patrol skips it"), 1);
    EXPECT_EQ(patrol->PatrolPositions().size(), 1u);
    EXPECT_TRUE(patrol->CanPatrol());
}

// The kill switches the patrol off and a lost target does not wake it. A respawn starts from index
// -1, which is the wait at the spawn point.
TEST_F(PatrolTest, AKillStopsThePatrolAndARespawnPreparesItAgain) {
    Spawn({Point({0, 0, 2})});
    Step(kWaitSteps + 2);
    unit->Kill("test", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(patrol->CanPatrol());
    unit->OnAnyEnemyNear.Raise(false);
    EXPECT_FALSE(patrol->IsReturning()) << "ignored while dead";
    unit->Respawn();
    EXPECT_TRUE(patrol->CanPatrol());
    EXPECT_EQ(patrol->PatrolPositionIndex(), -1);
    Engine::DestroyImmediate(unit->gameObject());
    Step(2);  // nothing left to call (the sanitizers watch)
}

// A patrol on another object than its unit's: the wait is measured from
// the component's own position, the walk from the unit's; a unit destroyed
// under it leaves nothing to drive, and the component driven for another
// unit follows that one.
TEST_F(PatrolTest, APatrolOffItsUnitMeasuresTheWaitFromItsOwnObject) {
    struct Case {
        const char* name;
        bool childOfUnit;
        glm::vec3 offset;  // the patrol's object from the unit
        // After 18 steps this is 0 when the component stands at the spawn point, where the wait
        // can run out. It is -1 when the component is 3 or 5 away, because no wait has been
        // counted there.
        int index;         // the point headed for after the first wait
    };
    for (const Case& c : {Case{"a child at the unit", true, {0, 0, 0}, 0}, Case{"a child away", true, {0, 0, 5}, -1},
                          Case{"a separate object away", false, {3, 0, 0}, -1}}) {
        SCOPED_TRACE(c.name);
        UnitBuilder<PlainUnit> builder("Patroller");
        auto* holder = Engine::GameObject::Create("Legs");
        // In the separate case the object stays without a parent, so it outlives the unit; the end
        // of the loop depends on this.
        if (c.childOfUnit) holder->transform()->SetParent(builder.gameObject->transform(), false);
        holder->transform()->SetPosition(c.offset);
        patrol = holder->AddComponent<PatrolMovementUnitComponent>();
        // The component sits on another object than the unit's, so it is put in the unit's list by
        // hand before the spawn.
        builder.unit->unitComponents.emplace_back(patrol);
        patrol->patrolPoints = {Point({0, 0, 2})};
        patrol->patrolDelay = 0.25f;
        unit = builder.Spawn();
        Step(kWaitSteps + 1);
        EXPECT_EQ(patrol->PatrolPositionIndex(), c.index);

        // A second unit (spawned at the first one's spawn point, then moved
        // off it) takes the component over.
        UnitBuilder<PlainUnit> other("Other", false);
        PlainUnit* second = other.Spawn();
        second->transform()->SetPosition(glm::vec3(0, 0, 7));
        // Binds the same component to the second unit; from here on it must take its positions
        // from that unit and give its directions to it.
        patrol->Initialize(second);
        // The cases need a different number of steps to reach the first point, so the loop stops
        // as soon as the index leaves -1, or after 34 steps at the latest.
        for (int i = 0; i < 2 * kWaitSteps && patrol->PatrolPositionIndex() < 0; ++i) Step();
        Step();
        EXPECT_EQ(unit->TargetMoveDirection(), glm::vec3(0.0f)) << "the first unit is driven no more";
        EXPECT_GT(glm::length(second->TargetMoveDirection()), 0.0f);
        if (!c.childOfUnit) {
            // Only the separate component is still alive after this, so the steps that follow run
            // it with its unit gone.
            Engine::DestroyImmediate(second->gameObject());
            Step(2);  // nothing left to drive (the sanitizers watch)
            Engine::DestroyImmediate(holder);
        }
        Engine::DestroyImmediate(unit->gameObject());
        // Destroying the first unit took the child component with it, so the second unit is left
        // over and is removed here before the next case.
        if (c.childOfUnit) Engine::DestroyImmediate(second->gameObject());
    }
}

// A patrol of a subclass: its own check is what every step calls.
class CountingPatrol : public PatrolMovementUnitComponent {
public:
    // Counts the call and passes it on; without the call to the base class the patrol would stand
    // still.
    void CheckPatrol(float deltaTime) override {
        ++checks;
        PatrolMovementUnitComponent::CheckPatrol(deltaTime);
    }
    int checks = 0;
};

TEST_F(PatrolTest, ASubclassCheckRunsAtEveryStep) {
    UnitBuilder<PlainUnit> builder("Patroller");
    auto* counting = builder.Add<CountingPatrol>();
    counting->patrolPoints = {Point({0, 0, 2})};
    counting->patrolDelay = 0.25f;
    patrol = counting;
    unit = builder.Spawn();
    Step(kWaitSteps + 2);
    // One check for each of the 19 steps, including those in which the unit only waits.
    EXPECT_EQ(counting->checks, kWaitSteps + 2);
    EXPECT_EQ(patrol->PatrolPositionIndex(), 0) << "the patrol goes on through the subclass's check";
    ExpectHeading(glm::vec3(0, 0, 2) - unit->TransformPosition(), 0.3f);
}

// Goes through the record by itself first, then applies it to a component, and last reads the
// component's values back as a record.
TEST_F(PatrolTest, TheRecordOperations) {
    Engine::Transform* a = Point({0, 0, 1});
    Engine::Transform* b = Point({0, 0, 2});
    auto record = std::make_shared<PatrolOverridingData>();
    record->patrolPoints = {a, b};
    record->patrolDelay = 2.0f;
    record->patrolSpeedCoefficient = 0.5f;
    record->shouldReturnToPointsAfterUnitMissed = false;

    // GetJsonObject: the values without the points.
    const auto& json = dynamic_cast<const PatrolOverridingData&>(record->GetJsonObject());
    EXPECT_TRUE(json.patrolPoints.empty());
    EXPECT_FLOAT_EQ(json.patrolDelay, 2.0f);
    EXPECT_FLOAT_EQ(json.patrolSpeedCoefficient, 0.5f);
    EXPECT_FALSE(json.shouldReturnToPointsAfterUnitMissed);

    // Combine: the other's points with this record's values; another kind
    // of record is the result itself.
    auto other = std::make_shared<PatrolOverridingData>();
    other->patrolPoints = {b};
    other->patrolDelay = 9.0f;
    auto combined = std::dynamic_pointer_cast<PatrolOverridingData>(record->Combine(other));
    ASSERT_TRUE(combined);
    // The one point comes from the other record, while the delay below stays at this record's 2
    // and does not become 9.
    EXPECT_EQ(combined->patrolPoints.size(), 1u);
    EXPECT_FLOAT_EQ(combined->patrolDelay, 2.0f);
    std::shared_ptr<Units::IOverridingData> health =
        std::make_shared<Character::Components::Health::HealthOverridingData>();
    // Compares the pointers: the very same health record comes back, not a copy of it.
    EXPECT_EQ(record->Combine(health), health);

    // Clone and IsEqual: same values and point count; points not compared.
    auto clone = std::dynamic_pointer_cast<PatrolOverridingData>(record->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->patrolPoints.size(), 2u);
    EXPECT_TRUE(record->IsEqual(clone.get()));
    // The lists {a, b} and {b, b} differ in content but both hold two points, so the records still
    // count as equal.
    clone->patrolPoints = {b, b};
    EXPECT_TRUE(record->IsEqual(clone.get()));
    struct Change {
        const char* name;
        void (*apply)(PatrolOverridingData&);
    };
    const Change changes[] = {
        {"delay", [](PatrolOverridingData& r) { r.patrolDelay += 0.1f; }},
        {"coefficient", [](PatrolOverridingData& r) { r.patrolSpeedCoefficient += 0.1f; }},
        {"flag", [](PatrolOverridingData& r) { r.shouldReturnToPointsAfterUnitMissed = true; }},
        {"point count", [](PatrolOverridingData& r) { r.patrolPoints.pop_back(); }},
    };
    for (const Change& change : changes) {
        // A new clone for each change, so exactly one value differs and a failure names the one
        // that was not compared.
        auto changed = std::dynamic_pointer_cast<PatrolOverridingData>(record->Clone());
        change.apply(*changed);
        EXPECT_FALSE(record->IsEqual(changed.get())) << change.name;
    }
    EXPECT_FALSE(record->IsEqual(health.get()));

    // Applying: the coefficient is kept for 0 or less, and after IgnoreLevelData.
    Spawn({});
    struct Apply {
        const char* name;
        float coefficient;
        bool ignored;
        float expected;
    };
    for (const Apply& c : {Apply{"positive", 0.5f, false, 0.5f}, Apply{"zero", 0.0f, false, 0.3f},
                           Apply{"negative", -2.0f, false, 0.3f}, Apply{"ignored", 0.8f, true, 0.3f}}) {
        SCOPED_TRACE(c.name);
        // Reset for each case, since the positive one leaves 0.5 behind. The 0.3 expected in the
        // others then means the coefficient was not touched.
        patrol->patrolSpeedCoefficient = 0.3f;
        auto applied = std::dynamic_pointer_cast<PatrolOverridingData>(record->Clone());
        applied->patrolSpeedCoefficient = c.coefficient;
        if (c.ignored) applied->IgnoreLevelData();
        patrol->TryApplyOverridingData(applied.get());
        EXPECT_FLOAT_EQ(patrol->patrolSpeedCoefficient, c.expected);
        // The component was spawned with no points, so the two come from the record. They and the
        // delay are taken over in each case, including those that keep the coefficient.
        EXPECT_EQ(patrol->PatrolPointsCount(), 2);
        EXPECT_FLOAT_EQ(patrol->patrolDelay, 2.0f);
        EXPECT_FALSE(patrol->shouldReturnToPointsAfterUnitMissed);
    }
    // A record of another kind must leave the patrol as it is.
    patrol->TryApplyOverridingData(health.get());
    EXPECT_EQ(patrol->PatrolPointsCount(), 2);
    auto current = std::dynamic_pointer_cast<PatrolOverridingData>(patrol->GetCurrentOverridingData(unit->unitType));
    ASSERT_TRUE(current);
    // Asks twice without a change in between: both records must carry the same values.
    EXPECT_TRUE(current->IsEqual(patrol->GetCurrentOverridingData(unit->unitType).get()));
    EXPECT_EQ(current->patrolPoints.size(), 2u);
    EXPECT_EQ(patrol->OverridingDataType(), std::type_index(typeid(PatrolOverridingData)));
}

}  // namespace
}  // namespace Testing
