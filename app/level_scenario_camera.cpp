/*
 * Prints the rendering camera's pose and the shown or hidden state of camera-bound objects while a
 * level runs. A begin-frame hook drives Observe, which prints the pose on frames divisible by 60
 * and then compares the objects found with the list in watched_. The level-created event runs the
 * same comparison early. Both paths share watched_, so a state printed by one is not repeated by
 * the other.
 */
#include "app/level_scenario_camera.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenario_lines.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/disabled_by_camera_object.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "level/level.hpp"
#include "platform/events/event.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Game {
namespace {

// Before the frame's own work.
constexpr int kBeginFrameOrder = -1000;

class CameraLines final : public LevelCameraLines {
public:
    // The hook and the event handler both capture this, and the frame number is held by reference,
    // so the caller's counter and lines must outlive this object.
    CameraLines(ScenarioLines& lines, const int& frame) : lines_(lines), frame_(frame) {
        hook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::BeginFrame, kBeginFrameOrder, [this] { Observe(); });
        // A new level's objects are seen as it is made, before the camera's
        // bounds first meet them.
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level*) { ObserveObjects(); });
    }
    // The hook calls through a bare this, so it has to be removed before the members it reads are
    // gone.
    ~CameraLines() override { Engine::FrameDriver::RemoveHook(hook_); }

private:
    struct Watched {
        Engine::Ref<Level::DisabledByCameraObject> object;
        bool shown = false;
    };

    static bool IsLevelRunning() {
        return Level::BaseLevelManager::IsInstanceExist() && Level::BaseLevelManager::Instance()->CurrentLevel();
    }

    static Engine::Camera* RenderingCamera() {
        // When the controller exists its answer stands even if it is null; Observe then prints no
        // pose instead of falling back to Camera::main.
        if (Level::SingleCameraController::IsInstanceExist())
            return Level::SingleCameraController::Instance()->MainCamera();
        return Engine::Camera::main();
    }

    // Whether any of the object's triggered objects is shown.
    static bool IsShown(const Level::DisabledByCameraObject& object) {
        for (const Engine::Ref<Engine::GameObject>& triggered : object.triggeredObjects)
            if (const Engine::GameObject* alive = triggered.Get(); alive != nullptr && alive->activeSelf()) return true;
        return false;
    }

    // Lists the living triggered objects whether shown or not, as "[a, b]", or "[]" when none is
    // left.
    static std::string Names(const Level::DisabledByCameraObject& object) {
        std::string names;
        for (const Engine::Ref<Engine::GameObject>& triggered : object.triggeredObjects)
            if (const Engine::GameObject* alive = triggered.Get()) names += (names.empty() ? "" : ", ") + alive->name();
        return "[" + names + "]";
    }

    void Observe() {
        if (!IsLevelRunning()) return;
        // The second test stops a repeat if the hook runs again before the counter moves: frame
        // 120 prints once, 121 to 179 print nothing. Frame 0 counts too, since lastPoseFrame_
        // starts at -1.
        if (frame_ % 60 == 0 && frame_ != lastPoseFrame_) {
            lastPoseFrame_ = frame_;
            if (Engine::Camera* camera = RenderingCamera())
                lines_.Line("camera at %s, rotation %s, field of view %.2f",
                            Vector(camera->transform()->position()).c_str(),
                            Vector(camera->transform()->eulerAngles()).c_str(), Fixed(camera->fieldOfView));
        }
        ObserveObjects();
    }

    void ObserveObjects() {
        // Entries whose object is gone leave first, so the list does not grow from level to level
        // and the search below compares live objects.
        watched_.erase(std::remove_if(watched_.begin(), watched_.end(), [](const Watched& w) { return !w.object; }),
                       watched_.end());
        for (Level::DisabledByCameraObject* object : Engine::FindObjectsByType<Level::DisabledByCameraObject>()) {
            auto known = std::find_if(watched_.begin(), watched_.end(),
                                      [object](const Watched& w) { return w.object.Get() == object; });
            const bool shown = IsShown(*object);
            // An object seen for the first time prints its starting state; a known one prints just
            // when that state flips.
            if (known == watched_.end()) {
                watched_.push_back({object, shown});
                lines_.Line("camera bounds: %s starts with %s %s", object->gameObject()->name().c_str(),
                            Names(*object).c_str(), shown ? "shown" : "hidden");
            } else if (known->shown != shown) {
                known->shown = shown;
                lines_.Line("camera bounds: %s %s %s", shown ? "show" : "hide", object->gameObject()->name().c_str(),
                            Names(*object).c_str());
            }
        }
    }

    ScenarioLines& lines_;
    const int& frame_;
    int hook_ = 0;
    Engine::Subscription created_;
    int lastPoseFrame_ = -1;
    std::vector<Watched> watched_;
};

}  // namespace

std::unique_ptr<LevelCameraLines> WatchLevelCamera(ScenarioLines& lines, const int& frame) {
    return std::make_unique<CameraLines>(lines, frame);
}

}  // namespace Game
