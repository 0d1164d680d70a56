#pragma once
// TutorialLevelController: the level controller of the first, tutorial
// level. It owns the level's in-world tutorial props, which the move
// tutorial drives: three world-space hint texts (drag to move, stop to let
// the weapon aim on its own, pick up the weapon), a trail of footstep
// sprites, and two trigger zones that tell when the player reaches the
// weapon pick-up spot and the first attack spot.
//
// - When it wakes, both zone trackers' objects are switched off.
// - PrepareForTutorial(shouldHideAll) stores each text's alpha and each
//   footstep's colour as the ones they are shown with (with shouldHideAll it
//   then sets them all transparent), switches both zone trackers on and
//   follows their enter events.
// - A zone fires once, for the player only (a collider whose attached
//   rigidbody carries the MainCharacter): the controller stops following
//   that zone, switches its tracker off and raises OnPlayerInAttackZone or
//   OnPlayerInWeaponPickUpZone. The two zones fire independently.
// - ShowStopToAutoAimText and ShowPickUpWeaponText fade their text to its
//   stored alpha over showTextAnimationInfo (duration, ease and delay);
//   ShowDragToMoveTextWithSteps fades the drag text and tweens every
//   footstep to its stored colour in one sequence, with the info's ease and
//   delay. The tweens are linked to the controller's object.
// - AfterInitialize makes the HUD's button revealer for the level
//   (TutorialLevelButtonsOpener) when the scene's window manager has both
//   the overlay and the game window open, else none; the revealer is
//   destroyed with the controller.
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "level/base_level_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/color.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {
class TutorialLevelButtonsOpener;
}

namespace Level {

class TutorialLevelController : public BaseLevelController {
public:
    Engine::Ref<Engine::UI::Text> stopToAutoAimText;
    Engine::Ref<Engine::UI::Text> pickUpWeaponText;
    Engine::Ref<Engine::UI::Text> dragToMoveText;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> steps;
    UI::TweenAnimationInfo showTextAnimationInfo;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> attackZoneTriggerTracker;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> pickUpWeaponTriggerTracker;

    TutorialLevelController();
    ~TutorialLevelController() override;

    void Awake() override;
    void AfterInitialize() override;
    void OnDestroy() override;

    void PrepareForTutorial(bool shouldHideAll);
    void ShowStopToAutoAimText();
    void ShowPickUpWeaponText();
    void ShowDragToMoveTextWithSteps();

    Engine::Event<>& OnPlayerInAttackZone() { return onPlayerInAttackZone; }
    Engine::Event<>& OnPlayerInWeaponPickUpZone() { return onPlayerInWeaponPickUpZone; }

    bool HasButtonsOpener() const { return tutorialLevelButtonsOpener != nullptr; }

    BOOST_DESCRIBE_CLASS(TutorialLevelController, (BaseLevelController),
                         (stopToAutoAimText, pickUpWeaponText, dragToMoveText, steps, showTextAnimationInfo,
                          attackZoneTriggerTracker, pickUpWeaponTriggerTracker),
                         (), ())

private:
    void AttackZone_OnEnter(Engine::Collider* mainCollider, Engine::Collider* other);
    void PickUpWeaponZone_OnEnter(Engine::Collider* mainCollider, Engine::Collider* other);
    // Stops following the zone and switches its tracker off.
    void Disarm(FyrnCommon::Colliders::TriggerEventsTracker* tracker,
                void (TutorialLevelController::*handler)(Engine::Collider*, Engine::Collider*));
    void FadeText(Engine::UI::Text* text, float alpha);

    float stopToAutoAimTextAlpha = 1;
    float pickUpWeaponTextAlpha = 1;
    float dragToMoveTextAlpha = 1;
    std::vector<Engine::Color> stepsColors;
    std::unique_ptr<UI::TutorialLevelButtonsOpener> tutorialLevelButtonsOpener;
    Engine::Event<> onPlayerInAttackZone;
    Engine::Event<> onPlayerInWeaponPickUpZone;
};

}  // namespace Level
