/*
 * Steers the attached character from static joystick events, which reach whichever controller is
 * subscribed. Stick input passes through the response curve in Joystick_OnStatic and then through
 * MoveCharacter, which maps it to the ground plane. Releases and landings go to StopCharacter
 * instead. Both paths end in TrySetTargetMoveDirection and share the same test for a living
 * character that is not jumping.
 */
#include "level/controllers/player_movement_level_controller.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "level/model/player_difficulty_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/mathf.hpp"
#include "units/main_character.hpp"
#include "windows/floating_joystick.hpp"

namespace Level {

void PlayerMovementLevelController::Initialize(Level* level, LevelSaver* levelSaver) {
    BaseLevelController::Initialize(level, levelSaver);
    // Drops the subscriptions of an earlier Initialize, so a repeated call does not have each
    // stick event handled twice.
    Unsubscribe();
    Windows::FloatingJoystick::OnJoystickStatic().Add(this, &PlayerMovementLevelController::Joystick_OnStatic);
    Windows::FloatingJoystick::OnJoystickFinish().Add(this, &PlayerMovementLevelController::Joystick_OnFinish);
    // Remembered apart from attachedCharacter, which may change later: Unsubscribe must remove the
    // handler from the character it was added to.
    followedCharacter_ = attachedCharacter;
    if (Units::MainCharacter* character = followedCharacter_.Get())
        character->OnJumped.Add(this, &PlayerMovementLevelController::Character_OnJumped);
    isSubscribed_ = true;
    // Without a remote record the authored curve stays in use.
    if (const auto remote = Persistence::AbTestController::PlayerDifficultyInfo())
        moveDirectionMagnitudeByJoystickMagnitude = remote->moveDirectionMagnitudeByJoystickMagnitude;
}

void PlayerMovementLevelController::OnDestroy() { Unsubscribe(); }

void PlayerMovementLevelController::Unsubscribe() {
    if (!isSubscribed_) return;
    isSubscribed_ = false;
    Windows::FloatingJoystick::OnJoystickStatic().Remove(this, &PlayerMovementLevelController::Joystick_OnStatic);
    Windows::FloatingJoystick::OnJoystickFinish().Remove(this, &PlayerMovementLevelController::Joystick_OnFinish);
    if (Units::MainCharacter* character = followedCharacter_.Get())
        character->OnJumped.Remove(this, &PlayerMovementLevelController::Character_OnJumped);
    followedCharacter_ = nullptr;
}

void PlayerMovementLevelController::Joystick_OnStatic(glm::vec2 direction) {
    const float magnitude = glm::length(direction);
    // Never faster than the unit's own speed, whatever the curve gives
    // between its keys.
    const float shaped = moveDirectionMagnitudeByJoystickMagnitude.Evaluate(magnitude);
    // The finite test comes first because std::clamp passes NaN through.
    const float factor = std::isfinite(shaped) ? std::clamp(shaped, 0.0f, 1.0f) : 0.0f;
    // Dividing by the magnitude keeps the direction and replaces the length. For (0.3, 0.4) the
    // magnitude is 0.5; if the curve gives 1, the scale is 2 and the request is (0.6, 0.8). The
    // threshold avoids a division by zero.
    MoveCharacter(magnitude > 0.00001f ? direction * (factor / magnitude) : glm::vec2(0.0f));
}

void PlayerMovementLevelController::Joystick_OnFinish() { StopCharacter(); }

void PlayerMovementLevelController::Character_OnJumped(bool isJumpStarted) {
    // StopCharacter ignores a release made in mid-jump, so the landing has to stop the character
    // if the stick is no longer held.
    if (isJumpStarted) return;
    const Windows::FloatingJoystick* joystick = Windows::FloatingJoystick::Instance();
    if (joystick == nullptr || !joystick->IsInputActive()) StopCharacter();
}

void PlayerMovementLevelController::MoveCharacter(glm::vec2 direction) {
    Units::MainCharacter* character = attachedCharacter.Get();
    if (character == nullptr || !character->IsAlive || character->IsJumped()) return;
    glm::vec3 world(0.0f);
    if (!Engine::Mathf::Approximately(glm::length(direction), 0.0f)) {
        // The stick's y becomes world z, as y is the height axis.
        world = glm::vec3(direction.x, 0.0f, direction.y);
        if (isLocalMovement_) world = character->transform()->TransformDirection(world);
    }
    character->TrySetTargetMoveDirection(world);
}

void PlayerMovementLevelController::StopCharacter() {
    Units::MainCharacter* character = attachedCharacter.Get();
    if (character == nullptr || !character->IsAlive || character->IsJumped()) return;
    character->TrySetTargetMoveDirection(glm::vec3(0.0f));
}

}  // namespace Level
