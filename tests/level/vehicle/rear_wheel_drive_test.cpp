// The car against wheel colliders whose speed the test sets: steering and
// motor torque by input and the rpm cap, the braking rule by the speed's
// sign, the lock, the emergency brake with a seeded draw, and the
// suspension's formulas; the wheel's content check.
#include "level_objects/vehicle/rear_wheel_drive.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/random.hpp"

namespace Testing {
namespace {

using Engine::WheelCollider;
using LevelObjects::RearWheelDrive;

// Builds a four-wheeled car whose wheels report whatever rpm a test writes, so the drive's
// formulas can be checked without simulating motion. Input goes in through SetTargetMoveDirection,
// which sets steering and motor torque at once, while the brakes are decided in the frame update
// and need a StepFrames call. SetCanDrive switches between the locked, braked state and driving,
// and EmergencyBrake overrides the steering.
class RearWheelDriveTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        body = Engine::GameObject::Create("Car");
        // The car stays inactive until all four wheels are in its lists, so the drive finds them
        // complete when it starts.
        body->SetActive(false);
        rigidbody = body->AddComponent<Engine::Rigidbody>();
        rigidbody->mass = 1200.0f;
        rigidbody->isKinematic = true;
        drive = body->AddComponent<RearWheelDrive>();
        // Front axle first, and on each axle the wheel at x -0.8 before the one at 0.8. The tests
        // index the wheels by this order.
        for (float z : {1.5f, -1.0f})
            for (float x : {-0.8f, 0.8f}) {
                auto* object = Engine::GameObject::Create("Wheel");
                object->transform()->SetParent(body->transform(), false);
                object->transform()->SetLocalPosition({x, 0.0f, z});
                auto* wheel = object->AddComponent<WheelCollider>();
                (z > 0 ? drive->frontWheels : drive->rearWheels).emplace_back(wheel);
            }
        body->SetActive(true);
        // One frame lets the drive start, so each test begins with the brakes on.
        StepFrames(1);
    }
    WheelCollider* Front(int i = 0) { return drive->frontWheels[static_cast<std::size_t>(i)].Get(); }
    WheelCollider* Rear(int i = 0) { return drive->rearWheels[static_cast<std::size_t>(i)].Get(); }

    Engine::GameObject* body = nullptr;
    Engine::Rigidbody* rigidbody = nullptr;
    RearWheelDrive* drive = nullptr;
};

TEST_F(RearWheelDriveTest, StartsBrakedWithItsSubstepsAndTheLockSwitchesTheBrakes) {
    ASSERT_EQ(drive->Wheels().size(), 4u);
    // The combined list holds the front wheels first, then the rear ones, so index 3 is the second
    // rear wheel.
    EXPECT_EQ(drive->Wheels()[0].Get(), Front(0));
    EXPECT_EQ(drive->Wheels()[3].Get(), Rear(1));
    for (const auto& wheel : drive->Wheels()) {
        EXPECT_EQ(wheel->brakeTorque, 300.0f);
        EXPECT_EQ(wheel->SubstepSpeedThreshold(), 15.0f);
        EXPECT_EQ(wheel->StepsBelowThreshold(), 15);
        EXPECT_EQ(wheel->StepsAboveThreshold(), 15);
    }
    drive->SetCanDrive(true);
    for (const auto& wheel : drive->Wheels()) EXPECT_EQ(wheel->brakeTorque, 0.0f);
    drive->SetCanDrive(false);
    for (const auto& wheel : drive->Wheels()) EXPECT_EQ(wheel->brakeTorque, 300.0f);
}

TEST_F(RearWheelDriveTest, InputSteersAndDrivesUnderTheRpmCap) {
    struct Case {
        float rpm;
        float inputZ;
        float torque;
    };
    // Torque is 300 times the input while rpm is below 250: 249 with half input gives 150, and 250
    // already gives 0. The comparison keeps the sign, so -400 with full reverse still gets -300.
    for (const Case& c :
         {Case{0, 1, 300}, Case{249, 0.5f, 150}, Case{250, 1, 0}, Case{400, 1, 0}, Case{-400, -1, -300}}) {
        for (const auto& wheel : drive->Wheels()) wheel->rpm = c.rpm;
        drive->SetTargetMoveDirection({-0.5f, 0, c.inputZ});
        // Half input to the left gives -15 degrees, and full input would give 30.
        EXPECT_EQ(Front()->steerAngle, -15.0f);
        EXPECT_EQ(Rear()->steerAngle, 0.0f) << "the rear wheels never steer";
        for (const auto& wheel : drive->Wheels()) EXPECT_EQ(wheel->motorTorque, c.torque) << c.rpm;
    }
}

