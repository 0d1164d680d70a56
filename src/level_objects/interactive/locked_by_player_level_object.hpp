#pragma once
// LockedByPlayerLevelObject: a door or crate that the player can lock-pick
// from an experience level on. A collider of the main character entering
// startLockpickingTrigger while the player's level is at least
// playerLevelToUnlock sets up the lock-picking interaction (queued behind a
// running one); a lower level does nothing, and after levelling up the
// zone must be entered again. The completed interaction unlocks it: the
// trigger is forgotten and switched off, the tweens play, the effects are
// made, the animator's "Unlock" trigger is set, the material animations
// start, and OnOpen is raised. Nothing of it is saved: a level loaded
// again shows it locked.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/i_interactable.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/sound/sound_key.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "platform/animation/animator.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/model/play_animation_info.hpp"

namespace LevelObjects {

class LockedByPlayerLevelObject : public Engine::Behaviour, public ::Behaviour::IInteractable {
public:
    static constexpr const char* UNLOCK_TRIGGER_NAME = "Unlock";

    // Authored.
    int playerLevelToUnlock = 0;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> startLockpickingTrigger;
    Engine::Ref<ObjectTweens> unlockObjectTweens;
    Engine::Ref<Engine::Animator> unlockObjectAnimator;
    std::vector<UI::EffectGenerationInfo> unlockEffectGenerationInfos;
    std::vector<::Behaviour::MaterialAnimationSequence> unlockMaterialAnimationSequences;

    Engine::Event<> OnOpen;

    LockedByPlayerLevelObject();
    ~LockedByPlayerLevelObject() override;

    static int UnlockTriggerHash() { return Engine::Animator::StringToHash(UNLOCK_TRIGGER_NAME); }
    bool IsOpened() const { return isOpened_; }
    const std::string& RewriteAdsPlacement() const { return rewriteAdsPlacement_; }

    // Behaviour::IInteractable.
    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override { return ::Behaviour::InteractionType::LockPicking; }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override { return playAnimationInfo_; }
    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override { return noLoopSound_; }

    void Unlock();

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LockedByPlayerLevelObject, (),
                         (playerLevelToUnlock, startLockpickingTrigger, unlockObjectTweens, unlockObjectAnimator,
                          unlockEffectGenerationInfos, unlockMaterialAnimationSequences),
                         (), ())

private:
    void TriggerEntered(Engine::Collider* trigger, Engine::Collider* other);
    void Unfollow();

    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> followedTrigger_;
    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData_;
    Core::PlayAnimationInfo playAnimationInfo_;
    FYRNCommon::SoundManager::SoundKey noLoopSound_;
    std::string rewriteAdsPlacement_;
    bool isOpened_ = false;
};

}  // namespace LevelObjects
