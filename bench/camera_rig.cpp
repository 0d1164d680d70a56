// The camera rig per frame: a brain over six virtual cameras that follow a
// target group of three walking members with per-axis damping and look at
// it, one blend running between two of them (a blend too long to end), and
// the speed-based zoom extension on the live camera; the rendering camera
// takes the blended view. Against the same poses computed with GLM in a
// plain loop (group centre, damped follow, look-at, zoom, one mix) in the
// same run. Target: at most 3 times the plain loop. Heap allocations per
// frame are counted over our frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "level/camera/camera_zoom_speed_based.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

// Times one camera frame in two ways: through the engine's brain, target group and zoom component,
// and over local arrays with GLM. Both sides take offsets, damping times and member paths from the
// same small functions, so a change there moves both. The engine scene is built on the first run
// of its benchmark and kept in a static slot, so later runs carry on from where the members stand,
// while the plain loop starts its poses afresh in every run.
constexpr int kCameras = 6;
constexpr int kMembers = 3;
constexpr float kStep = 1.0f / 60.0f;

const bool kRigRow = bench::ReportRow("camera rig: six cameras, one blend, zoom, a group of three, per frame",
                                      "BM_CameraRigFrame", "BM_PlainPosesFrame", "3", "allocs_per_frame", "0");

// Spreads the cameras so that their goals differ: camera 2 gets offset (2, 12, -12), and DampingOf
// gives it (0.7, 0.5, 1).
glm::vec3 OffsetOf(int camera) { return {static_cast<float>(camera), 10.0f + camera, -10.0f - camera}; }
glm::vec3 DampingOf(int camera) { return {0.5f + 0.1f * camera, 0.5f, 1.0f}; }
glm::vec3 MemberStart(int member) { return {3.0f * member, 0.0f, 1.0f * member}; }
glm::vec3 MemberStep(int member) { return {0.05f, 0.0f, 0.01f * (member + 1)}; }

// Sets up the engine side so that measured frames run inside a blend already in progress. The raw
// pointers refer to objects in the scene, so they must not be used after the destructor's reset.
struct Fixture {
    Fixture() {
        Engine::Platform::Reset();
        Game::RegisterAllTypes();
        Engine::SceneManager::CreateScene("Bench");
        Engine::GameObject* render = Engine::GameObject::Create("Render");
        render->AddComponent<Engine::Camera>();
        brain = render->AddComponent<Engine::CameraRig::CameraBrain>();
        brain->defaultBlend = {Engine::CameraRig::CameraBlendStyle::EaseInOut, 1e9f, {}};
        group = Engine::GameObject::Create("Group")->AddComponent<Engine::CameraRig::CameraTargetGroup>();
        for (int m = 0; m < kMembers; ++m) {
            members[m] = Engine::GameObject::Create("Member")->transform();
            members[m]->SetPosition(MemberStart(m));
            group->AddMember(members[m], 1.0f + m, 0.5f);
        }
        for (int c = 0; c < kCameras; ++c) {
            Engine::GameObject* object = Engine::GameObject::Create("Camera" + std::to_string(c));
            // The object stays inactive until its fields are filled in, so activation comes after
            // priority, targets and damping are set.
            object->SetActive(false);
            auto* camera = object->AddComponent<Engine::CameraRig::VirtualCamera>();
            camera->priority = c == 0 ? 20 : 10;
            camera->follow = group->transform();
            camera->lookAt = group->transform();
            camera->body.followOffset = OffsetOf(c);
            camera->body.damping = DampingOf(c);
            if (c == 1) {
                // The zoom sits on camera 1 because that camera is raised to priority 30 below and
                // becomes the incoming side of the blend; the plain loop puts its zoomed fov in
                // poses[1] to match.
                zoom = object->AddComponent<Level::CameraZoomSpeedBased>();
                zoom->positionUpdateMethod = Level::UpdateSettings::Update;
                zoom->dampingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
                zoom->cameraScaler.scalingMode = Level::ScalingMode::None;
                zoom->zoomSettings = static_cast<int>(Level::ZoomSettings::FOV);
            }
            object->SetActive(true);
            cameras[c] = camera;
        }
        zoom->SetTarget(members[0]);
        brain->ManualUpdate(kStep);  // camera 0 live
        cameras[1]->priority = 30;   // the blend from camera 0 to camera 1 starts, and never ends
        brain->ManualUpdate(kStep);
    }
    ~Fixture() { Engine::Platform::Reset(); }

