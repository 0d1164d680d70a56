#pragma once
// TeleportPoint: a door between a level and one of its sub-levels, an
// interaction trigger (InteractableActionTrigger): the player walks into
// the point's physics trigger and stands still there through the
// interaction of kind Teleporting (the look of the shared interaction
// settings, its progress over interactUiTransform, else over the point).
// When an interaction ends with success for a unit that interacts,
// DoAction raises OnTeleportUsed, which the level's teleport handler turns
// into the sub-levels controller's UseTeleport. A failed or cancelled
// interaction does nothing, and so does one while the point cannot be
// interacted with (CanInteract off: the trigger also offers nothing).
//
// A repairable object that lists the point among the objects it activates
// calls ObjectFixed / ObjectNotFixed (also when restored from the saves):
// they switch CanInteract on and off, so a door behind a broken one opens
// only after the repair, on every visit. A point starts usable.
//
// Initialize applies the point's remote record: its object goes active or
// inactive by isActive; without a record it keeps its authored state.
// The interaction's data is built on first use and kept.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "behaviour/model/i_interactable.hpp"
#include "core/sound/sound_key.hpp"
#include "level/model/level_save_object.hpp"
#include "level_objects/interactive/interactable_action_trigger.hpp"
#include "level_objects/model/i_fixable_object_callbacker.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/model/play_animation_info.hpp"

namespace Level {
struct TeleportPointRemoteInfo;
}

namespace Units {
class BaseObject;
}

namespace LevelObjects {

class TeleportPoint : public InteractableActionTrigger,
                      public ::Level::ISaveKeyObject,
                      public IFixableObjectCallbacker {
public:
    std::string saveKey;
    Engine::Ref<Engine::Transform> interactUiTransform;
    Engine::Ref<Engine::Transform> missionPointerTransform;
    Core::PlayAnimationInfo playAnimationInfo;
    FYRNCommon::SoundManager::SoundKey interactLoopSoundKey;

    // The player has used the point.
    Engine::Event<TeleportPoint*> OnTeleportUsed;

    TeleportPoint();
    ~TeleportPoint() override;

    // With a record, the point's object goes active or inactive by it.
    void Initialize(const ::Level::TeleportPointRemoteInfo* remoteInfo);
    // Authoring: the object's active state from the record.
    void SetRemoteInfoToTemplate(const ::Level::TeleportPointRemoteInfo& remoteInfo);

    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override { return ::Behaviour::InteractionType::Teleporting; }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override { return playAnimationInfo; }
    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override { return interactLoopSoundKey; }

    // The end of an interaction by the unit (see above).
    void DoAction(Units::BaseObject* baseObject, bool isSuccess) override;

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    void ObjectFixed(bool isFromSaves) override;
    void ObjectNotFixed(bool isFromSaves) override;

    Engine::Transform* InteractUiTransform() { return interactUiTransform ? interactUiTransform.Get() : transform(); }
    Engine::Transform* MissionPointerTransform() {
        return missionPointerTransform ? missionPointerTransform.Get() : transform();
    }

    BOOST_DESCRIBE_CLASS(TeleportPoint, (InteractableActionTrigger),
                         (saveKey, interactUiTransform, missionPointerTransform, playAnimationInfo,
                          interactLoopSoundKey),
                         (), ())

private:
    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData_;
};

// Where the player arrives in a level, by its save key.
class TeleportPointExit : public Engine::Behaviour, public ::Level::ISaveKeyObject {
public:
    std::string saveKey;

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    BOOST_DESCRIBE_CLASS(TeleportPointExit, (), (saveKey), (), ())
};

}  // namespace LevelObjects
