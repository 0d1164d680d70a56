// The camera field: its footprint from the camera's corner rays (and the
// corner rays that miss the ground), the per-frame test and walk with its
// membership rules, what objects may do in their calls, and the same
// results whatever the number of workers.
#include "level/presets/occlusion_field.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "level/model/i_occlusion_object.hpp"
#include "platform/device/screen.hpp"
#include "platform/jobs/jobs.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Testing {
namespace {

using Level::IOcclusionObject;
using Level::OcclusionField;

// A registered object that logs its calls ("enter a", "exit b") and may act
// in them.
class Spot : public Engine::Behaviour, public IOcclusionObject {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> onEnter;
    glm::vec3 half{0.5f};
    bool occluded = false;

    void EnterOcclusion() override {
        if (log != nullptr) log->push_back("enter " + gameObject()->name());
        if (onEnter) onEnter();
    }
    void ExitOcclusion() override {
        if (log != nullptr) log->push_back("exit " + gameObject()->name());
    }
    bool IsOccluded() const override { return occluded; }
    void SetIsOccluded(bool value) override { occluded = value; }
    Engine::Transform* OccludedTransform() const override { return transform(); }
    glm::vec3 HalfBoundSize() const override { return half; }
    void OnDestroy() override { OcclusionField::UnregisterObject(this); }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class OcclusionFieldTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Screen::SetResolution(1000, 500);  // aspect 2
        auto* cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        field = Engine::GameObject::Create("Field")->AddComponent<OcclusionField>();
        field->gameCamera = camera;
    }
    void TearDown() override {
        Engine::Jobs::SetWorkerCount(Engine::Jobs::WorkerPool::DefaultWorkerCount());
        PlatformTest::TearDown();
    }

    void Place(const glm::vec3& position, const glm::vec3& degrees) {
        camera->transform()->SetPosition(position);
        camera->transform()->SetRotation(glm::quat(glm::radians(degrees)));
    }
    // A camera 10 above (x, z), looking straight down with a field of view
    // of 90: a footprint of 20 by 10 around (x, z).
    void LookDownAt(float x, float z) {
        Place(glm::vec3(x, 10, z), glm::vec3(90, 0, 0));
        camera->fieldOfView = 90;
        field->Initialize();
    }
    Spot* MakeSpot(const std::string& name, const glm::vec3& position, bool registered = true) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        Spot* spot = object->AddComponent<Spot>();
        spot->log = &log;
        if (registered) OcclusionField::RegisterObject(spot);
        return spot;
    }

    Engine::Camera* camera = nullptr;
    OcclusionField* field = nullptr;
    std::vector<std::string> log;
};

// ---- the footprint

TEST_F(OcclusionFieldTest, AFootprintStraightBelowTheCameraSpansItsFieldOfViewAtItsHeight) {
    Place(glm::vec3(3, 10, -2), glm::vec3(90, 0, 0));
    camera->fieldOfView = 60;
    field->sizeCoefficient = glm::vec2(2.0f, 0.5f);
    field->Initialize();
    // Half depth 10 tan 30 = 5.77 along the camera's up (world z), half
    // width twice that (aspect 2), scaled by the coefficients.
    const float halfDepth = 10.0f * std::tan(glm::radians(30.0f));
    ExpectNear(field->OcclusionCenter(), glm::vec3(0, 0, 0));
    ExpectNear(field->OcclusionHalfSize(), glm::vec3(2 * halfDepth * 2.0f, 1.0f, halfDepth * 0.5f));
}

TEST_F(OcclusionFieldTest, ATiltedCamerasFootprintReachesFromBelowItToItsFarCorners) {
    // 13 above the ground, 60 degrees down, field of view 60: the lower
    // corner rays go straight down, the upper ones 30 degrees below the
    // horizon. By hand: the near corners at z 0, x +-13 (13 x tan 30 x
    // aspect 2 / cos 60 ... = 13 x 1.1547 / 1.1547), the far ones at
    // z 13 / tan 30 = 22.52, x +-26.
    Place(glm::vec3(0, 13, 0), glm::vec3(60, 0, 0));
    camera->fieldOfView = 60;
    field->Initialize();
    const float far = 13.0f / std::tan(glm::radians(30.0f));
    ExpectNear(field->OcclusionCenter(), glm::vec3(0, 0, far / 2));
    ExpectNear(field->OcclusionHalfSize(), glm::vec3(26, 1, far / 2));
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 0);
}