    // The members move first, so that the zoom and then the brain work from this frame's
    // positions. The zoom is updated by hand, as no frame loop runs here.
    void Frame() {
        for (int m = 0; m < kMembers; ++m) members[m]->SetPosition(members[m]->position() + MemberStep(m));
        zoom->Update();
        brain->ManualUpdate(kStep);
        benchmark::DoNotOptimize(brain->CurrentState());
    }

    Engine::CameraRig::CameraBrain* brain = nullptr;
    Engine::CameraRig::CameraTargetGroup* group = nullptr;
    Level::CameraZoomSpeedBased* zoom = nullptr;
    std::array<Engine::Transform*, kMembers> members{};
    std::array<Engine::CameraRig::VirtualCamera*, kCameras> cameras{};
};

std::unique_ptr<Fixture>& SharedSlot() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

void BM_CameraRigFrame(benchmark::State& state) {
    std::unique_ptr<Fixture>& fixture = SharedSlot();
    if (fixture == nullptr) fixture = std::make_unique<Fixture>();
    long frames = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        fixture->Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_CameraRigFrame)->Unit(benchmark::kNanosecond);

// The same work written plainly over arrays.
struct PlainPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float fov = 60;
};

// Returns the part of distance to cover in this step. At time 0.5 and dt 1/60 the exponent is
// about -0.153, so about 14% of the gap closes per frame; at time 1 it is about 7%. A time of zero
// or less skips the division and covers the whole distance.
float Damp(float distance, float time, float dt) {
    return time > 0 ? distance * (1.0f - std::exp(-4.605170186f / time * dt)) : distance;
}

void BM_PlainPosesFrame(benchmark::State& state) {
    std::array<glm::vec3, kMembers> members{};
    std::array<float, kMembers> weights{};
    for (int m = 0; m < kMembers; ++m) {
        members[m] = MemberStart(m);
        weights[m] = 1.0f + m;
    }
    std::array<PlainPose, kCameras> poses{};
    // Starts at the member's own position, so the first frame measures one step and not a jump
    // from elsewhere.
    glm::vec3 previous = members[0];
    float fov = 60;
    PlainPose outgoing;
    float elapsed = 0;
    for (auto _ : state) {
        for (int m = 0; m < kMembers; ++m) members[m] += MemberStep(m);
        // Member 0 moves about 0.051 a frame, which gives about 0.004 here, so the fov target
        // below is about 50.2 and fov eases down from 60.
        float delta = glm::distance(members[0], previous) * 5.0f * kStep;
        previous = members[0];
        glm::vec3 sum(0.0f);
        float total = 0;
        for (int m = 0; m < kMembers; ++m) {
            sum += members[m] * weights[m];
            total += weights[m];
        }
        // The weights 1, 2 and 3 make the total 6, so the division is defined; at the start
        // positions the centre is (4, 0, 1.33).
        glm::vec3 centre = sum / total;
        for (int c = 0; c < kCameras; ++c) {
            glm::vec3 goal = centre + OffsetOf(c);
            glm::vec3 damping = DampingOf(c);
            glm::vec3 d = goal - poses[c].position;
            poses[c].position +=
                glm::vec3(Damp(d.x, damping.x, kStep), Damp(d.y, damping.y, kStep), Damp(d.z, damping.z, kStep));
            poses[c].rotation = glm::quatLookAtLH(glm::normalize(centre - poses[c].position), glm::vec3(0, 1, 0));
        }
        float t = std::clamp(delta, 0.0f, 1.0f);
        fov += (50 + 50 * t - fov) * std::clamp(kStep, 0.0f, 1.0f);
        poses[1].fov = fov;
        elapsed += kStep;
        float w = std::clamp(elapsed / 1e9f, 0.0f, 1.0f);
        // Eases the linear share at both ends: 0.25 becomes about 0.156 and 0.5 stays 0.5.
        w = w * w * (3 - 2 * w);
        PlainPose view;
        view.position = glm::mix(outgoing.position, poses[1].position, w);
        view.rotation = glm::normalize(glm::slerp(outgoing.rotation, poses[1].rotation, w));
        view.fov = outgoing.fov + (poses[1].fov - outgoing.fov) * w;
        benchmark::DoNotOptimize(view);
        // The view reads poses[1] alone, so without this the compiler could drop the work for the
        // other five cameras.
        benchmark::DoNotOptimize(poses);
    }
}
BENCHMARK(BM_PlainPosesFrame)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunSpecified(argc, argv)) return 1;
    // The fixture's destructor resets the platform, so it is run here rather than left to static
    // destruction after main.
    SharedSlot().reset();
    benchmark::Shutdown();
    return 0;
}
