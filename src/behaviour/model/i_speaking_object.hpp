#pragma once
// ISpeakingObject: a unit that speaks in speech bubbles (the speaking-bubble
// unit component implements it): the point above the unit that a bubble
// follows, the sound of its speech, and the start and stop of its speaking
// animation. Implementations are scene components, so callers may keep them
// in a Units::InterfaceRef.
#include "core/sound/sound_key.hpp"

namespace Engine {
class Transform;
}

namespace Behaviour {

class ISpeakingObject {
public:
    virtual ~ISpeakingObject() = default;
    virtual Engine::Transform* DialogTransform() const = 0;
    virtual const FYRNCommon::SoundManager::SoundKey& SpeakingSoundKey() const = 0;
    virtual void StartSpeak() = 0;
    virtual void StopSpeak() = 0;
};

}  // namespace Behaviour
