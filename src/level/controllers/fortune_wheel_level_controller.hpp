#pragma once
// FortuneWheelLevelController: where the offers' fortune wheel is created
// in this level (WheelTransform). No behaviour beyond the base.
#include <boost/describe/class.hpp>

#include "level/base_level_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace Level {

class FortuneWheelLevelController : public BaseLevelController {
public:
    Engine::Ref<Engine::Transform> wheelTransform;

    Engine::Transform* WheelTransform() const { return wheelTransform.Get(); }

    BOOST_DESCRIBE_CLASS(FortuneWheelLevelController, (BaseLevelController), (wheelTransform), (), ())
};

}  // namespace Level
