#pragma once
// BaseCharacter: the player character and the survivors. It moves by
// pushing its rigidbody along the move request, faces its target while a
// unit is in target, can jump, and can be turned toward a rotation target.
//
// The push, in the physics step, is an acceleration of
//   request x (|request| x (speed + additive speed) x step x multiplier),
// so with a request that is not normalised the force grows with the square
// of its length (half the joystick, a quarter of the force). The look
// direction is the request turned by the angle of the current direction
// relative to the target, so a character strafing or backing away keeps
// facing it.
#include <boost/describe/class.hpp>
#include <functional>

#include "platform/events/event.hpp"
#include "units/base_unit.hpp"

namespace Units {

class BaseCharacter : public BaseUnit {
public:
    // Cleared by interactions while the character faces an interaction
    // point.
    bool CanPickWeapon = true;

    Engine::Event<bool> OnJumped;  // true at the start of a jump, false at its end

    void OnAllNearUnitsExit() override;
    void Respawn() override;
    void CustomFixedUpdate(float fixedDeltaTime) override;

    // Starts a jump: collisions with `collider` are ignored, the move
    // request becomes forward x speedMultiplayer, and after jumpTime
    // seconds of real time the jump ends (collisions restored, onJumpEnd
    // called, OnJumped(false)). False while a jump runs.
    bool TryJump(float jumpTime, float speedMultiplayer, Engine::Collider* collider,
                 std::function<void()> onJumpEnd = nullptr);
    bool IsJumped() const { return isJumped; }
    Engine::Transform* RotationTargetObject() const { return rotationTargetObject.Get(); }
    // Clearing it turns the body back to the facing at once.
    void SetRotationTargetObject(Engine::Transform* target);
    bool IsNeedToTurn() const { return isNeedToTurn; }

    BOOST_DESCRIBE_CLASS(BaseCharacter, (BaseUnit), (), (), ())

protected:
    BaseCharacter() = default;

    // Faces aimPoint while standing (magnitude 0 or less): the look
    // direction becomes the horizontal way there unless the character
    // already faces it; returns that way.
    glm::vec3 TryRotateCharacter(const glm::vec3& aimPoint, float magnitude);

    bool isNeedToTurn = false;
    bool isJumped = false;
    Engine::Ref<Engine::Transform> rotationTargetObject;
};

}  // namespace Units
