// The car on Bullet: a body on four sprung wheels settles on its springs,
// drives up a ramp, steers, brakes to rest and stays on its wheels; built
// by code and as the content's ramp level places the car's templates. A
// wheel of no radius or no travel is a content error naming its template.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "fixtures/platform_test.hpp"
#include "level_objects/vehicle/rear_wheel_drive.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"

namespace Testing {
namespace {

using LevelObjects::RearWheelDrive;

// Drives a car through real physics steps and checks where it ends up, how fast it moves and how
// far it tilts. SetUp builds the ground, a ramp and a car in code; the tests then alternate
// SetCanDrive with Drive, which feeds an input and advances the world, and read the result from
// the car's transform and its wheels' rpm. The helpers work through the shared car and drive
// pointers, so the content test repoints these at the car of the loaded level. The last test steps
// nothing and only checks the text of load errors.
class VehiclePhysicsTest : public PlatformTest {
public:
    // Serves both as the fixed step and as the frame length given to StepFrames, so 50 frames are
    // one second.
    static constexpr float kStep = 1.0f / 50.0f;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        // Centred at -0.5 with a height of 1, so its top face is y = 0 and heights in the tests
        // read as metres above ground.
        Box("Ground", {0, -0.5f, 20}, {60, 1, 100}, 0);
        // A ramp of 10 degrees whose foot lies 12 m ahead.
        Box("Ramp", {0, 0.8f, 20}, {8, 0.2f, 16}, -10);

        car = Engine::GameObject::Create("Car");
        // Kept inactive until the body, wheels and drive are filled in, so the car first becomes
        // active with all its settings in place.
        car->SetActive(false);
        // The wheels hang up to 0.3 below the body and have a radius of 0.35, so from 0.9 they
        // start about 0.25 clear of the ground and the car drops onto its springs.
        car->transform()->SetPosition({0, 0.9f, 0});
        body = car->AddComponent<Engine::Rigidbody>();
        body->mass = 1200.0f;
        auto* shell = car->AddComponent<Engine::BoxCollider>();
        // The box spans y 0.1 to 0.7 over the car's origin, above the height at which the wheels
        // are mounted, so the wheels carry the car.
        shell->center = {0, 0.4f, 0};
        shell->size = {1.8f, 0.6f, 4.0f};
        drive = car->AddComponent<RearWheelDrive>();
        drive->maxTorque = 1500.0f;
        drive->brakeTorque = 3000.0f;
        drive->maxRpm = 300.0f;  // about 11 m/s
        // Front pair first, and x = -0.85 before x = 0.85 within a pair: rearWheels[1] is the rear
        // wheel at x = 0.85.
        for (float z : {1.3f, -1.3f})
            for (float x : {-0.85f, 0.85f}) {
                auto* object = Engine::GameObject::Create("Wheel");
                object->transform()->SetParent(car->transform(), false);
                object->transform()->SetLocalPosition({x, 0.0f, z});
                auto* wheel = object->AddComponent<Engine::WheelCollider>();
                // One turn covers 2.2 m; the cap of 300 rpm is 5 turns a second, hence the 11 m/s
                // above.
                wheel->radius = 0.35f;
                wheel->suspensionDistance = 0.3f;
                wheel->suspensionSpring.targetPosition = 0.5f;
                (z > 0 ? drive->frontWheels : drive->rearWheels).emplace_back(wheel);
            }
        car->AddComponent<LevelObjects::EasySuspension>()->naturalFrequency = 6.0f;
        car->SetActive(true);
    }

    // Gives the object a collider but no Rigidbody. A negative pitch lifts the +z end: at -10
    // degrees the ramp's far end lies about 1.4 above its centre.
    static void Box(const char* name, const glm::vec3& at, const glm::vec3& size, float pitchDegrees) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->transform()->SetRotation(glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0)));
        object->AddComponent<Engine::BoxCollider>()->size = size;
    }
    // Sets the input again before every frame.
    void Drive(const glm::vec3& input, int frames) {
        for (int i = 0; i < frames; ++i) {
            drive->SetTargetMoveDirection(input);
            StepFrames(1, kStep);
        }
    }
    // The speed over the last frame, from the positions.
    float Speed() {
        // Measuring advances the world by one frame, so each call adds 0.02 s to the test's
        // timeline. A limit of 0.05 m/s allows 1 mm of movement in that frame, vertical movement
        // included.
        const glm::vec3 before = car->transform()->position();
        StepFrames(1, kStep);
        return glm::length(car->transform()->position() - before) / kStep;
    }
    // The cosine of the tilt: 0.99 allows about 8 degrees, 0.9 about 26. The ramp's own 10 degrees
    // already give 0.985, so checks made on it need the looser limit.
    float Uprightness() const { return glm::dot(car->transform()->up(), glm::vec3(0, 1, 0)); }

    Engine::GameObject* car = nullptr;
    Engine::Rigidbody* body = nullptr;
    RearWheelDrive* drive = nullptr;
};

