/*
 * Turns a list of authored steps into one tween sequence and runs each step's side effects around
 * its movement. Awake must come before StartTweens, as it injects the sound manager and stops the
 * tweens from playing by themselves. StartTweens then either hangs StartActions and
 * CompleteActions on each tween's callbacks or, in immediate mode, calls them directly. Those
 * actions can reach arbitrary scene objects, so the loop checks after them that its own component
 * still exists.
 */
#include "level_objects/interactive/object_tweens.hpp"

#include <utility>

#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/tween/tween_animation.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace LevelObjects {

void ObjectTweens::Inject(const Engine::DI::DiContainer& container) {
    // The manager is optional: if none resolves, the steps run without sound.
    soundManager_ = Engine::Ref<FyrnCommon::SoundManager::SoundManager>(
        container.TryResolve<FyrnCommon::SoundManager::SoundManager>());
}

void ObjectTweens::Awake() {
    Core::GameExtensions::InjectSelf(this);
    for (const TweenSettings& step : tweenSettings)
        if (Engine::TweenAnimation* animation = step.tweenAnimation.Get()) {
            animation->autoGenerate = false;
            animation->autoPlay = false;
        }
}

void ObjectTweens::OnDestroy() {
    if (sequence_) sequence_->Kill();
    sequence_.reset();
}

void ObjectTweens::StartTweens(bool isImmediate) {
    // Without this, an earlier sequence would play on beside the new one.
    if (sequence_) sequence_->Kill();
    sequence_ = Engine::NewSequence();
    const Engine::Ref<ObjectTweens> self(this);
    for (std::size_t i = 0; i < tweenSettings.size(); ++i) {
        Engine::TweenAnimation* animation = tweenSettings[i].tweenAnimation.Get();
        if (animation == nullptr) {
            // These actions do not wait for earlier steps. If step 0 has a one-second tween and
            // step 1 has none, step 1's objects switch before step 0 has moved.
            StartActions(tweenSettings[i], isImmediate);
            CompleteActions(tweenSettings[i]);
            // The actions may have destroyed this component, in which case tweenSettings can no
            // longer be read.
            if (!self) return;
            continue;
        }
        const Engine::TweenPtr tween = animation->CreateTween(false);
        if (!tween) continue;
        if (isImmediate) {
            // A completed tween dies with its play, so it takes no place in
            // the sequence; its step's actions run here, as its callbacks
            // would.
            StartActions(tweenSettings[i], true);
            if (!self) return;
            tween->Complete(false);
            CompleteActions(tweenSettings[i]);
            if (!self) return;
            continue;
        }
        // The callbacks find the step by index: the list may be replaced
        // while the sequence plays.
        tween->OnStart([self, i] {
            if (ObjectTweens* owner = self.Get(); owner != nullptr && i < owner->tweenSettings.size())
                owner->StartActions(owner->tweenSettings[i], false);
        });
        tween->OnComplete([self, i] {
            if (ObjectTweens* owner = self.Get(); owner != nullptr && i < owner->tweenSettings.size())
                CompleteActions(owner->tweenSettings[i]);
        });
        // With steps 0, 1 (parallel) and 2, step 1 starts together with step 0 and step 2 follows
        // them. If step 0 has no tween, the sequence is still empty at step 1, so that step is
        // appended despite its flag.
        if (i > 0 && tweenSettings[i].isParallel && sequence_->ChildCount() > 0)
            sequence_->Join(tween);
        else
            sequence_->Append(tween);
    }
    if (self && sequence_) sequence_->SetLink(gameObject());
}

void ObjectTweens::StartActions(const TweenSettings& step, bool isImmediate) {
    // Each of the two flags picks one moment: what is skipped here is done by CompleteActions, so
    // a step makes each switch once per run.
    if (step.shouldAffectCollidersOnStart) TryAffectColliders(step);
    if (step.shouldAffectSceneObjectsOnStart) AffectSceneObjects(step);
    if (!isImmediate && !step.playSoundKey.IsKeyEmpty())
        if (FyrnCommon::SoundManager::SoundManager* manager = soundManager_.Get()) manager->Play(step.playSoundKey);
}

void ObjectTweens::CompleteActions(const TweenSettings& step) {
    if (!step.shouldAffectCollidersOnStart) TryAffectColliders(step);
    if (!step.shouldAffectSceneObjectsOnStart) AffectSceneObjects(step);
    // One-way: nothing in this class lets these loops play again.
    for (const auto& controller : step.disableLoopSoundControllers)
        if (Units::PlayerEntranceLoopSoundController* loop = controller.Get()) loop->SetCanPlay(false);
}

void ObjectTweens::TryAffectColliders(const TweenSettings& step) {
    if (!step.shouldEnableColliders) return;
    // Disabling goes first, so a collider found in both lists ends up enabled.
    for (const auto& collider : step.disableColliders)
        if (Engine::Collider* off = collider.Get()) off->SetEnabled(false);
    for (const auto& collider : step.enableColliders)
        if (Engine::Collider* on = collider.Get()) on->SetEnabled(true);
}

void ObjectTweens::AffectSceneObjects(const TweenSettings& step) {
    // The same order as for colliders, but with no enabling flag: listed objects are switched
    // whenever the step runs.
    for (const auto& object : step.disableObjects)
        if (Engine::GameObject* off = object.Get()) off->SetActive(false);
    for (const auto& object : step.enableObjects)
        if (Engine::GameObject* on = object.Get()) on->SetActive(true);
}

}  // namespace LevelObjects
