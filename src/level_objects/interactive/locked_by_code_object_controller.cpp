/*
 * Carries a code lock from a character entering a trigger, through a timed interaction and a code
 * window, to the open state. Initialize picks the interactable and subscribes to the trigger;
 * entering it queues an interaction whose callback leads to InteractionCompleted, and the window's
 * callback leads to Unlock. Both callbacks go through a Ref and look the lock up again, since it
 * may be gone by then. While interactionComponent_ is set, there is an interaction that leaving,
 * unlocking or destruction must withdraw.
 */
#include "level_objects/interactive/locked_by_code_object_controller.hpp"

#include "behaviour/interaction/character_interaction_component.hpp"
#include "core/model/common_objects_data.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/format.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/main_character.hpp"
#include "windows/enter_code_window.hpp"

namespace LevelObjects {

LockedByCodeObjectController::LockedByCodeObjectController() {
    playAnimationInfo_.animationType = Units::AnimationType::Interacting;
}

LockedByCodeObjectController::~LockedByCodeObjectController() = default;

std::vector<int> LockedByCodeObjectController::AvailableNumbersNonCached() {
    std::vector<int> numbers;
    for (int number = FIRST_AVAILABLE_NUMBER; number <= LAST_AVAILABLE_NUMBER; ++number) numbers.push_back(number);
    return numbers;
}

std::string LockedByCodeObjectController::CheckCode(const std::string& code) {
    // The length is checked first, then each character against '1' to '8'. "1234" returns an empty
    // string, which means valid; "1290" is refused at the '9'.
    if (code.size() != CODE_LENGTH)
        return Engine::Format("Wrong code. Code must contains 4 numbers from {0} to {1} inclusive.",
                              FIRST_AVAILABLE_NUMBER, LAST_AVAILABLE_NUMBER);
    for (char digit : code)
        if (digit < '0' + FIRST_AVAILABLE_NUMBER || digit > '0' + LAST_AVAILABLE_NUMBER)
            return Engine::Format("Wrong code. Code must contains only numbers from {0} to {1} inclusive.",
                                  FIRST_AVAILABLE_NUMBER, LAST_AVAILABLE_NUMBER);
    return {};
}

std::string LockedByCodeObjectController::CheckContent() const {
    // Checks the authored code in remoteInfo, not the virtual RightCode(), so a code supplied by
    // an override is not covered.
    const std::string fault = CheckCode(remoteInfo.rightCode);
    if (fault.empty()) return {};
    return "code lock " + Engine::Log::Printable(gameObject()->name()) + ": " + fault;
}

::Behaviour::InteractedObjectData* LockedByCodeObjectController::InteractedObjectData() {
    const CodeLockInteractableObjectInfo& info = inGameInfo.interactableObjectInfo;
    // Assigning the new record destroys the previous one, so a pointer from an earlier call must
    // not be kept across another call.
    interactedObjectData_ = std::make_unique<::Behaviour::InteractedObjectData>(
        Core::CommonObjectsData::GetInteractableData(info.interactionType), info.spawnUiTransform.Get(),
        info.progressUiTransform.Get());
    return interactedObjectData_.get();
}

void LockedByCodeObjectController::Initialize(const std::string& connectedObjectAnalyticKey, int uniqIndex) {
    LockableObjectController::Initialize(connectedObjectAnalyticKey, uniqIndex);
    // The lock is its own interactable unless a link is requested and resolves. The two fields
    // must change together: the Ref tells whether the component still exists, the raw pointer is
    // what gets passed on.
    interactableValue_ = this;
    interactable_ = this;
    if (inGameInfo.shouldUseExistedInteractableObject) {
        if (::Behaviour::IInteractable* linked = inGameInfo.interfaceLink.Value()) {
            interactableValue_ = linked;
            interactable_ = inGameInfo.interfaceLink.linkedComponent;
        }
    }
    FollowTrigger(true);
}

void LockedByCodeObjectController::FollowTrigger(bool isOn) {
    // Unsubscribes from the remembered tracker rather than the authored one, which may have been
    // replaced since. Because this runs first even when switching on, a repeated Initialize does
    // not subscribe twice.
    if (FyrnCommon::Colliders::TriggerEventsTracker* followed = followedTrigger_.Get()) {
        followed->OnEnter.Remove(this, &LockedByCodeObjectController::TriggerEntered);
        followed->OnExit.Remove(this, &LockedByCodeObjectController::TriggerExited);
    }
    followedTrigger_.Reset();
    if (!isOn) return;
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = inGameInfo.openCodeTrigger.Get()) {
        trigger->OnEnter.Add(this, &LockedByCodeObjectController::TriggerEntered);
        trigger->OnExit.Add(this, &LockedByCodeObjectController::TriggerExited);
        followedTrigger_ = trigger;
    }
}

