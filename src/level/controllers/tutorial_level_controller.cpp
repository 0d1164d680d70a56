/*
 * Arms the tutorial's two zones and fades its hints in, in two phases. Awake leaves the zones off;
 * PrepareForTutorial hooks them up and records the looks that the Show methods later tween
 * towards. It therefore has to run while the texts and footsteps still have their authored look,
 * because a call made after hiding records transparent values. Each zone handler disarms its own
 * tracker and then raises its event, and OnDestroy unhooks what is left. A missing text, footstep
 * or tracker is skipped.
 */
#include "level/controllers/tutorial_level_controller.hpp"

#include <utility>

#include "platform/physics/rigidbody.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/sprite_renderer_tweens.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/hud/tutorial_level_buttons_opener.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/main_character.hpp"

namespace Level {
namespace {

// Looks for the character on the attached rigidbody's object, not on the collider's own, so a
// collider on a child object counts too. A collider without a body is not the player.
bool IsPlayer(const Engine::Collider* other) {
    if (other == nullptr) return false;
    const Engine::Rigidbody* body = other->attachedRigidbody();
    return body != nullptr && body->gameObject()->GetComponent<Units::MainCharacter>() != nullptr;
}

void SetTrackerActive(FyrnCommon::Colliders::TriggerEventsTracker* tracker, bool active) {
    if (tracker != nullptr) tracker->gameObject()->SetActive(active);
}

}  // namespace

TutorialLevelController::TutorialLevelController() = default;
TutorialLevelController::~TutorialLevelController() = default;

void TutorialLevelController::Awake() {
    // The handlers are added only in PrepareForTutorial, so the zones stay off until someone can
    // hear them.
    SetTrackerActive(attackZoneTriggerTracker.Get(), false);
    SetTrackerActive(pickUpWeaponTriggerTracker.Get(), false);
}

void TutorialLevelController::AfterInitialize() {
    if (!UI::WindowManager::IsInstanceExist()) return;
    UI::WindowManager* windows = UI::WindowManager::Instance();
    auto* universal = windows->GetActiveWindow<UI::UniversalWindow>();
    auto* game = windows->GetActiveWindow<UI::GameWindow>();
    // Both windows are needed; an early return leaves the opener null and HasButtonsOpener false.
    if (universal == nullptr || game == nullptr) return;
    tutorialLevelButtonsOpener = std::make_unique<UI::TutorialLevelButtonsOpener>(universal, game, level.Get());
}

void TutorialLevelController::OnDestroy() {
    tutorialLevelButtonsOpener.reset();
    // The trackers are separate objects that may outlive the controller, so handlers bound to it
    // must not stay behind.
    if (auto* tracker = attackZoneTriggerTracker.Get())
        tracker->OnEnter.Remove(this, &TutorialLevelController::AttackZone_OnEnter);
    if (auto* tracker = pickUpWeaponTriggerTracker.Get())
        tracker->OnEnter.Remove(this, &TutorialLevelController::PickUpWeaponZone_OnEnter);
}

void TutorialLevelController::PrepareForTutorial(bool shouldHideAll) {
    // Pairs a text with the member that keeps its alpha, so one loop can treat the three texts
    // alike.
    struct Entry {
        Engine::UI::Text* text;
        float* shownAlpha;
    };
    const Entry texts[] = {{stopToAutoAimText.Get(), &stopToAutoAimTextAlpha},
                           {pickUpWeaponText.Get(), &pickUpWeaponTextAlpha},
                           {dragToMoveText.Get(), &dragToMoveTextAlpha}};
    for (const Entry& entry : texts) {
        // A missing text keeps its stored alpha at the default of 1.
        if (entry.text == nullptr) continue;
        *entry.shownAlpha = entry.text->alpha();
        // Hiding comes after the read: a text at alpha 0.8 stores 0.8, goes to 0, and FadeText
        // later brings it back to 0.8.
        if (shouldHideAll) entry.text->SetAlpha(0);
    }
    stepsColors.clear();
    for (const auto& step : steps) {
        Engine::SpriteRenderer* renderer = step.Get();
        // A missing renderer still adds an entry, so that both lists keep the same indices: with
        // the second of three steps missing, the third one's colour stays at index 2.
        stepsColors.push_back(renderer != nullptr ? renderer->color : Engine::Color::white());
        if (renderer != nullptr && shouldHideAll) renderer->color.a = 0;
    }
    if (auto* tracker = attackZoneTriggerTracker.Get()) {
        SetTrackerActive(tracker, true);
        // Removing before adding keeps a repeated call from stacking a second subscription to the
        // same zone.
        tracker->OnEnter.Remove(this, &TutorialLevelController::AttackZone_OnEnter);
        tracker->OnEnter.Add(this, &TutorialLevelController::AttackZone_OnEnter);
    }
    if (auto* tracker = pickUpWeaponTriggerTracker.Get()) {
        SetTrackerActive(tracker, true);
        tracker->OnEnter.Remove(this, &TutorialLevelController::PickUpWeaponZone_OnEnter);
        tracker->OnEnter.Add(this, &TutorialLevelController::PickUpWeaponZone_OnEnter);
    }
}

void TutorialLevelController::Disarm(FyrnCommon::Colliders::TriggerEventsTracker* tracker,
                                     void (TutorialLevelController::*handler)(Engine::Collider*, Engine::Collider*)) {
    if (tracker == nullptr) return;
    tracker->OnEnter.Remove(this, handler);
    SetTrackerActive(tracker, false);
}

void TutorialLevelController::AttackZone_OnEnter(Engine::Collider*, Engine::Collider* other) {
    if (!IsPlayer(other)) return;
    // Disarms before raising, so a listener that arms the zones again through PrepareForTutorial
    // does not have that undone on return.
    Disarm(attackZoneTriggerTracker.Get(), &TutorialLevelController::AttackZone_OnEnter);
    onPlayerInAttackZone.Raise();
}

void TutorialLevelController::PickUpWeaponZone_OnEnter(Engine::Collider*, Engine::Collider* other) {
    if (!IsPlayer(other)) return;
    Disarm(pickUpWeaponTriggerTracker.Get(), &TutorialLevelController::PickUpWeaponZone_OnEnter);
    onPlayerInWeaponPickUpZone.Raise();
}

void TutorialLevelController::FadeText(Engine::UI::Text* text, float alpha) {
    if (text == nullptr) return;
    showTextAnimationInfo.Setup(Engine::TweenFade(*text, alpha, showTextAnimationInfo.Duration()), gameObject());
}

void TutorialLevelController::ShowStopToAutoAimText() { FadeText(stopToAutoAimText.Get(), stopToAutoAimTextAlpha); }

void TutorialLevelController::ShowPickUpWeaponText() { FadeText(pickUpWeaponText.Get(), pickUpWeaponTextAlpha); }

void TutorialLevelController::ShowDragToMoveTextWithSteps() {
    const float duration = showTextAnimationInfo.Duration();
    Engine::SequencePtr sequence = Engine::NewSequence();
    if (Engine::UI::Text* text = dragToMoveText.Get())
        sequence->Join(Engine::TweenFade(*text, dragToMoveTextAlpha, duration));
    // The colour list is empty until PrepareForTutorial has filled it, and steps is public and may
    // change size later; the second bound keeps the index inside both lists.
    for (std::size_t i = 0; i < steps.size() && i < stepsColors.size(); ++i)
        if (Engine::SpriteRenderer* renderer = steps[i].Get())
            sequence->Join(Engine::TweenColor(*renderer, stepsColors[i], duration));
    showTextAnimationInfo.Setup(sequence, gameObject());
}

}  // namespace Level
