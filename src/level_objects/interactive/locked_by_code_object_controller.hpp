#pragma once
// LockedByCodeObjectController: a lock opened by a four-digit code of the
// digits 1 to 8. Once its owner initialises it (Initialize), the player
// entering openCodeTrigger starts the stand-still interaction with the
// lock's panel (or with an existing interactable, shouldUseExistedInteractableObject),
// queued behind a running one and never while enemies are near; leaving
// the trigger withdraws it. A completed interaction opens the enter-code
// window with RightCode, the digits 1 to 8 and IsAnyCodeWrong, sends
// "code_lock_started" with the lock's analytics key and raises
// OnWindowShown; the right code unlocks it.
//
// Unlock(isFromInitialize): the trigger's object is switched off, a held
// interaction is withdrawn, a live unlock sends "code_lock_completed", and
// the lock opens (OnUnLocked).
//
// Content: an authored code that is not four digits of 1 to 8 is a content
// error naming the template.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/i_interactable.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/sound/sound_key.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/model/code_lock_records.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/model/play_animation_info.hpp"

namespace Behaviour {
class CharacterInteractionComponent;
}
namespace Engine {
class Transform;
}

namespace LevelObjects {

class LockedByCodeObjectController : public LockableObjectController, public ::Behaviour::IInteractable {
public:
    static constexpr int FIRST_AVAILABLE_NUMBER = 1;
    static constexpr int LAST_AVAILABLE_NUMBER = 8;
    static constexpr std::size_t CODE_LENGTH = 4;

    using InteractableObjectInfo = CodeLockInteractableObjectInfo;
    using InGameInfo = CodeLockInGameInfo;
    using RemoteInfo = CodeLockRemoteInfo;

    // Authored.
    InGameInfo inGameInfo;
    RemoteInfo remoteInfo;

    Engine::Event<> OnWindowShown;

    LockedByCodeObjectController();
    ~LockedByCodeObjectController() override;

    // A new list 1..8 on every read.
    static std::vector<int> AvailableNumbersNonCached();
    const std::string& RewriteAdsPlacement() const { return rewriteAdsPlacement_; }

    void Initialize(const std::string& connectedObjectAnalyticKey, int uniqIndex) override;

    // Behaviour::IInteractable: a new record on every read.
    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override {
        return inGameInfo.interactableObjectInfo.interactionType;
    }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override { return playAnimationInfo_; }
    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override {
        return inGameInfo.interactableObjectInfo.interactLoopSound;
    }

    virtual bool IsAnyCodeWrong() const { return false; }
    virtual std::string RightCode() const { return remoteInfo.rightCode; }

    // The interaction's end (its completion callback).
    void InteractionCompleted(bool isComplete);

    // "" when the code is four digits of 1 to 8, else what is wrong.
    static std::string CheckCode(const std::string& code);
    std::string CheckContent() const;

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LockedByCodeObjectController, (), (inGameInfo, remoteInfo), (), ())

protected:
    void Unlock(bool isFromInitialize) override;

private:
    void TriggerEntered(Engine::Collider* trigger, Engine::Collider* other);
    void TriggerExited(Engine::Collider* trigger, Engine::Collider* other);
    void StopInteraction();
    void FollowTrigger(bool isOn);

    Engine::Ref<::Behaviour::CharacterInteractionComponent> interactionComponent_;
    Engine::Ref<Engine::Component> interactable_;
    ::Behaviour::IInteractable* interactableValue_ = nullptr;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> followedTrigger_;
    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData_;
    Core::PlayAnimationInfo playAnimationInfo_;
    std::string rewriteAdsPlacement_;
};

}  // namespace LevelObjects