TEST_F(OcclusionFieldTest, CornerRaysThatMissTheGroundTakeTheGreatestDistanceWithOneWarning) {
    struct Case {
        const char* what;
        bool orthographic;
        glm::vec3 rotation;
        glm::vec3 center;
        glm::vec3 half;
    };
    // Looking at the horizon, the upper rays point up: they reach 100 along
    // their horizontal direction (normalize(+-1.1547, 0, 1) x 100), the
    // lower ones meet the ground at z 22.52, x +-26. An orthographic camera
    // looking at the horizon has four rays parallel to the ground, all 100
    // ahead from their origins (x +-10: size 5 x aspect 2).
    const float slope = std::sqrt(1.0f + 1.1547f * 1.1547f);
    const float nearZ = 13.0f / std::tan(glm::radians(30.0f));
    const float farX = 100.0f * 1.1547f / slope;
    const float farZ = 100.0f / slope;
    const Case cases[] = {
        {"up", false, glm::vec3(0, 0, 0), glm::vec3(0, 0, (nearZ + farZ) / 2), glm::vec3(farX, 1, (farZ - nearZ) / 2)},
        {"parallel", true, glm::vec3(0, 0, 0), glm::vec3(0, 0, 100), glm::vec3(10, 1, 0)},
    };
    for (const Case& c : cases) {
        ClearLogs();
        Place(glm::vec3(0, 13, 0), c.rotation);
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 5;
        camera->fieldOfView = 60;
        field->Initialize();
        ExpectNear(field->OcclusionCenter(), c.center, 0.01f);
        ExpectNear(field->OcclusionHalfSize(), c.half, 0.01f);
        EXPECT_TRUE(std::isfinite(field->OcclusionHalfSize().x)) << c.what;
        EXPECT_EQ(CountLogsContaining("does not meet the ground plane"), 1) << c.what << ": one per Initialize";
    }
    EXPECT_FALSE(field->GetLocalPointByHeightAndRay(Engine::Ray{glm::vec3(0, 13, 0), glm::vec3(1, 0, 0)}));
    EXPECT_FALSE(field->GetLocalPointByHeightAndRay(Engine::Ray{glm::vec3(0, 13, 0), glm::vec3(0, 1, 0)}));
    const auto met = field->GetLocalPointByHeightAndRay(Engine::Ray{glm::vec3(0, 13, 0), glm::vec3(0, -1, 1)});
    ASSERT_TRUE(met);
    ExpectNear(*met, glm::vec3(0, 0, 13));
}

TEST_F(OcclusionFieldTest, BoxesThatJustTouchOverlap) {
    const glm::vec3 center(0, 0, 0);
    const glm::vec3 half(10, 1, 5);
    struct Case {
        glm::vec3 position;
        glm::vec3 halfSize;
        bool overlaps;
    };
    const Case cases[] = {
        {{11, 0, 0}, {1, 1, 1}, true},                                        // touching on x
        {{-11, 0, 0}, {1, 1, 1}, true},                                       // and on the other side
        {{0, 2, -6}, {1, 1, 1}, true},                                        // a corner: y and z together
        {{11.5f, 0, 0}, {1, 1, 1}, false},                                    // a gap of half a unit
        {{0, 0, 6.25f}, {1, 1, 1}, false}, {{0, 2.5f, 0}, {1, 1, 1}, false},  // above the box
        {{10, 0, 5}, {0, 0, 0}, true},                                        // a point on the edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(OcclusionField::BoxesOverlap(c.position, c.halfSize, center, half), c.overlaps)
            << c.position.x << " " << c.position.y << " " << c.position.z;
}

// ---- the test and the walk

TEST_F(OcclusionFieldTest, ANewObjectWaitsForTheRebuildAndEntersOnce) {
    LookDownAt(0, 0);
    StepFrames(1);
    Spot* inside = MakeSpot("a", glm::vec3(2, 0, 1));
    OcclusionField::RegisterObject(inside);  // a second registration
    EXPECT_EQ(field->RegisteredCount(), 1);
    EXPECT_TRUE(field->ShouldRecalculateJobData());
    field->Update();
    EXPECT_TRUE(log.empty()) << "no test while a rebuild is pending";
    StepFrames(1);  // the rebuild at the end of this frame
    EXPECT_TRUE(log.empty());
    StepFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"enter a"});
    StepFrames(5);
    EXPECT_EQ(log.size(), 1u) << "staying inside: no more calls";
}

TEST_F(OcclusionFieldTest, LeavingAndComingBackGivesExitThenEnterAsTheFieldFollowsTheCamera) {
    LookDownAt(0, 0);
    MakeSpot("a", glm::vec3(8, 0, 0));
    StepFrames(2);
    ASSERT_EQ(log, std::vector<std::string>{"enter a"});
    LookDownAt(-20, 0);  // the field follows after the frame
    StepFrames(2);
    LookDownAt(0, 0);
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter a"}));
}

