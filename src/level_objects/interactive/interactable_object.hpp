#pragma once
// InteractableObject: the base of the level objects the player uses by
// standing still next to them (looting objects, opened and fixable
// objects). It is the IInteractable the player's stand-still interaction
// reads: the loop sound, the object's position, the interaction record, the
// interaction kind (Looting here; a kind of another sort overrides it) and
// the character animation (Interacting, with no second animation).
//
// The interaction record is built on first use from the shared settings of
// the kind InteractionType returns then (CommonObjectsData), with
// SpawnUiTransform as its UI point and its point to face, and kept: a kind
// that changes afterwards keeps the first record. SpawnUiTransform is
// progressUiTransform when set, else the object's own transform.
//
// interactionComponent is the player's interaction component while it
// serves this object: subclasses set it when they hand it a request and
// clear it when they withdraw it.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "behaviour/model/i_interactable.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/model/play_animation_info.hpp"

namespace Behaviour {
class CharacterInteractionComponent;
}
namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
namespace Units {
class MainCharacter;
}

namespace LevelObjects {

class InteractableObject : public Engine::Behaviour, public ::Behaviour::IInteractable {
public:
    // Authored.
    FYRNCommon::SoundManager::SoundKey interactLoopSound;
    Engine::Ref<Engine::Transform> progressUiTransform;

    InteractableObject();
    ~InteractableObject() override;

    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override { return interactLoopSound; }
    virtual glm::vec3 Position() const;
    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override { return ::Behaviour::InteractionType::Looting; }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override { return playAnimationInfo_; }

    Engine::Transform* SpawnUiTransform() const;
    // The main character on the collider's scene object, or none.
    static bool IsMainCharacter(const Engine::Collider* collider, Units::MainCharacter*& character);

    BOOST_DESCRIBE_CLASS(InteractableObject, (), (interactLoopSound, progressUiTransform), (), ())

protected:
    Engine::Ref<::Behaviour::CharacterInteractionComponent> interactionComponent;

private:
    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData_;
    Core::PlayAnimationInfo playAnimationInfo_;
};

}  // namespace LevelObjects
