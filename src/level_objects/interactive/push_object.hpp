#pragma once
// PushObject: a crate or cart that the player pushes along its free axes
// only. Its body is kinematic except in the physics steps in which the main
// character touching it moves along a free axis.
//
// Enabled: the body is made kinematic, the move axis is (0 for a position
// axis the body's constraints freeze, else 1) per axis, and the object
// joins the game's physics-step list; disabled, it leaves it. A collision
// that begins with a collider carrying a MainCharacter remembers that
// character, one that ends forgets it; trigger contacts change nothing.
//
// Each physics step: with no character the body stays kinematic; else d is
// the dot of the normalised move axis and the character's normalised
// target move direction (a vector shorter than 0.00001 normalises to
// zero), and the body is pushable (not kinematic) when
// d >= 1 - moveDotProduct or d <= moveDotProduct - 1, kinematic otherwise.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "core/update/update_interfaces.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Units {
class MainCharacter;
}

namespace LevelObjects {

class PushObject : public Engine::Behaviour, public Core::IFixedUpdate {
public:
    Engine::Ref<Engine::Rigidbody> body;
    float moveDotProduct = 0.1f;

    ~PushObject() override;

    // Whether the body may be pushed for a character moving in `direction`.
    bool IsPushable(const glm::vec3& direction) const;
    const glm::vec3& GlobalMoveAxis() const { return globalMoveAxis_; }
    Units::MainCharacter* MainCharacter() const { return mainCharacter_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void CustomFixedUpdate(float fixedDeltaTime) override;

    BOOST_DESCRIBE_CLASS(PushObject, (), (body, moveDotProduct), (), ())

private:
    void Unregister();

    Engine::Ref<Units::MainCharacter> mainCharacter_;
    glm::vec3 globalMoveAxis_{0.0f};
    bool isRegistered_ = false;
};

}  // namespace LevelObjects