TEST_F(OcclusionFieldTest, TheWalkGoesFromTheLastObjectToTheFirst) {
    LookDownAt(0, 0);
    MakeSpot("a", glm::vec3(1, 0, 0));
    MakeSpot("b", glm::vec3(2, 0, 0));
    MakeSpot("c", glm::vec3(3, 0, 0));
    MakeSpot("far", glm::vec3(300, 0, 0));
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter c", "enter b", "enter a"}));
}

TEST_F(OcclusionFieldTest, WithoutACameraTheFieldTestsNothingWithOneError) {
    field->gameCamera = nullptr;
    MakeSpot("a", glm::vec3(0, 0, 0));
    StepFrames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(CountLogsContaining("has no game camera"), 1);
}

TEST_F(OcclusionFieldTest, UnregisteringWithoutAFieldDoesNothingAndRegisteringMakesOne) {
    Engine::DestroyImmediate(field->gameObject());
    Spot* spot = MakeSpot("a", glm::vec3(0), false);
    OcclusionField::UnregisterObject(spot);
    EXPECT_FALSE(OcclusionField::IsInstanceExist());
    OcclusionField::RegisterObject(spot);
    ASSERT_TRUE(OcclusionField::IsInstanceExist());
    EXPECT_TRUE(OcclusionField::Instance()->IsRegistered(spot));
}

TEST_F(OcclusionFieldTest, AFlagTheObjectChangesInItsOwnCallIsTheOneTheNextFrameComparesWith) {
    LookDownAt(0, 0);
    Spot* a = MakeSpot("a", glm::vec3(1, 0, 0));
    // The first time, a clears its flag in its call: the next frame finds
    // it inside and not occluded, and tells it again.
    int enters = 0;
    a->onEnter = [&] {
        if (++enters == 1) a->SetIsOccluded(false);
    };
    StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter a"}));
    EXPECT_TRUE(a->IsOccluded());
}

// Objects below a parent that moves have no kept position when the job
// runs: the main thread works theirs out after the job, so they enter and
// leave as roots do, on the main thread or on workers (above the pool's
// threshold), and an object whose transform is gone is skipped.
TEST_F(OcclusionFieldTest, PositionsTheJobCannotReadAreTestedOnTheMainThread) {
    for (const int workers : {0, 4}) {
        Engine::Jobs::SetWorkerCount(workers);
        log.clear();
        LookDownAt(0, 0);
        auto* parent = Engine::GameObject::Create("parent");
        parent->transform()->SetPosition(glm::vec3(-100, 0, 0));
        constexpr int kCount = Engine::Jobs::WorkerPool::kMinParallelCount + 500;
        std::vector<Spot*> spots;
        for (int i = 0; i < kCount; ++i) {
            // Every other one a root that stays inside the footprint.
            const glm::vec3 at(static_cast<float>(i % 9) - 4.0f, 0, static_cast<float>(i % 5) - 2.0f);
            Spot* spot = MakeSpot("s" + std::to_string(i), i % 2 == 0 ? at + glm::vec3(-100, 0, 0) : at);
            if (i % 2 == 0) spot->transform()->SetParent(parent->transform(), true);
            spots.push_back(spot);
        }
        // A spot whose tested transform is another object's, destroyed
        // while the spot stays registered.
        auto* marker = Engine::GameObject::Create("marker");
        struct Borrowing : Spot {
            Engine::Transform* borrowed = nullptr;
            Engine::Transform* OccludedTransform() const override { return borrowed; }
        };
        auto* borrowing = Engine::GameObject::Create("borrowing")->AddComponent<Borrowing>();
        borrowing->borrowed = marker->transform();
        borrowing->log = &log;
        OcclusionField::RegisterObject(borrowing);
        StepFrames(2);
        EXPECT_EQ(log.size(), static_cast<std::size_t>(kCount / 2) + 1)
            << workers << " workers: the roots and the marker";
        Engine::DestroyImmediate(marker);
        log.clear();
        parent->transform()->SetPosition(glm::vec3(0, 0, 0));  // the children come into view
        StepFrames(1);
        EXPECT_EQ(log.size(), static_cast<std::size_t>(kCount / 2)) << workers << " workers";
        EXPECT_TRUE(
            std::all_of(log.begin(), log.end(), [](const std::string& line) { return line.rfind("enter s", 0) == 0; }));
        log.clear();
        parent->transform()->SetPosition(glm::vec3(0, 0, 100));
        StepFrames(1);
        EXPECT_EQ(log.size(), static_cast<std::size_t>(kCount / 2)) << workers << " workers: they leave";
        for (std::size_t i = 0; i < spots.size(); ++i)
            EXPECT_EQ(spots[i]->IsOccluded(), i % 2 == 1) << workers << " workers, spot " << i;
        for (Spot* spot : spots) Engine::DestroyImmediate(spot->gameObject());
        Engine::DestroyImmediate(borrowing->gameObject());
        Engine::DestroyImmediate(parent);
    }
}