TEST_F(RearWheelDriveTest, BrakesWhenTheInputOpposesAFastWheel) {
    drive->SetCanDrive(true);
    struct Case {
        float rpm;
        float inputZ;
        float brake;
    };
    // Braking needs both an input against the rolling direction and enough speed. At 120 against
    // -1 it brakes, while 40 against -1 and -50 against 1 are too slow, and zero input opposes
    // nothing.
    for (const Case& c :
         {Case{120, -1, 300}, Case{-120, 1, 300}, Case{120, 1, 0}, Case{40, -1, 0}, Case{-50, 1, 0}, Case{120, 0, 0}}) {
        for (const auto& wheel : drive->Wheels()) wheel->rpm = c.rpm;
        drive->SetTargetMoveDirection({0, 0, c.inputZ});
        StepFrames(1);
        for (const auto& wheel : drive->Wheels()) EXPECT_EQ(wheel->brakeTorque, c.brake) << c.rpm << " " << c.inputZ;
    }
    drive->SetCanDrive(false);
    // With rpm and input both 0 a running update would release the brake, so the 300 that remains
    // shows the update was skipped.
    Rear()->rpm = 0;
    StepFrames(1);
    EXPECT_EQ(Rear()->brakeTorque, 300.0f) << "locked, the frames are skipped";
}

TEST_F(RearWheelDriveTest, TheEmergencyBrakeThrowsTheFrontWheelsBySeededDrawAndHolds) {
    drive->SetCanDrive(true);
    // The seed is set twice so that the test's draw and the drive's own draw are the same number.
    // The integer range leaves out its upper end, so the draw is 0 or 1, meaning -30 or 30
    // degrees.
    Engine::Random::InitState(7);
    const int expected = Engine::Random::Range(0, 2);
    Engine::Random::InitState(7);
    drive->EmergencyBrake();
    EXPECT_TRUE(drive->IsEmergencyBreakEnabled());
    EXPECT_EQ(drive->EmergencyWheelAngle(), expected == 1 ? 30.0f : -30.0f);
    // Cleared by hand, so a frame that braked the front wheels again would show up as a value
    // other than 0.
    Front(1)->brakeTorque = 0;
    drive->SetTargetMoveDirection({1, 0, 1});
    StepFrames(1);
    EXPECT_EQ(Front(0)->steerAngle, drive->EmergencyWheelAngle());
    EXPECT_EQ(Front(1)->steerAngle, drive->EmergencyWheelAngle());
    EXPECT_EQ(Rear(0)->brakeTorque, 300.0f);
    EXPECT_EQ(Front(1)->brakeTorque, 0.0f) << "the front brakes are left alone";
}

TEST_F(RearWheelDriveTest, TheSuspensionFollowsTheSprungMass) {
    // Front wheels 1.5 m ahead and rear 1 m behind the centre: the front
    // pair carries 1/1.5 against 1/1 of the rear pair.
    const float front = 1200.0f * (1 / 1.5f) / (2 / 1.5f + 2.0f);
    // This comes to 1200 * 0.667 / 3.333 = 240 kg for each front wheel, which leaves 360 kg for
    // each rear one.
    EXPECT_NEAR(Front()->sprungMass(), front, 1e-2f);
    EXPECT_NEAR(Front()->sprungMass() * 2 + Rear()->sprungMass() * 2, 1200.0f, 1e-2f);

    // Gravity is set explicitly because the expected suspension travel below is computed from
    // 9.81.
    Engine::Physics::SetGravity({0, -9.81f, 0});
    auto* suspension = body->AddComponent<LevelObjects::EasySuspension>();
    Front()->radius = 0.4f;
    Front()->suspensionSpring.targetPosition = 0.5f;
    suspension->Tune(*Front());
    const float spring = front * 100.0f;
    EXPECT_NEAR(Front()->suspensionSpring.spring, spring, 1e-1f);
    // With 240 kg the spring is 24000, so the damper is 1.6 * sqrt(24000 * 240) = 3840.
    EXPECT_NEAR(Front()->suspensionSpring.damper, 2 * 0.8f * std::sqrt(spring * front), 1e-1f);
    EXPECT_EQ(Front()->suspensionSpring.targetPosition, 0.5f);
    EXPECT_NEAR(Front()->forceAppPointDistance, rigidbody->centerOfMass().y - 0.0f + 0.4f - 0.03f, 1e-5f);
    // The travel is the wheel's load over half the spring rate: 240 * 9.81 / 12000, about 0.196 m.
    EXPECT_NEAR(Front()->suspensionDistance, front * 9.81f / (0.5f * spring), 1e-5f);

    // A target position of 0 would make the divisor in the travel formula 0, so this case must
    // leave the distance as it was.
    Rear()->suspensionSpring.targetPosition = 0.0f;
    Rear()->suspensionDistance = 0.25f;
    suspension->Tune(*Rear());
    EXPECT_EQ(Rear()->suspensionDistance, 0.25f) << "a rest point of 0 keeps the travel";
}

TEST_F(RearWheelDriveTest, AWheelRefusesANonPositiveRadiusOrTravel) {
    WheelCollider& wheel = *Front();
    EXPECT_TRUE(wheel.CheckContent().empty());
    wheel.radius = 0.0f;
    EXPECT_NE(wheel.CheckContent().find("radius"), std::string::npos);
    // The radius is made valid again so that the travel is the only thing left to complain about.
    wheel.radius = 0.5f;
    wheel.suspensionDistance = -1.0f;
    EXPECT_NE(wheel.CheckContent().find("suspension distance"), std::string::npos);
}

}  // namespace
}  // namespace Testing
