#pragma once
// IInteractable: an object the player uses by standing still near it (a
// looting object, a pickable weapon, a building...). It gives the data of
// the interaction (none when it cannot be used; the interaction component
// may write the point to face into it), its kind, the animation the player
// plays meanwhile and the loop sound (possibly empty). Implementations are
// scene components, so requests hold them by Units::InterfaceRef.
#include "behaviour/model/vocabulary/interaction_type.hpp"
#include "core/sound/sound_key.hpp"
#include "units/model/play_animation_info.hpp"

namespace Behaviour {

class InteractedObjectData;

class IInteractable {
public:
    virtual ~IInteractable() = default;
    // Spelled with the namespace: the operations are named as their types.
    virtual Behaviour::InteractedObjectData* InteractedObjectData() = 0;
    virtual Behaviour::InteractionType InteractionType() const = 0;
    virtual const Core::PlayAnimationInfo& PlayAnimationInfo() const = 0;
    virtual const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const = 0;
};

}  // namespace Behaviour
