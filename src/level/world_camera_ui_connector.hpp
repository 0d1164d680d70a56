#pragma once
// WorldCameraUiConnector: beside a world-space canvas, gives the canvas the
// scene's world-UI camera when it starts (the single camera controller's
// WorldUiCamera, when that controller exists). Reset, the authoring aid,
// takes the canvas of its own object.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/canvas.hpp"

namespace Level {

class WorldCameraUiConnector : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Canvas> canvas;

    void Start() override;
    void Reset();

    BOOST_DESCRIBE_CLASS(WorldCameraUiConnector, (), (canvas), (), ())
};

}  // namespace Level
