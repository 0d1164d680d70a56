#pragma once
// ShaderPropertiesSetter: publishes the player's position to every shader.
// While enabled it is called after every frame (the update loop's
// after-frame list) and, while a level manager with a current level and
// its player character exist, sets the global vector "_PlayerPosition" to
// the character's (x, y, z, 0); otherwise the vector keeps its last value.
#include <boost/describe/class.hpp>

#include "core/update/update_interfaces.hpp"
#include "platform/object/behaviour.hpp"

namespace Level {

class ShaderPropertiesSetter : public Engine::Behaviour, public Core::ILateUpdate {
public:
    // The property id of "_PlayerPosition", resolved once.
    static int PlayerPosition();

    void CustomLateUpdate(float deltaTime) override;

    BOOST_DESCRIBE_CLASS(ShaderPropertiesSetter, (), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered_ = false;
};

}  // namespace Level
