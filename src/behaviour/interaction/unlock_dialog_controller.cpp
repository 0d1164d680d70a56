/*
 * Turns dialog events into queued animation steps, so that reactions arriving close together play
 * in turn rather than cutting each other off. The event handlers append to dialogQueue_, while one
 * coroutine, started in the constructor, takes from its front. StartControl must run before a step
 * can arrive, since it stores the steps and makes the subscriptions. Calls that leave the class
 * may end this controller or the dialog object, so code that continues after them looks at
 * isDisposed_ and the references again. Dispose closes both sides, the subscriptions and the
 * coroutine.
 */
#include "behaviour/interaction/unlock_dialog_controller.hpp"

#include <utility>

#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/fixable_object_saved_data.hpp"
#include "platform/object/game_object.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_object.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace Behaviour {

UnlockDialogController::UnlockDialogController(ISurvivorDialogObject* dialogObject,
                                               Units::BaseObject* connectedCharacter, StartRoutine startRoutine,
                                               StopRoutine stopRoutine)
    : dialogObject_(dialogObject),
      connectedCharacter_(connectedCharacter),
      startRoutine_(std::move(startRoutine)),
      stopRoutine_(std::move(stopRoutine)) {
    // Without a character the component reference stays empty. Steps are then still queued, taken
    // and waited for, but PlayStep plays nothing.
    if (connectedCharacter != nullptr)
        animationUnitComponent_ = connectedCharacter->GetUnitComponent<Units::AnimationUnitComponent>();
    // Done in the body, when the members are all constructed, because RunSteps reads the queue
    // through this. With an empty start operation no routine exists: events are still passed on,
    // but queued steps stay where they are.
    if (startRoutine_) dialogRoutine_ = startRoutine_(RunSteps());
}

UnlockDialogController::~UnlockDialogController() { Dispose(); }

void UnlockDialogController::StartControl(const DialogsStates& dialogsStates,
                                          const LevelObjects::DialogsData& dialogData,
                                          const std::vector<Inventory::ItemData>& neededItems, bool isItemsGiven,
                                          const std::string& overridenOpenText) {
    // The handlers read these steps long after this call, so they work on a clone and not on the
    // caller's reference.
    dialogsStates_ = dialogsStates.Clone();
    ISurvivorDialogObject* dialogObject = dialogObject_.Get();
    if (dialogObject == nullptr || isDisposed_) return;
    dialogObject->EnableDialogObject(dialogData, neededItems, Inventory::PlayerStorageController::AllAvailableStorage(),
                                     connectedCharacter_.Get(), overridenOpenText);
    dialogObject->SetSavedData(std::make_shared<Level::FixableObjectSavedData>(dialogObject->SaveKey(), isItemsGiven));
    // The set-up may end the dialog object (or this controller, through a
    // listener); nothing more is followed then.
    dialogObject = dialogObject_.Get();
    if (dialogObject == nullptr || isDisposed_) return;
    // Each pair of this and method added here is removed by the same pair in Unsubscribe; an event
    // added to one list needs its line in the other.
    dialogObject->DialogUnlocked().Add(this, &UnlockDialogController::DialogUnlocked);
    dialogObject->SpeakingStarted().Add(this, &UnlockDialogController::SpeakingStarted);
    dialogObject->SpeakingEnded().Add(this, &UnlockDialogController::SpeakingEnded);
    dialogObject->DialogSequenceStarted().Add(this, &UnlockDialogController::SequenceStarted);
    dialogObject->DialogSequenceEnded().Add(this, &UnlockDialogController::SequenceEnded);
    dialogObject->ItemsGiven().Add(this, &UnlockDialogController::ItemsGiven);
    // Set only once the handlers are in place. A StartControl that returned at an earlier check
    // leaves it false, and Unsubscribe then touches nothing.
    isSubscribed_ = true;
    beforeUnlockLoopSoundController_ = dialogObject->BeforeUnlockLoopSoundController();
    if (Units::PlayerEntranceLoopSoundController* sound = beforeUnlockLoopSoundController_.Get()) {
        const Units::BaseObject* survivor = connectedCharacter_.Get();
        const bool survivorAlive = survivor != nullptr && survivor->IsAlive;
        const Engine::GameObject* object = dialogObject->DialogGameObject();
        const bool active = object != nullptr && object->activeInHierarchy();
        // A living survivor with an active, unopened object gives true && true && !false, so the
        // sound may play. If the saved record given above has already opened the object, the last
        // term is false and the sound stays off.
        sound->SetCanPlay(survivorAlive && active && !dialogObject->IsOpened());
    }
}

void UnlockDialogController::Dispose() {
    if (isDisposed_) return;
    // Set before anything is torn down, so a call that comes back here during the teardown returns
    // at once.
    isDisposed_ = true;
    StopLoopSound();
    Unsubscribe();
    dialogQueue_.clear();
    // The member is emptied before the stop operation runs. The routine must not resume after
    // this, because RunSteps reads members of this controller; without a stop operation it is
    // therefore cancelled directly.
    if (std::shared_ptr<Engine::TaskState> routine = std::exchange(dialogRoutine_, nullptr)) {
        if (stopRoutine_)
            stopRoutine_(routine);
        else
            routine->Cancel();
    }
    OnItemsGiven.Clear();
    OnDialogUnlocked.Clear();
    OnSpeakingStarted.Clear();
    OnSpeakingEnded.Clear();
    OnDialogSequenceStarted.Clear();
    OnDialogSequenceEnded.Clear();
    sequenceEndedHandler_ = nullptr;
}

