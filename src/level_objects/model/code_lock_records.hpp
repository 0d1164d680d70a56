#pragma once
// The authored records of a code lock (LockedByCodeObjectController):
// CodeLockInteractableObjectInfo, the interaction its panel offers (kind,
// loop sound, the progress view's point and the point to face);
// CodeLockInGameInfo, the trigger the player enters, and whether the
// interaction runs with an existing interactable instead of the lock;
// CodeLockRemoteInfo, the code that opens it.
#include <boost/describe/class.hpp>
#include <string>

#include "behaviour/model/i_interactable.hpp"
#include "behaviour/model/vocabulary/interaction_type.hpp"
#include "core/custom_types/interface_link.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Transform;
}
namespace FyrnCommon::Colliders {
class TriggerEventsTracker;
}

namespace LevelObjects {

struct CodeLockInteractableObjectInfo {
    ::Behaviour::InteractionType interactionType = ::Behaviour::InteractionType::СodeDoor;
    FYRNCommon::SoundManager::SoundKey interactLoopSound;
    Engine::Ref<Engine::Transform> spawnUiTransform;
    Engine::Ref<Engine::Transform> progressUiTransform;
};
BOOST_DESCRIBE_STRUCT(CodeLockInteractableObjectInfo, (),
                      (interactionType, interactLoopSound, spawnUiTransform, progressUiTransform))

struct CodeLockInGameInfo {
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> openCodeTrigger;
    bool shouldUseExistedInteractableObject = false;
    FyrnCommon::CustomTypes::InterfaceLink<::Behaviour::IInteractable> interfaceLink;
    CodeLockInteractableObjectInfo interactableObjectInfo;
};
BOOST_DESCRIBE_STRUCT(CodeLockInGameInfo, (),
                      (openCodeTrigger, shouldUseExistedInteractableObject, interfaceLink, interactableObjectInfo))

struct CodeLockRemoteInfo {
    std::string rightCode;
};
BOOST_DESCRIBE_STRUCT(CodeLockRemoteInfo, (), (rightCode))

}  // namespace LevelObjects
