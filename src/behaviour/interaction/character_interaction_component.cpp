/*
 * Runs one timed interaction at a time as a small state machine. TrySetup fills the fields and
 * joins the update loop, CustomUpdate waits for the player and then counts the time, and an ending
 * goes through CancelInteraction, which clears the state and sets up the next queued request. A
 * non-null interactableId marks the component as busy, and wasCharacterStanding tells a running
 * interaction from a waiting one. Callbacks may stop, replace or destroy the component while they
 * run. They are therefore called from local copies, and where code follows them, interactionNumber
 * and a reference to the component are checked before it goes on.
 */
#include "behaviour/interaction/character_interaction_component.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "core/haptics/haptic_settings.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/update/update_manager.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"
#include "platform/pool/object_pool.hpp"
#include "units/animation_unit_component.hpp"
#include "units/main_character.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace Behaviour {
namespace {

// Identifies a request by its explicit id, else by the address of its interactable; null when it
// has neither. The result is only compared, never dereferenced, so it stays usable after the
// interactable is destroyed.
const void* IdOf(const InteractionComponentSequenceInfo& info) {
    return info.interactableId != nullptr ? info.interactableId : static_cast<const void*>(info.interactable.Get());
}

// The angle in degrees between two directions; a direction of length 1e-5
// or less counts as zero, and then the angle is 0.
float AngleBetween(const glm::vec3& from, const glm::vec3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (glm::length(from) <= 1e-5f || glm::length(to) <= 1e-5f || lengths == 0.0f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel directions, and acos would then
    // return NaN. For (0,0,1) and (1,0,1) the dot product is 1 and the lengths multiply to about
    // 1.414, which gives a cosine of 0.707 and 45 degrees.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

void CharacterInteractionComponent::Initialize(Units::BaseObject* model) {
    // Null for a model that is not a MainCharacter; CustomUpdate then returns early and nothing
    // ever starts.
    mainCharacter = dynamic_cast<Units::MainCharacter*>(model);
    animationUnitComponent = model != nullptr ? model->GetUnitComponent<Units::AnimationUnitComponent>() : nullptr;
    const auto difficulty = Persistence::AbTestController::PlayerDifficultyInfo();
    // Without difficulty info the stop-on-enemy mode is off. The value is kept until the next
    // Initialize.
    shouldStopOnNearEnemyAndNotStanding = difficulty != nullptr && difficulty->shouldStopInteractOnNearEnemyAndMoving;
    Units::BaseSoundUnitComponent::Initialize(model);
}

// The active request hears a false result through StopAll, and the queued ones are dropped without
// a call.
void CharacterInteractionComponent::Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) {
    Units::BaseSoundUnitComponent::Kill(killerName, killedAttackInfo);
    StopAll();
}

// Takes back what is registered outside the component: the playing sound, the update entry and the
// enemy event. No callback is called here.
void CharacterInteractionComponent::OnDestroy() {
    StopLoopSound();
    if (isInUpdate && Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    isInUpdate = false;
    if (Units::MainCharacter* owner = mainCharacter.Get(); owner != nullptr && isSubscribed)
        owner->OnAnyEnemyNear.Remove(this, &CharacterInteractionComponent::EnemyNear);
    isSubscribed = false;
}

// Null when neither the request nor the component has a template; StartInteraction logs that case.
PickProgress* CharacterInteractionComponent::ProgressTemplate() const {
    if (PickProgress* rewrite = progressTemplate.Get()) return rewrite;
    return progressViewTemplate.Get();
}

void CharacterInteractionComponent::WarnOnce(const char* what) {
    // The set is keyed by the id alone, so an id that has been warned about stays silent for any
    // other reason too. TrySetup must have stored interactableId before it calls this.
    if (!warnedIds.insert(interactableId).second) return;
    Engine::Log::Warning(std::string("CharacterInteractionComponent: an interactable without ") + what +
                         " cannot be used");
}

// Returns true only when the request became the active one. A request that was put in the queue
// returns false just like a refused one.
bool CharacterInteractionComponent::TrySetup(InteractionComponentSequenceInfo info, bool shouldAddToSequence) {
    info.interactableId = IdOf(info);
    const void* id = info.interactableId;
    if (interactableId != nullptr) {
        // While busy, a request is refused if queueing is not wanted, if it is already the active
        // one, or if it has no id to compare.
        if (!shouldAddToSequence || id == interactableId || id == nullptr) return false;
        const bool queued =
            std::any_of(sequence.begin(), sequence.end(), [id](const auto& r) { return r.interactableId == id; });
        if (!queued) sequence.push_back(std::move(info));
        return false;
    }
    if (id == nullptr || !info.interactable) return false;
    // Takes the request out of the queue as it becomes active. CancelInteraction relies on this:
    // it passes a copy of the front entry and does not pop it itself.
    sequence.erase(
        std::remove_if(sequence.begin(), sequence.end(), [id](const auto& r) { return r.interactableId == id; }),
        sequence.end());
    Units::MainCharacter* owner = mainCharacter.Get();
    // The flag keeps the handler from being added twice; CancelInteraction and OnDestroy remove it
    // by the same flag.
    if (owner != nullptr && !isSubscribed) {
        owner->OnAnyEnemyNear.Add(this, &CharacterInteractionComponent::EnemyNear);
        isSubscribed = true;
    }
    // A callback of the previous interaction that is still running sees the changed number and
    // leaves the new one alone.
    ++interactionNumber;
    interactable = info.interactable;
    // Held apart from the reference, so the component still counts as busy when the interactable
    // is destroyed, and CustomUpdate can notice that and end the interaction.
    interactableId = id;
    onComplete = std::move(info.onComplete);
    onStarted = std::move(info.onStarted);
    onProgress = std::move(info.onProgress);
    canInteractIfAnyUnitsNear = info.canInteractIfAnyUnitsNear;
    progressTemplate = info.templateRewrite;
    IInteractable* active = interactable.Get();
    interactLoopSoundKey = active->InteractLoopSoundKey();
    interactedObjectData.reset();
    if (InteractedObjectData* data = active->InteractedObjectData()) {
        if (data->IsInteractedByAds) {
            interactedObjectData.emplace(*data, Core::CommonObjectsData::GetAdsInteractionData());
            // The fallback to the UI point goes into the component's own copy here, while the
            // branch below writes it into the interactable's data before copying.
            if (!interactedObjectData->rotationTarget)
                interactedObjectData->rotationTarget = interactedObjectData->uiTransform;
        } else {
            if (!data->rotationTarget) data->rotationTarget = data->uiTransform;
            interactedObjectData = *data;
        }
        if (!interactedObjectData->rotationTarget) WarnOnce("a point to face");
    } else {
        // The request still becomes active and TrySetup returns true, but CanInteractTo refuses
        // it, so it holds its place until it is stopped or its interactable is gone.
        WarnOnce("data");
    }
    currentPickTime = 0;
    wasCharacterStanding = false;
    pickTime = interactedObjectData ? interactedObjectData->pickTime : 0.0f;
    if (!isInUpdate) {
        Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
        isInUpdate = true;
    }
    return true;
}

void CharacterInteractionComponent::CustomUpdate(float deltaTime) {
    // The time stands still while an ad is shown; the ad's callback ends the interaction instead.
    if (isAdsShowing || interactableId == nullptr) return;
    Units::MainCharacter* owner = mainCharacter.Get();
    if (owner == nullptr) return;
    // Units in target hold everything up unless the request allows them. The exception is the
    // stop-on-enemy mode once time has been counted: at 0 the interaction still waits, at 0.4 it
    // goes on.
    if (!canInteractIfAnyUnitsNear && owner->IsAnyUnitInTarget() &&
        !(shouldStopOnNearEnemyAndNotStanding && currentPickTime > 0))
        return;
    const bool standing = owner->IsStanding();
    if (!wasCharacterStanding) {
        // An interactable destroyed before its interaction started ends it
        // unheard, so the queue behind it goes on.
        if (!interactable) {
            CancelInteraction();
            return;
        }
        if (standing && CanInteractTo()) {
            wasCharacterStanding = true;
            StartInteraction();
        }
        return;
    }
    PickProgress* view = progress.Get();
    // Time is counted only while the progress view exists, so an interaction that got no view does
    // not advance.
    if (view == nullptr) return;
    // Comes before the checks below because it ends the queue as well, whereas Stop would let the
    // next request follow.
    if (shouldStopOnNearEnemyAndNotStanding && isAnyEnemyNear && !standing) {
        StopAll();
        return;
    }
    // The data is present here: wasCharacterStanding becomes true only after CanInteractTo has
    // found it, and only TrySetup replaces it.
    const Engine::Transform* target = interactedObjectData->rotationTarget.Get();
    if ((interactedObjectData->interruptOnMove && !standing) || target == nullptr ||
        !target->gameObject()->activeInHierarchy()) {
        IInteractable* active = interactable.Get();
        if (active != nullptr)
            Stop(active);
        else if (!isAdsShowing) {
            // The interactable is gone: its callbacks go with it.
            onComplete = nullptr;
            CancelInteraction();
        }
        return;
    }
    // Tested before the time grows, so the full view is shown for one update. With a pick time of
    // 1 and steps of 0.4 the time reaches 0.4, 0.8 and 1.2, and the fourth update completes. The
    // fraction passed on can therefore exceed 1.
    if (currentPickTime > pickTime) {
        CompleteInteraction();
        return;
    }
    // Plays once, as the flag is cleared first. A delay equal to or longer than the pick time
    // never gets here, because the completion check above returns before it.
    if (shouldDelayedPlayAnimation && currentPickTime > playDelayedAnimationTime) {
        shouldDelayedPlayAnimation = false;
        if (Units::AnimationUnitComponent* animation = animationUnitComponent.Get()) {
            animation->PlayAnimation(delayedAnimationType, nullptr, false);
            // Replaces the first animation's type, so CancelInteraction exits the delayed one.
            playedAnimationType = delayedAnimationType;
        }
    }
    currentPickTime += deltaTime;
    // A pick time of 0 counts as full at once instead of dividing by zero.
    const float fraction = pickTime > 0 ? currentPickTime / pickTime : 1.0f;
    view->SetProgress(fraction);
    if (onProgress) {
        // The callback may end the interaction, which clears onProgress; the copy keeps the
        // running function alive.
        auto progressed = onProgress;
        progressed(fraction);
    }
}

// Gate for the start: it needs a live interactable, its data and a point to face, and checks the
// facing only while the remote switch is on.
bool CharacterInteractionComponent::CanInteractTo() const {
    if (!interactable || !interactedObjectData) return false;
    const Engine::Transform* target = interactedObjectData->rotationTarget.Get();
    if (target == nullptr) return false;
    if (!Persistence::AbTestController::IsInteractInAttackZoneEnabled()) return true;
    const Engine::Transform* own = transform();
    // The directions are compared in three dimensions, so height counts as well: a point one unit
    // ahead and one above is 45 degrees off.
    return AngleBetween(own->forward(), target->position() - own->position()) <= angleToInteract;
}

// Tells whether nothing in layerMaskToNonInteraction lies between the check point, or the
// component's own transform when none is set, and the given point.
bool CharacterInteractionComponent::CanInteractWith(Engine::Transform* pointTransform) const {
    if (pointTransform == nullptr) return false;
    const Engine::Transform* from = pointToCheckInteraction ? pointToCheckInteraction.Get() : transform();
    const glm::vec3 way = pointTransform->position() - from->position();
    const float distance = glm::length(way);
    // Two points in the same place give the ray no direction, so they count as reachable.
    if (distance <= 0.0f) return true;
    return !Engine::Physics::Raycast(from->position(), way, distance, layerMaskToNonInteraction.value());
}

// Needs the player and the data, which CustomUpdate and CanInteractTo have checked. It can run
// more than once for one request: after EnemyNear has reset it, the start is repeated, onStarted
// included.
void CharacterInteractionComponent::StartInteraction() {
    const Engine::Ref<CharacterInteractionComponent> self(this);
    const std::uint64_t number = interactionNumber;
    Units::MainCharacter* owner = mainCharacter.Get();
    // CancelInteraction gives back the pick-ups and the rotation target.
    owner->CanPickWeapon = false;
    owner->SetRotationTargetObject(interactedObjectData->rotationTarget.Get());
    if (onStarted) {
        auto started = onStarted;
        started(owner);
        // The reference is tested first, since interactionNumber and mainCharacter may only be
        // read while the component exists.
        if (!self || number != interactionNumber || !mainCharacter) return;
    }
    if (shouldStopOnNearEnemyAndNotStanding) owner->CanAttack = false;
    StartLoopSound();
    shouldDelayedPlayAnimation = false;
    delayedAnimationType = Units::AnimationType::None;
    playedAnimationType = Units::AnimationType::None;
    // The interactable is checked again because onStarted may have destroyed it.
    if (Units::AnimationUnitComponent* animation = animationUnitComponent.Get(); animation && interactable) {
        const Core::PlayAnimationInfo& info = interactable->PlayAnimationInfo();
        if (info.animationType != Units::AnimationType::None) {
            animation->PlayAnimation(info.animationType, nullptr, false);
            playedAnimationType = info.animationType;
        }
        if (info.delayedAnimationInfo.animationType != Units::AnimationType::None) {
            // Only noted here; CustomUpdate plays it, measuring the delay in counted pick time.
            shouldDelayedPlayAnimation = true;
            delayedAnimationType = info.delayedAnimationInfo.animationType;
            playDelayedAnimationTime = info.delayedAnimationInfo.delay;
        }
    }
    // A repeated start still holds the hidden view of the first one, which must go before a new
    // one is linked.
    RemoveProgress();
    PickProgress* viewTemplate = ProgressTemplate();
    if (viewTemplate == nullptr) {
        Engine::Log::Error("CharacterInteractionComponent: there is no progress view template");
        return;
    }
    PickProgress* made = nullptr;
    if (!WorldMap::WorldPositionLinkedUiElements::Instance()->TryAddUiElement(interactedObjectData->uiTransform.Get(),
                                                                              viewTemplate, made))
        return;
    progress = made;
    made->InitializeAndShow(interactedObjectData->uiSprite.Get(), interactedObjectData->fillColor,
                            interactedObjectData->IsInteractedByAds, interactedObjectData->overrideSize);
}

// Free data finishes here at once; paid data waits for the ad, with isAdsShowing holding off
// CustomUpdate and Stop.
void CharacterInteractionComponent::CompleteInteraction() {
    StopLoopSound();
    if (!interactedObjectData->IsInteractedByAds) {
        FinishInteraction(true);
        return;
    }
    isAdsShowing = true;
    // Ties the close to this one ad. If StopAll runs during ad 3, the counter moves to 4, and the
    // close carrying 3 does nothing.
    const std::uint64_t number = ++adNumber;
    const Engine::Ref<CharacterInteractionComponent> self(this);
    // The callback outlives this call, so it holds its own references to the interactable and
    // player the ad was shown for.
    const Units::InterfaceRef<IInteractable> shownFor = interactable;
    const Engine::Ref<Units::MainCharacter> player = mainCharacter;
    Persistence::AdsController::ShowRewarded(
        interactedObjectData->AdsPlacement, [self, number, shownFor, player](bool isRewarded) {
            CharacterInteractionComponent* component = self.Get();
            if (component == nullptr || !component->isAdsShowing || component->adNumber != number) return;
            if (!shownFor || !player) {
                // Its object or its player went while the ad was shown.
                component->isAdsShowing = false;
                component->onComplete = nullptr;
                component->CancelInteraction();
                return;
            }
            component->FinishInteraction(isRewarded);
        });
}

// Ends an interaction that ran its time; result is false only for an ad that was not rewarded, and
// then there is no haptic.
void CharacterInteractionComponent::FinishInteraction(bool result) {
    // Cleared before the callback, so code called from it finds no ad showing.
    isAdsShowing = false;
    if (result) FyrnCommon::Managers::HapticsManager::Haptic(Haptics::HapticSettings::InteractionCompleteHaptic());
    const Engine::Ref<CharacterInteractionComponent> self(this);
    const std::uint64_t number = interactionNumber;
    if (onComplete) {
        auto completed = onComplete;
        completed(mainCharacter.Get(), result);
        // A changed number or an empty id means the callback has already ended or replaced the
        // interaction, and a second cancel would hit the wrong one.
        if (!self || number != interactionNumber || interactableId == nullptr) return;
    }
    CancelInteraction();
}

void CharacterInteractionComponent::Stop(IInteractable* withdrawn) {
    if (withdrawn == nullptr) return;
    // For an interactable that is not active, only its queued requests are removed, and their
    // callbacks are not called.
    if (interactableId == nullptr || interactable.Get() != withdrawn) {
        sequence.erase(std::remove_if(sequence.begin(), sequence.end(),
                                      [withdrawn](const auto& r) { return r.interactable.Get() == withdrawn; }),
                       sequence.end());
        return;
    }
    // The ad's close decides the result, so the withdrawal is ignored here.
    if (isAdsShowing) return;
    const Engine::Ref<CharacterInteractionComponent> self(this);
    const std::uint64_t number = interactionNumber;
    if (onComplete) {
        auto completed = onComplete;
        completed(mainCharacter.Get(), false);
        if (!self || number != interactionNumber || interactableId == nullptr) return;
    }
    CancelInteraction();
}

void CharacterInteractionComponent::StopAll() {
    // Emptied first, since CancelInteraction would otherwise set up the next waiting request.
    sequence.clear();
    // An ad on screen finishes nothing any more.
    isAdsShowing = false;
    ++adNumber;
    const Engine::Ref<CharacterInteractionComponent> self(this);
    const std::uint64_t number = interactionNumber;
    if (onComplete) {
        auto completed = onComplete;
        completed(mainCharacter.Get(), false);
        // Unlike Stop, an empty id does not end the call here, so the player's state is restored
        // even when nothing was active.
        if (!self || number != interactionNumber) return;
    }
    CancelInteraction();
}

// Shared ending that reports no result itself: callers that owe one call onComplete first.
// interactedObjectData is left in place because RemoveProgress still reads its UI point.
void CharacterInteractionComponent::CancelInteraction() {
    if (Units::MainCharacter* owner = mainCharacter.Get(); owner != nullptr && isSubscribed)
        owner->OnAnyEnemyNear.Remove(this, &CharacterInteractionComponent::EnemyNear);
    isSubscribed = false;
    interactable.Reset();
    interactableId = nullptr;
    onComplete = nullptr;
    onStarted = nullptr;
    onProgress = nullptr;
    // Tells the callers further up the stack that their interaction is over.
    ++interactionNumber;
    if (Units::MainCharacter* owner = mainCharacter.Get()) {
        owner->CanPickWeapon = true;
        owner->SetRotationTargetObject(nullptr);
    }
    if (playedAnimationType != Units::AnimationType::None) {
        if (Units::AnimationUnitComponent* animation = animationUnitComponent.Get())
            animation->ExitAnimationStateWithExitClip(playedAnimationType, nullptr);
        playedAnimationType = Units::AnimationType::None;
    }
    shouldDelayedPlayAnimation = false;
    StopLoopSound();
    RemoveProgress();
    currentPickTime = 0;
    wasCharacterStanding = false;
    // Must come before the next set-up below, which joins the update loop again.
    if (isInUpdate && Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    isInUpdate = false;
    if (shouldStopOnNearEnemyAndNotStanding)
        if (Units::MainCharacter* owner = mainCharacter.Get()) owner->CanAttack = true;
    // Requests whose interactable went meanwhile are dropped unheard.
    sequence.erase(std::remove_if(sequence.begin(), sequence.end(), [](const auto& r) { return !r.interactable; }),
                   sequence.end());
    if (!sequence.empty()) {
        // A copy, because TrySetup erases this entry from the queue while it works with the
        // request.
        InteractionComponentSequenceInfo next = sequence.front();
        TrySetup(std::move(next), false);
    }
}

void CharacterInteractionComponent::RemoveProgress() {
    PickProgress* view = progress.Get();
    // Emptied before the view is touched, so a nested call finds nothing left to remove.
    progress.Reset();
    if (view == nullptr) return;
    view->Hide(nullptr);
    Engine::Transform* point = interactedObjectData ? interactedObjectData->uiTransform.Get() : nullptr;
    // The view goes back to the pool here when the linked elements did not know it.
    if (WorldMap::WorldPositionLinkedUiElements::IsInstanceExist() &&
        !WorldMap::WorldPositionLinkedUiElements::Instance()->TryRemoveElement(point, view))
        Engine::ObjectPool::Despawn(view->gameObject());
}

// In the stop-on-enemy mode this only records the state, and CustomUpdate acts on it once the
// player moves. Otherwise an approaching enemy sends the interaction back to waiting, and the time
// restarts from 0.
void CharacterInteractionComponent::EnemyNear(bool isNear) {
    if (shouldStopOnNearEnemyAndNotStanding) {
        isAnyEnemyNear = isNear;
        return;
    }
    if (interactableId == nullptr) return;
    PickProgress* view = progress.Get();
    if (isNear) {
        if (view != nullptr) view->Hide(nullptr);
        currentPickTime = 0;
        StopLoopSound();
        // Makes CustomUpdate go through the standing and facing checks and StartInteraction again.
        wasCharacterStanding = false;
    } else {
        if (view != nullptr) {
            view->Hide(nullptr);
            view->Show();
        }
        StartLoopSound();
        currentPickTime = 0;
    }
}

void CharacterInteractionComponent::StartLoopSound() {
    if (interactLoopSoundKey.IsKeyEmpty()) return;
    // Ends the previous loop first; its wrapper would be overwritten below and could no longer be
    // stopped.
    StopLoopSound();
    if (SoundManager* manager = GetSoundManager()) loopSoundWrapper = manager->Play(interactLoopSoundKey);
}

void CharacterInteractionComponent::StopLoopSound() {
    FyrnCommon::SoundManager::AudioSourceWrapper* playing = loopSoundWrapper.Get();
    // Cleared even when the source has already gone or no sound manager is left.
    loopSoundWrapper.Reset();
    if (playing == nullptr) return;
    if (SoundManager* manager = GetSoundManager()) manager->Stop(playing);
}

}  // namespace Behaviour