TEST_F(VehiclePhysicsTest, TheCarSettlesDrivesUpTheRampAndBrakesToRestOnIt) {
    Drive({0, 0, 0}, 100);
    EXPECT_LT(Speed(), 0.05f) << "braked at its start, it rests on its springs";
    EXPECT_GT(car->transform()->position().y, 0.1f) << "the wheels hold the body off the ground";
    EXPECT_GT(Uprightness(), 0.99f);

    drive->SetCanDrive(true);
    Drive({0, 0, 1}, 60);
    EXPECT_GT(Speed(), 5.0f) << "it accelerates";
    EXPECT_GT(drive->rearWheels[0]->rpm, 50.0f) << "the wheels turn";
    // The cap of 300 with a tenth to spare.
    EXPECT_LT(drive->rearWheels[0]->rpm, 330.0f) << "no torque above the cap";
    // With the frame spent in Speed, this makes 2.32 s of driving, which should leave the car
    // between the ramp's ends at about z = 12.1 and 27.9.
    Drive({0, 0, 1}, 55);
    const glm::vec3 onRamp = car->transform()->position();
    EXPECT_GT(onRamp.z, 15.0f);
    EXPECT_LT(onRamp.z, 24.0f);
    EXPECT_GT(onRamp.y, 0.6f) << "it climbs the ramp";

    drive->SetCanDrive(false);
    Drive({0, 0, 0}, 150);
    EXPECT_LT(Speed(), 0.1f) << "braked to rest on the slope";
    EXPECT_GT(car->transform()->position().y, 0.6f) << "still on the ramp at " << car->transform()->position().z;
    EXPECT_LT(car->transform()->position().z, 27.0f);
    EXPECT_GT(Uprightness(), 0.9f) << "on its wheels";
}

TEST_F(VehiclePhysicsTest, ARightInputTurnsItRight) {
    // One second to settle, so that the turn is measured from a resting car.
    Drive({0, 0, 0}, 50);
    drive->SetCanDrive(true);
    Drive({1, 0, 0.5f}, 100);
    EXPECT_GT(car->transform()->forward().x, 0.2f);
    EXPECT_GT(car->transform()->position().x, 0.5f);
    EXPECT_GT(Uprightness(), 0.95f);
}

TEST_F(VehiclePhysicsTest, AWheelOrTheCarDestroyedWhileDrivingLeavesTheWorldSound) {
    drive->SetCanDrive(true);
    Drive({0, 0, 1}, 30);
    // The steps after each change make the physics run with the altered set of wheels while the
    // car is moving.
    Engine::Destroy(drive->frontWheels[0]->gameObject());
    Drive({0, 0, 1}, 5);
    drive->rearWheels[1]->SetEnabled(false);
    Drive({0, 0, 1}, 5);
    drive->rearWheels[1]->SetEnabled(true);
    Drive({0, 0, 1}, 5);
    EXPECT_GT(drive->rearWheels[1]->rpm, 1.0f) << "a wheel enabled again drives again";
    Engine::Destroy(car);
    // Steps the world directly, because Drive would reach through the drive component that was
    // destroyed with the car.
    StepFrames(10, kStep);
}

TEST_F(VehiclePhysicsTest, TheContentCarDrivesUpTheRampLevelAndBrakes) {
    // Only the coded car goes, with a frame to complete it before the level places its own. The
    // ground and ramp of SetUp stay.
    Engine::Destroy(car);
    StepFrames(1, kStep);
    Engine::GameObject* level = Engine::Instantiate(Engine::Resources::LoadTemplate("vehicles/VehicleRampLevel"));
    ASSERT_NE(level, nullptr);
    drive = level->GetComponentInChildren<RearWheelDrive>();
    ASSERT_NE(drive, nullptr);
    car = drive->gameObject();
    ASSERT_EQ(drive->frontWheels.size(), 2u);
    ASSERT_EQ(drive->rearWheels.size(), 2u);
    Drive({0, 0, 0}, 60);
    // The count is asserted before the wheels are indexed below.
    ASSERT_EQ(drive->Wheels().size(), 4u);
    EXPECT_EQ(drive->Wheels()[0]->transform()->childCount(), 1) << "each wheel carries its shape";
    EXPECT_GT(car->transform()->position().y, 0.1f);

    drive->SetCanDrive(true);
    Drive({0, 0, 1}, 115);
    EXPECT_GT(car->transform()->position().z, 15.0f);
    EXPECT_GT(car->transform()->position().y, 0.6f) << "up the ramp";
    const glm::vec3 wheelCentre = drive->Wheels()[0]->transform()->GetChild(0)->position();
    EXPECT_LT(wheelCentre.y, drive->Wheels()[0]->transform()->position().y) << "the shape hangs on the spring";
    drive->SetCanDrive(false);
    Drive({0, 0, 0}, 150);
    EXPECT_LT(Speed(), 0.1f);
    EXPECT_GT(Uprightness(), 0.9f);
}

TEST_F(VehiclePhysicsTest, AWheelWithoutRadiusOrTravelIsAContentErrorNamingItsTemplate) {
    Engine::Resources::SetContentRoot(FixturesDir() / "content_zones");
    for (const char* file : {"WheelWithoutRadius", "WheelWithoutTravel"}) {
        SCOPED_TRACE(file);
        try {
            Engine::Resources::LoadTemplate(file);
            // Records a failure without leaving the loop, so the second file is still tried.
            ADD_FAILURE() << "no error";
        } catch (const Engine::ContentError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(std::string("templates/") + file + ".json"), std::string::npos) << what;
            EXPECT_NE(what.find("must be above 0"), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace Testing
