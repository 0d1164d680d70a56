/*
 * Plain camera operations for a scene without a concrete controller: shows finish at once and a
 * shake is only a flag plus one-shot callbacks.
 */
#include "level/camera/single_camera_controller.hpp"

#include <utility>

namespace Level {

void SingleCameraController::ShowTarget(Engine::Transform*, float, Callback startShowCallback, Callback shownCallback,
                                        Callback callback) {
    if (startShowCallback) startShowCallback();
    if (shownCallback) shownCallback();
    if (callback) callback();
}

void SingleCameraController::ShakeCurrentCamera(float, float, float) {}

void SingleCameraController::AddShakeEndedCallback(Callback callback) {
    if (callback) shakeEndedCallbacks.push_back(std::move(callback));
}

void SingleCameraController::EndShake() {
    // Cleared first, so a callback that starts another shake keeps its flag.
    isShakeWorking = false;
    RunShakeEndedCallbacks();
}

void SingleCameraController::RunShakeEndedCallbacks() {
    std::vector<Callback> callbacks;
    // Callbacks added during the loop land in the emptied member and wait for the next end.
    callbacks.swap(shakeEndedCallbacks);
    for (auto& callback : callbacks) callback();
}

}  // namespace Level
