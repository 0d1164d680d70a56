#pragma once
// ObjectInParts: an object made of loose parts (its children with
// rigidbodies). Break detaches the object (keeping its pose), moves the
// parts listed in mainParts under the given root, lets every part's body
// fall with its push, and destroys the object after destroyDelay seconds
// of game time.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Combat {

class ObjectInParts : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> mainParts;
    glm::vec3 breakForce{0.0f, 2.0f, 0.0f};  // a velocity change of every part
    float destroyDelay = 5.0f;

    void Break(Engine::Transform* mainPartRoot);
    bool IsBroken() const { return isBroken_; }

    BOOST_DESCRIBE_CLASS(ObjectInParts, (), (mainParts, breakForce, destroyDelay), (), ())

private:
    bool isBroken_ = false;
};

}  // namespace Combat