void UnlockDialogController::Unsubscribe() {
    if (!isSubscribed_) return;
    // Cleared even when the dialog object is already gone, as there is then nothing left to remove
    // the handlers from.
    isSubscribed_ = false;
    ISurvivorDialogObject* dialogObject = dialogObject_.Get();
    if (dialogObject == nullptr) return;
    dialogObject->DialogUnlocked().Remove(this, &UnlockDialogController::DialogUnlocked);
    dialogObject->SpeakingStarted().Remove(this, &UnlockDialogController::SpeakingStarted);
    dialogObject->SpeakingEnded().Remove(this, &UnlockDialogController::SpeakingEnded);
    dialogObject->DialogSequenceStarted().Remove(this, &UnlockDialogController::SequenceStarted);
    dialogObject->DialogSequenceEnded().Remove(this, &UnlockDialogController::SequenceEnded);
    // The object lives until the frame ends and may raise ItemsGiven until
    // then; this controller no longer hears it.
    dialogObject->ItemsGiven().Remove(this, &UnlockDialogController::ItemsGiven);
}

void UnlockDialogController::StopLoopSound() {
    // The reference is empty until StartControl fills it, so a Dispose before that, or a dialog
    // without a loop sound, passes through here without effect.
    if (Units::PlayerEntranceLoopSoundController* sound = beforeUnlockLoopSoundController_.Get())
        sound->SetCanPlay(false);
}

void UnlockDialogController::DialogUnlocked(ISurvivorDialogObject& /*dialogObject*/) {
    // The sequence goes behind the steps already waiting: a queue holding the start step and an
    // unlock sequence of two gives start, first, second.
    for (const DialogStateModel& step : dialogsStates_.unlockCharacterStateSequence) dialogQueue_.push_back(step);
    StopLoopSound();
    // Raised last, since a listener may dispose this controller; nothing of it is used afterwards.
    // The two speaking handlers keep the same order.
    OnDialogUnlocked.Raise(*this);
}

void UnlockDialogController::SpeakingStarted(const UI::BubbleTextKey& key) {
    StopLoopSound();
    // Queued even if the step names no animation; it then still takes up its duration.
    dialogQueue_.push_back(dialogsStates_.startDialogState);
    OnSpeakingStarted.Raise(key);
}

void UnlockDialogController::SpeakingEnded() {
    StopLoopSound();
    dialogQueue_.push_back(dialogsStates_.endDialogState);
    OnSpeakingEnded.Raise();
}

void UnlockDialogController::ItemsGiven(ISurvivorDialogObject& /*dialogObject*/) { OnItemsGiven.Raise(); }

void UnlockDialogController::SequenceStarted(ISurvivorDialogObject& /*dialogObject*/) {
    OnDialogSequenceStarted.Raise(*this);
}

void UnlockDialogController::SequenceEnded(ISurvivorDialogObject& /*dialogObject*/) {
    // A listener may end this controller and drop its last owner: it is kept
    // for the call when it has one.
    std::shared_ptr<UnlockDialogController> kept = weak_from_this().lock();
    OnDialogSequenceEnded.Raise(*this);
    // Looked at again because a listener may have called Dispose, which also empties the handler.
    if (isDisposed_ || !sequenceEndedHandler_) return;
    // Called through a copy: the handler may dispose this controller, and Dispose sets
    // sequenceEndedHandler_ to null, which would destroy the function while it is still running.
    std::function<void(UnlockDialogController&)> handler = sequenceEndedHandler_;
    handler(*this);
}

Engine::Task<void> UnlockDialogController::RunSteps() {
    // The loop has no exit of its own; it ends when the routine is cancelled.
    while (true) {
        co_await Engine::WaitUntil([this] { return !dialogQueue_.empty(); });
        // Taken as a copy, since pop_front would leave a reference to the front dangling while the
        // step is played and its duration read.
        const DialogStateModel step = dialogQueue_.front();
        dialogQueue_.pop_front();
        PlayStep(step);
        // Steps never overlap. With a duration of 2, a step queued 0.5 after this one began waits
        // about 1.5 more before it is played.
        co_await Engine::Delay(step.duration);
    }
}

void UnlockDialogController::PlayStep(const DialogStateModel& step) {
    // Fetched for each step, as the survivor may have been destroyed while the previous duration
    // ran.
    Units::AnimationUnitComponent* animation = animationUnitComponent_.Get();
    if (animation == nullptr) return;
    // The change info wins over the plain state. When both are None nothing is played, yet
    // RunSteps still waits the duration, so such a step works as a pause.
    if (step.changeAnimationStateInfo.unitState != Units::AnimationType::None)
        step.changeAnimationStateInfo.ProcessChange(animation);
    else if (step.state != Units::AnimationType::None)
        animation->PlayAnimation(step.state, nullptr, false);
}

}  // namespace Behaviour
