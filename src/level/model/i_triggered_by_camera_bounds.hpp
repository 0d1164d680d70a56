#pragma once
// ITriggeredByCameraBounds: a component that the camera's bounds volume
// (CameraBounds, level/camera/camera_bounds.hpp) tells when its collider
// enters the volume and when it leaves it.
namespace Level {

class ITriggeredByCameraBounds {
public:
    virtual ~ITriggeredByCameraBounds() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace Level
