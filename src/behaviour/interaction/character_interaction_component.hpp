#pragma once
// CharacterInteractionComponent: the player's stand-still interaction. An
// interactable hands a request (InteractionComponentSequenceInfo) to
// TrySetup when the player enters its trigger and withdraws it with Stop
// when the player leaves; one interaction runs at a time, the others wait
// in a queue, each id at most once and never the active one.
//
// A set-up interaction waits until the player stands (no move request) and
// faces the point to face (within angleToInteract degrees while the remote
// switch "is_interact_in_attack_zone_enabled" is on); it then starts: no
// weapon pick-ups, the player turns to the point, the loop sound and the
// interactable's animations play and a progress view (the request's, else
// progressViewTemplate) is linked over the data's UI point. Every update
// (not while the update loop is locked) its time grows and the view and
// onProgress show time / pick time; it completes in the update after the
// one whose time first exceeded the pick time, at once or, for data paid
// by a rewarded ad, when the ad closes watched (a closed-early ad finishes
// it unwatched, like a cancel). Moving breaks it off when the data says
// so, and so does a point to face that is not active. The next queued
// request is set up after every end.
//
// Units in the player's target pause a request that does not allow them:
// they reset its progress (it starts over once the player stands facing
// again). In the stop-on-enemy mode ("player_difficulty_info"'s
// shouldStopInteractOnNearEnemyAndMoving, read at initialisation) an
// interaction that has progressed goes on while the player stands, moving
// while an enemy is near stops it and every queued one, and the player
// does not attack meanwhile.
//
// While its ad is on screen an interaction cannot be stopped; StopAll (the
// player died) cancels it all the same, and the ad's close then finishes
// nothing: a close finishes only the interaction it was shown for, and
// only while its interactable and its player exist. Requests keep their
// interactable as a reference, so a destroyed one is dropped, never
// called, also one set up and not yet started (the next queued one is set
// up then). The active interaction works on its own copy of the data.
//
// An interactable without data or point to face never starts (one warning
// for each the first time it is set up).
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "behaviour/model/interacted_object_data.hpp"
#include "behaviour/model/interaction_component_sequence_info.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "core/sound/audio_source_wrapper.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "units/model/animation_type.hpp"
#include "units/sounds/base_sound_unit_component.hpp"

namespace Units {
class AnimationUnitComponent;
class MainCharacter;
}  // namespace Units

namespace Behaviour {

class CharacterInteractionComponent : public Units::BaseSoundUnitComponent, public Core::IUpdate {
public:
    Engine::Ref<Engine::Transform> pointToCheckInteraction;
    Engine::LayerMask layerMaskToNonInteraction;
    Engine::Ref<PickProgress> progressViewTemplate;
    float angleToInteract = 90;

    using Units::BaseSoundUnitComponent::Initialize;
    void Initialize(Units::BaseObject* model) override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;

    bool TrySetup(InteractionComponentSequenceInfo info, bool shouldAddToSequence);
    void Stop(IInteractable* interactable);
    void StopAll();
    bool CanInteractWith(Engine::Transform* pointTransform) const;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    PickProgress* ProgressTemplate() const;
    // Read access for views, tests and tools.
    bool HasInteraction() const { return interactableId != nullptr; }
    IInteractable* ActiveInteractable() const { return interactable.Get(); }
    bool WasCharacterStanding() const { return wasCharacterStanding; }
    bool IsAdsShowing() const { return isAdsShowing; }
    float CurrentPickTime() const { return currentPickTime; }
    float PickTime() const { return pickTime; }
    int QueuedCount() const { return static_cast<int>(sequence.size()); }
    PickProgress* Progress() const { return progress.Get(); }
    bool IsStopOnEnemyMode() const { return shouldStopOnNearEnemyAndNotStanding; }
    const InteractedObjectData* ActiveData() const { return interactedObjectData ? &*interactedObjectData : nullptr; }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(CharacterInteractionComponent, (),
                         (pointToCheckInteraction, layerMaskToNonInteraction, progressViewTemplate, angleToInteract),
                         (), ())

private:
    bool CanInteractTo() const;
    void StartInteraction();
    void CompleteInteraction();
    void FinishInteraction(bool result);
    void CancelInteraction();
    void RemoveProgress();
    void EnemyNear(bool isNear);
    void StartLoopSound();
    void StopLoopSound();
    void WarnOnce(const char* what);

    Engine::Ref<Units::MainCharacter> mainCharacter;
    float currentPickTime = 0;
    float pickTime = 0;
    bool wasCharacterStanding = false;
    InteractionComponentSequenceInfo::CompleteCallback onComplete;
    InteractionComponentSequenceInfo::ProgressCallback onProgress;
    InteractionComponentSequenceInfo::StartedCallback onStarted;
    bool canInteractIfAnyUnitsNear = false;
    bool isAnyEnemyNear = false;
    bool shouldStopOnNearEnemyAndNotStanding = false;
    bool isAdsShowing = false;
    Engine::Ref<PickProgress> progressTemplate;
    Engine::Ref<PickProgress> progress;
    std::optional<InteractedObjectData> interactedObjectData;
    Units::InterfaceRef<IInteractable> interactable;
    const void* interactableId = nullptr;
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    bool shouldDelayedPlayAnimation = false;
    float playDelayedAnimationTime = 0;
    Units::AnimationType delayedAnimationType = Units::AnimationType::None;
    Units::AnimationType playedAnimationType = Units::AnimationType::None;
    Engine::Ref<FyrnCommon::SoundManager::AudioSourceWrapper> loopSoundWrapper;
    FYRNCommon::SoundManager::SoundKey interactLoopSoundKey;
    std::vector<InteractionComponentSequenceInfo> sequence;

    bool isSubscribed = false;
    bool isInUpdate = false;
    // Counts set-ups and ads: a callback that finds another count than its
    // own belongs to an interaction that is over.
    std::uint64_t interactionNumber = 0;
    std::uint64_t adNumber = 0;
    std::unordered_set<const void*> warnedIds;
};

}  // namespace Behaviour