// ---- what objects do in their calls

TEST_F(OcclusionFieldTest, ObjectsMayUnregisterThemselvesOrOthersInTheirCalls) {
    LookDownAt(0, 0);
    Spot* a = MakeSpot("a", glm::vec3(1, 0, 0));
    Spot* b = MakeSpot("b", glm::vec3(2, 0, 0));
    Spot* c = MakeSpot("c", glm::vec3(3, 0, 0));
    Spot* d = MakeSpot("d", glm::vec3(4, 0, 0));
    // d, visited first, leaves by itself; c takes a (not visited yet) out.
    d->onEnter = [&] { OcclusionField::UnregisterObject(d); };
    c->onEnter = [&] { OcclusionField::UnregisterObject(a); };
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter d", "enter c", "enter b"}));
    EXPECT_FALSE(field->IsRegistered(a));
    EXPECT_FALSE(field->IsRegistered(d));
    EXPECT_EQ(field->RegisteredCount(), 2);
    // The rebuild closes the holes; the rest goes on as before.
    LookDownAt(-50, 0);
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter d", "enter c", "enter b", "exit c", "exit b"}));
    (void)b;
}

TEST_F(OcclusionFieldTest, AnObjectDestroyedOrAddedInACallAndAFieldDestroyedInOneAreSafe) {
    LookDownAt(0, 0);
    Spot* a = MakeSpot("a", glm::vec3(1, 0, 0));
    Spot* b = MakeSpot("b", glm::vec3(2, 0, 0));
    // b, visited first, destroys a (which unregisters as it goes) and adds
    // a new object, tested from the next rebuild on.
    b->onEnter = [&] {
        Engine::DestroyImmediate(a->gameObject());
        MakeSpot("late", glm::vec3(3, 0, 0));
    };
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter b"}));
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter late"}));
    // A call that destroys the field ends the walk.
    MakeSpot("x", glm::vec3(4, 0, 0));
    Spot* y = MakeSpot("y", glm::vec3(5, 0, 0));
    y->onEnter = [&] { Engine::DestroyImmediate(field->gameObject()); };
    StepFrames(2);
    EXPECT_EQ(log.back(), "enter y");
    EXPECT_FALSE(OcclusionField::IsInstanceExist());
    StepFrames(2);
}

// ---- workers

// Enters and exits of many objects over frames of a moving camera, with
// objects joining and leaving between frames, on `workers` workers.
std::vector<std::string> RunWithWorkers(OcclusionFieldTest& test, int workers,
                                        const std::function<Spot*(const std::string&, const glm::vec3&)>& make,
                                        const std::function<void(float, float)>& look,
                                        const std::function<void(int)>& step) {
    Engine::Jobs::SetWorkerCount(workers);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-60.0f, 60.0f);
    std::vector<Spot*> spots;
    for (int i = 0; i < 3000; ++i)
        spots.push_back(make("s" + std::to_string(i), glm::vec3(place(random), 0, place(random))));
    std::vector<std::string> events;
    for (Spot* spot : spots) {
        spot->log = &events;
        spot->half = glm::vec3(0.5f + static_cast<float>(random() % 4));
    }
    for (int frame = 0; frame < 120; ++frame) {
        look(40.0f * std::sin(frame * 0.1f), 40.0f * std::cos(frame * 0.07f));
        // Every fourth frame the membership changes (one object leaves, one
        // comes back), and the next frame waits for the rebuild.
        if (frame % 4 == 0) {
            OcclusionField::UnregisterObject(spots[random() % spots.size()]);
            OcclusionField::RegisterObject(spots[random() % spots.size()]);
        }
        step(frame);
        events.push_back("frame " + std::to_string(frame));
    }
    for (Spot* spot : spots) Engine::DestroyImmediate(spot->gameObject());
    (void)test;
    return events;
}

TEST_F(OcclusionFieldTest, ZeroOneAndFourWorkersGiveTheSameCalls) {
    const auto make = [this](const std::string& name, const glm::vec3& at) { return MakeSpot(name, at); };
    const auto look = [this](float x, float z) { LookDownAt(x, z); };
    const auto step = [this](int) { StepFrames(1); };
    const std::vector<std::string> serial = RunWithWorkers(*this, 0, make, look, step);
    EXPECT_GT(serial.size(), 1000u) << "objects enter and leave";
    EXPECT_EQ(RunWithWorkers(*this, 1, make, look, step), serial);
    EXPECT_EQ(RunWithWorkers(*this, 4, make, look, step), serial);
}

}  // namespace
}  // namespace Testing
