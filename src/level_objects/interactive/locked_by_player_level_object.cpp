/*
 * Lets a character of sufficient level open an object by finishing a lock-picking interaction,
 * then plays the opening once. Awake subscribes to the trigger, TriggerEntered queues the
 * interaction, and its callback calls Unlock, which is also public and does not check the level
 * itself. isOpened_ guards both entry and unlocking, and followedTrigger_ remembers which tracker
 * must be unsubscribed.
 */
#include "level_objects/interactive/locked_by_player_level_object.hpp"

#include "behaviour/interaction/character_interaction_component.hpp"
#include "core/model/common_objects_data.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "progression/experience_manager.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

LockedByPlayerLevelObject::LockedByPlayerLevelObject() {
    playAnimationInfo_.animationType = Units::AnimationType::Interacting;
}

LockedByPlayerLevelObject::~LockedByPlayerLevelObject() = default;

::Behaviour::InteractedObjectData* LockedByPlayerLevelObject::InteractedObjectData() {
    if (!interactedObjectData_) {
        interactedObjectData_ = std::make_unique<::Behaviour::InteractedObjectData>(
            Core::CommonObjectsData::GetInteractableData(::Behaviour::InteractionType::LockPicking), transform(),
            transform());
        // Set on this object's own record right after it is built; later reads return the same
        // record with the flag in place.
        interactedObjectData_->interruptOnMove = true;
    }
    return interactedObjectData_.get();
}

void LockedByPlayerLevelObject::Awake() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = startLockpickingTrigger.Get()) {
        trigger->OnEnter.Add(this, &LockedByPlayerLevelObject::TriggerEntered);
        followedTrigger_ = trigger;
    }
    // Runs even without a trigger, since Unlock can be called directly. OnDestroy makes the
    // matching DeInitialize calls.
    for (::Behaviour::MaterialAnimationSequence& sequence : unlockMaterialAnimationSequences) sequence.Initialize();
}

void LockedByPlayerLevelObject::Unfollow() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = followedTrigger_.Get())
        trigger->OnEnter.Remove(this, &LockedByPlayerLevelObject::TriggerEntered);
    followedTrigger_.Reset();
}

void LockedByPlayerLevelObject::OnDestroy() {
    Unfollow();
    for (::Behaviour::MaterialAnimationSequence& sequence : unlockMaterialAnimationSequences) sequence.DeInitialize();
}

void LockedByPlayerLevelObject::TriggerEntered(Engine::Collider* /*trigger*/, Engine::Collider* other) {
    // The required level itself is enough: with playerLevelToUnlock at 5, level 4 returns here and
    // level 5 goes on.
    if (isOpened_ || Progression::ExperienceManager::CurrentLevel() < playerLevelToUnlock) return;
    Units::MainCharacter* character = nullptr;
    if (!InteractableObject::IsMainCharacter(other, character)) return;
    auto* interaction = character->GetUnitComponent<::Behaviour::CharacterInteractionComponent>();
    if (interaction == nullptr) return;
    const Engine::Ref<LockedByPlayerLevelObject> self(this);
    ::Behaviour::InteractionComponentSequenceInfo info(
        this,
        [self](Units::BaseObject*, bool isComplete) {
            // An interrupted attempt leaves the object locked and still subscribed, so entering
            // the trigger again starts another.
            if (LockedByPlayerLevelObject* object = self.Get(); object != nullptr && isComplete) object->Unlock();
        },
        nullptr);
    interaction->TrySetup(std::move(info), true);
}

void LockedByPlayerLevelObject::Unlock() {
    if (isOpened_) return;
    // Set before anything is played or raised, so a second completion or a call from an OnOpen
    // handler returns at the check above.
    isOpened_ = true;
    // Taken before Unfollow, which empties followedTrigger_; read afterwards it would be null and
    // the trigger would stay enabled.
    FyrnCommon::Colliders::TriggerEventsTracker* trigger = followedTrigger_.Get();
    Unfollow();
    if (trigger != nullptr) trigger->Disable();
    if (ObjectTweens* tweens = unlockObjectTweens.Get()) tweens->StartTweens(false);
    for (UI::EffectGenerationInfo& effect : unlockEffectGenerationInfos)
        if (effect.HasEffect()) effect.CreateAndPlayEffect();
    if (Engine::Animator* animator = unlockObjectAnimator.Get()) animator->SetTrigger(UnlockTriggerHash());
    for (::Behaviour::MaterialAnimationSequence& sequence : unlockMaterialAnimationSequences)
        sequence.StartAnimation(false, false, nullptr);
    // Raised after every visual part has been started, though not necessarily finished.
    OnOpen.Raise();
}

}  // namespace LevelObjects
