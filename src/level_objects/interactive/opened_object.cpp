/*
 * Plays an opening in two stages: OpenObject first applies the changes that a restored and a live
 * opening share, then a live one takes hold of the camera and the update loop for the show. The
 * single flag isHoldingShow_ records that hold, and both the show's callback and OnDestroy give it
 * back through ReleaseShow. Work left for later, in the camera callback and the end-of-frame hook,
 * reaches the object through an Engine::Ref and stops when that gives null.
 */
#include "level_objects/interactive/opened_object.hpp"

#include <cmath>

#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/tween/tween.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"

namespace LevelObjects {

namespace {

// Delays closer to zero than this count as none: 0.000005 removes the effect at once, 0.001 goes
// through a timer.
constexpr float kZeroDelay = 1e-5f;

}  // namespace

OpenedObject::~OpenedObject() = default;

// Without an authored hint point the object's own transform serves.
Engine::Transform* OpenedObject::HintPoint() const { return hintPoint ? hintPoint.Get() : transform(); }

void OpenedObject::Construct(FyrnCommon::SoundManager::SoundManager* soundManager) {
    soundManager_ = Engine::Ref<FyrnCommon::SoundManager::SoundManager>(soundManager);
}

// Resolving may yield no sound manager, which is why OpenObject tests soundManager_ before it
// plays openedSound.
void OpenedObject::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<FyrnCommon::SoundManager::SoundManager>());
}

void OpenedObject::Awake() {
    Core::GameExtensions::InjectSelf(this);
    if (Engine::CameraRig::VirtualCamera* camera = openedCameraSettings.virtualCamera.Get())
        camera->gameObject()->SetActive(false);
    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences) sequence.Initialize();
    // Passing the flag rather than false keeps the loop sound allowed when OpenObject has already
    // run before Awake.
    if (Units::PlayerEntranceLoopSoundController* opened = openedLoopSoundController.Get())
        opened->SetCanPlay(isOpened_);
}

void OpenedObject::OnDestroy() {
    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences) sequence.DeInitialize();
    StopEndOfFrameHook();
    ReleaseShow();
}

// Clearing the flag before the calls makes a second or nested call return at the guard, so each
// hold is released once. Both singletons are tested because either may already be gone when the
// object is destroyed.
void OpenedObject::ReleaseShow() {
    if (!isHoldingShow_) return;
    isHoldingShow_ = false;
    if (Level::GameCameraController::IsCameraInstanceExist())
        Level::GameCameraController::CameraInstance()->DisableIndependentUpdate(this);
    if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::Instance()->UnlockUpdate(this);
}

void OpenedObject::OpenObject(bool isFromSave) {
    if (Engine::Animator* animator = openedObjectAnimator.Get()) {
        animator->SetTrigger(OpenTriggerHash());
        if (isFromSave) CompleteOpenAnimationAtEndOfFrame();
    }
    for (EffectInfo& info : effectInfosAfterOpen) info.Work(isFromSave);
    if (Units::PlayerEntranceLoopSoundController* closed = closedLoopSoundController.Get()) closed->SetCanPlay(false);
    if (Units::PlayerEntranceLoopSoundController* opened = openedLoopSoundController.Get()) opened->SetCanPlay(true);
    isOpened_ = true;
    if (ObjectTweens* tweens = objectTweens.Get()) tweens->StartTweens(isFromSave);
    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences)
        sequence.StartAnimation(false, false, nullptr);
    // A restored object raises no onOpened, so code that cares about it has to read IsOpened.
    if (isFromSave) return;

    if (FyrnCommon::SoundManager::SoundManager* manager = soundManager_.Get()) manager->Play(openedSound);
    // Opening again during a show takes no second lock, which matches the single unlock in
    // ReleaseShow.
    if (!isHoldingShow_) {
        isHoldingShow_ = true;
        if (Level::GameCameraController::IsCameraInstanceExist())
            Level::GameCameraController::CameraInstance()->EnableIndependentUpdate(this);
        Core::UpdateManager::Instance()->LockUpdate(this);
    }
    const Engine::Ref<OpenedObject> self(this);
    openedCameraSettings.TryShowCamera(gameObject(), [self] {
        OpenedObject* object = self.Get();
        if (object == nullptr) return;
        // Released before the bubble manager is tested, so the game resumes even when there is no
        // manager to show a bubble.
        object->ReleaseShow();
        if (!UI::TextBubblesManager::IsInstanceExist()) return;
        UI::TextBubblesManager::Instance()->TryShowBubble(object->openedBubbleTextKey, nullptr, nullptr);
    });
    // Raised when TryShowCamera returns, not from its callback, so handlers can run while
    // IsShowing is still true.
    onOpened.Raise(*this);
}

void OpenedObject::CompleteOpenAnimationAtEndOfFrame() {
    // Zero means no hook is pending; a second request shares the one already registered.
    if (endOfFrameHook_ != 0) return;
    const Engine::Ref<OpenedObject> self(this);
    endOfFrameHook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, 0, [self] {
        OpenedObject* object = self.Get();
        if (object == nullptr) return;
        // Removing the hook first limits the advance to one frame. After this only the local
        // pointer is used, so it does not matter whether removal frees the closure and its
        // captured Ref.
        object->StopEndOfFrameHook();
        if (Engine::Animator* animator = object->openedObjectAnimator.Get())
            animator->Step(SKIP_OPEN_ANIMATION_SECONDS);
    });
}

void OpenedObject::StopEndOfFrameHook() {
    if (endOfFrameHook_ == 0) return;
    Engine::FrameDriver::RemoveHook(endOfFrameHook_);
    endOfFrameHook_ = 0;
}

void OpenedObject::EffectInfo::Work(bool isFromSaves) {
    if (UI::EffectHandler* effect = effectToRemove.Get()) {
        if (std::fabs(delayForRemovedEffect) < kZeroDelay) {
            RemoveEffect();
        } else {
            // The timer copies the effect's Ref and the type instead of capturing this, because
            // the entry lives in the object's vector and may be gone when the delay ends.
            const Engine::Ref<UI::EffectHandler> removed(effect);
            const DestroyType destroyType = destroyTypeForRemovedEffect;
            Engine::TweenPtr timer = Engine::Tweens::DelayedCall(
                delayForRemovedEffect, [removed, destroyType] { RemoveEffect(removed.Get(), destroyType); }, true);
            timer->SetLink(effect->gameObject());
        }
    }
    // The removal above has already been handled, so an entry that creates nothing from a save
    // still removes its old effect.
    if (isFromSaves) {
        if (!shouldPlayEffectIfFromSaves) return;
        if (shouldIgnoreEffectDelayIfFromSaves) effectToCreate.delay = 0.0f;
    }
    if (effectToCreate.HasEffect()) effectToCreate.CreateAndPlayEffect();
}

void OpenedObject::EffectInfo::RemoveEffect(UI::EffectHandler* effect, DestroyType destroyType) {
    if (effect == nullptr) return;
    switch (destroyType) {
        case DestroyType::Disable:
            effect->StopEffect();
            return;
        case DestroyType::ReturnToPool:
            Engine::ObjectPool::Despawn(effect->gameObject());
            return;
        // None is the field's default, so an entry that names no type destroys the effect's
        // object.
        case DestroyType::None:
        case DestroyType::Destroy:
            Engine::Destroy(effect->gameObject());
            return;
    }
}

}  // namespace LevelObjects
