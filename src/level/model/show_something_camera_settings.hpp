#pragma once
// ShowSomethingCameraSettings: how a level object shows itself with the
// camera when it opens, is completed or fixed. TryShowCamera(linkedObject,
// callback):
//   - with virtualCamera: its object is activated with priority 99 (below
//     the game camera's show cameras); after delayForReturnCamera seconds of
//     game time its priority returns to 0 and its object is deactivated, and
//     the callback is registered to run when the brain has finished blending
//     away (GameCameraController::AddCameraChangedCallback);
//   - else with pointerTransform: the scene's camera shows it for
//     delayForReturnCamera seconds, the callback running when the camera has
//     arrived (before the hold);
//   - else the callback runs at once.
// The return of the camera is bound to the camera itself; only the callback
// is bound to the linked object: with that object destroyed during the
// delay, the camera still returns and the callback is dropped.
//
// The camera's return is bound to the camera, not to the linked object:
// only the callback dies with the linked object, so destroying it during the
// delay cannot leave its camera at show priority with the game camera on it.
//
// TryShowCamera is defined with the game camera (level/camera/).
#include <boost/describe/class.hpp>
#include <functional>

#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace Level {

struct ShowSomethingCameraSettings {
    static constexpr int SHOW_CAMERA_PRIORITY = 99;

    Engine::Ref<Engine::CameraRig::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::Transform> pointerTransform;
    float delayForReturnCamera = 1.5f;

    void TryShowCamera(Engine::GameObject* linkedObject, std::function<void()> callback) const;
};
BOOST_DESCRIBE_STRUCT(ShowSomethingCameraSettings, (), (virtualCamera, pointerTransform, delayForReturnCamera))

}  // namespace Level
