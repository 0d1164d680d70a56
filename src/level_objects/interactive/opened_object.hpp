#pragma once
// OpenedObject: the base of the level objects that open exactly once. A
// concrete class decides when (it calls OpenObject, which does not test
// IsOpened) and names the animator trigger (OpenTriggerName).
//
// Creation (Awake; a concrete class's own Awake calls it first): the sound
// manager is injected, the show's virtual camera object is switched off, the material animations are initialised
// and the opened-state loop sound may play only once open. Destruction
// (OnDestroy) de-initialises the material animations, drops a pending
// end-of-frame advance, and releases the
// update lock and the camera's independent update when a show still holds
// them (its callback dies with the object), so the game never stays paused.
//
// OpenObject(isFromSave), in order: the animator trigger (from a save the
// animator is advanced at the end of the frame, after the frame's own
// step, by SKIP_OPEN_ANIMATION_SECONDS in one step to its last pose; the
// headless animator has no off-screen culling to switch); every EffectInfo works in list order; the closed loop
// sound stops being allowed and the opened one is allowed; IsOpened; the
// tweens start (immediate from a save); the material animations run
// forwards. A live opening then plays openedSound, keeps the camera running
// and locks the game's update loop (both keyed by the object), shows the
// object through openedCameraSettings and raises OnOpened; the show's
// callback releases both and shows openedBubbleTextKey with no speaker.
//
// EffectInfo::Work(isFromSaves): the effect to remove goes at once when its
// delay is about 0, else after the delay in real time on a timer linked to
// that effect's object; from a save an entry may create nothing
// (shouldPlayEffectIfFromSaves false) or create its effect without delay
// (shouldIgnoreEffectDelayIfFromSaves, which zeroes the record's delay);
// otherwise effectToCreate is created and played where its settings say.
// RemoveEffect: None and Destroy destroy the effect's object, Disable stops
// the effect, ReturnToPool gives its object back to the pool.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "core/sound/sound_key.hpp"
#include "level/model/show_something_camera_settings.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "level_objects/model/i_opened_object.hpp"
#include "platform/animation/animator.hpp"
#include "platform/di/container.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace LevelObjects {

class OpenedObject : public InteractableObject, public IOpenedObject, public Engine::DI::IInjectable {
public:
    static constexpr float SKIP_OPEN_ANIMATION_SECONDS = 10.0f;

    struct EffectInfo {
        enum class DestroyType { None = 0, Destroy = 1, Disable = 2, ReturnToPool = 3 };
        BOOST_DESCRIBE_NESTED_ENUM(DestroyType, None, Destroy, Disable, ReturnToPool)

        bool shouldPlayEffectIfFromSaves = true;
        bool shouldIgnoreEffectDelayIfFromSaves = false;
        Engine::Ref<UI::EffectHandler> effectToRemove;
        DestroyType destroyTypeForRemovedEffect = DestroyType::None;
        float delayForRemovedEffect = 0.0f;
        UI::EffectGenerationInfo effectToCreate;

        void Work(bool isFromSaves);
        void RemoveEffect() const { RemoveEffect(effectToRemove.Get(), destroyTypeForRemovedEffect); }
        static void RemoveEffect(UI::EffectHandler* effect, DestroyType destroyType);
    };

    // Authored.
    Engine::Ref<Engine::Animator> openedObjectAnimator;
    Level::ShowSomethingCameraSettings openedCameraSettings;
    std::vector<EffectInfo> effectInfosAfterOpen;
    Engine::Ref<ObjectTweens> objectTweens;
    std::vector<::Behaviour::MaterialAnimationSequence> materialAnimationSequences;
    FYRNCommon::SoundManager::SoundKey openedSound;
    UI::BubbleTextKey openedBubbleTextKey;
    Engine::Ref<Units::PlayerEntranceLoopSoundController> closedLoopSoundController;
    Engine::Ref<Units::PlayerEntranceLoopSoundController> openedLoopSoundController;
    Engine::Ref<Engine::Transform> hintPoint;

    Engine::Event<IOpenedObject&> onOpened;

    ~OpenedObject() override;

    // IOpenedObject.
    Engine::Event<IOpenedObject&>& OnOpened() override { return onOpened; }
    glm::vec3 Position() const override { return InteractableObject::Position(); }
    bool IsOpened() const override { return isOpened_; }
    Engine::Transform* HintPoint() const override;

    int OpenTriggerHash() const { return Engine::Animator::StringToHash(OpenTriggerName()); }
    // True while a live opening's show holds the update lock.
    bool IsShowing() const { return isHoldingShow_; }

    void Construct(FyrnCommon::SoundManager::SoundManager* soundManager);
    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(OpenedObject, (InteractableObject),
                         (openedObjectAnimator, openedCameraSettings, effectInfosAfterOpen, objectTweens,
                          materialAnimationSequences, openedSound, openedBubbleTextKey, closedLoopSoundController,
                          openedLoopSoundController, hintPoint),
                         (), ())

protected:
    virtual std::string OpenTriggerName() const = 0;
    virtual void OpenObject(bool isFromSave);

private:
    void CompleteOpenAnimationAtEndOfFrame();
    void StopEndOfFrameHook();
    void ReleaseShow();

    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager_;
    bool isOpened_ = false;
    bool isHoldingShow_ = false;
    int endOfFrameHook_ = 0;
};
BOOST_DESCRIBE_STRUCT(OpenedObject::EffectInfo, (),
                      (shouldPlayEffectIfFromSaves, shouldIgnoreEffectDelayIfFromSaves, effectToRemove,
                       destroyTypeForRemovedEffect, delayForRemovedEffect, effectToCreate))

}  // namespace LevelObjects
