#pragma once
// CameraBounds: a trigger volume carried by the camera. When a collider
// enters it and the collider's object has a component implementing
// ITriggeredByCameraBounds, that component's Enter runs; when it leaves,
// its Exit.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Level {

class CameraBounds : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    BOOST_DESCRIBE_CLASS(CameraBounds, (), (), (), ())
};

}  // namespace Level
