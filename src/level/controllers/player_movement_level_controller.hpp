#pragma once
// PlayerMovementLevelController: turns the on-screen stick into the level's
// player character's move direction.
//
// Each physics step while the stick is held (FloatingJoystick's
// OnJoystickStatic), the deflection d is shaped by the curve:
// k = curve(|d|) held to 0 to 1 (0 when not finite: the unit never goes past
// its own speed), the request is k x d / |d| (the zero vector for |d| at or
// below 0.00001). A request of length approximately 0 moves nowhere;
// another (x, y) becomes the ground direction (x, 0, y), taken in the
// character's own space when IsLocalMovement is set. A character that is
// dead or in a jump is not steered. A release stops a living character that
// is not jumping, and so does the end of a jump while the stick is not held.
//
// Initialize (after the base step) follows the stick's two events and the
// character's jumps, and takes the curve from the remote player difficulty;
// the controller's destruction unfollows all three.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "level/base_level_controller.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Level {

class PlayerMovementLevelController : public BaseLevelController {
public:
    Engine::AnimationCurve moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    bool IsLocalMovement() const { return isLocalMovement_; }
    void SetIsLocalMovement(bool value) { isLocalMovement_ = value; }

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(PlayerMovementLevelController, (BaseLevelController),
                         (moveDirectionMagnitudeByJoystickMagnitude), (), ())

private:
    void Joystick_OnStatic(glm::vec2 direction);
    void Joystick_OnFinish();
    void Character_OnJumped(bool isJumpStarted);
    void MoveCharacter(glm::vec2 direction);
    void StopCharacter();
    void Unsubscribe();

    bool isLocalMovement_ = false;
    bool isSubscribed_ = false;
    // The character whose jumps are followed (unfollowed even after the
    // level let it go).
    Engine::Ref<Units::MainCharacter> followedCharacter_;
};

}  // namespace Level