void LockedByCodeObjectController::TriggerEntered(Engine::Collider* /*trigger*/, Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (IsUnLocked() || !InteractableObject::IsMainCharacter(other, character)) return;
    auto* interaction = character->GetUnitComponent<::Behaviour::CharacterInteractionComponent>();
    if (interaction == nullptr || !interactable_ || interactableValue_ == nullptr) return;
    // Stored before TrySetup, so that a callback arriving during that call would find the field
    // already set and could clear it.
    interactionComponent_ = interaction;
    const Engine::Ref<LockedByCodeObjectController> self(this);
    ::Behaviour::InteractionComponentSequenceInfo info(
        interactableValue_,
        [self](Units::BaseObject*, bool isComplete) {
            if (LockedByCodeObjectController* lock = self.Get()) lock->InteractionCompleted(isComplete);
        },
        nullptr);
    interaction->TrySetup(std::move(info), true);
}

void LockedByCodeObjectController::TriggerExited(Engine::Collider* /*trigger*/, Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    // Leaving matters only while an interaction is held. Once the window has been opened the field
    // is empty, and walking away does nothing here.
    if (!InteractableObject::IsMainCharacter(other, character) || !interactionComponent_) return;
    StopInteraction();
}

void LockedByCodeObjectController::StopInteraction() {
    ::Behaviour::CharacterInteractionComponent* interaction = interactionComponent_.Get();
    // Cleared before Stop, so a callback made from within Stop finds nothing left to withdraw. The
    // raw pointer is used only after interactable_ confirms that its component still exists.
    interactionComponent_.Reset();
    if (interaction != nullptr && interactable_) interaction->Stop(interactableValue_);
}

void LockedByCodeObjectController::InteractionCompleted(bool isComplete) {
    // An interrupted interaction opens no window, and neither does one that finishes after the
    // lock was opened some other way.
    if (!isComplete || IsUnLocked()) return;
    // This interaction has ended by itself, so a later exit or Unlock must not stop it.
    interactionComponent_.Reset();
    if (UI::WindowManager::IsInstanceExist()) {
        const Engine::Ref<LockedByCodeObjectController> self(this);
        auto info = std::make_shared<Windows::EnterCodeWindowInfo>(
            RightCode(),
            [self] {
                if (LockedByCodeObjectController* lock = self.Get()) lock->Unlock(false);
            },
            AvailableNumbersNonCached(), IsAnyCodeWrong());
        UI::WindowManager::Instance()->ShowWindowWithInfo<Windows::EnterCodeWindow>(info);
        // Showing the window may end in this object's destruction; the members used below would
        // then be invalid.
        if (!self) return;
    }
    Persistence::AnalyticManager::CodeLockStarted(analyticKey);
    OnWindowShown.Raise();
}

void LockedByCodeObjectController::Unlock(bool isFromInitialize) {
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = inGameInfo.openCodeTrigger.Get())
        trigger->gameObject()->SetActive(false);
    // If switching the trigger off has already led to TriggerExited, the field is empty and Stop
    // is not called a second time.
    if (interactionComponent_) StopInteraction();
    if (!isFromInitialize) Persistence::AnalyticManager::CodeLockCompleted(analyticKey);
    // Comes last, so OnUnLocked handlers run with the trigger off and the interaction withdrawn.
    LockableObjectController::Unlock(isFromInitialize);
}

void LockedByCodeObjectController::OnDestroy() {
    FollowTrigger(false);
    if (interactionComponent_) StopInteraction();
}

}  // namespace LevelObjects
