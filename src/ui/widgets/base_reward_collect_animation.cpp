/*
 * Starts the flight of a reward and leads its end back to one stored callback. PlayAnimation gives
 * the controller callbacks that reach this object through a weak pointer, and the end of the
 * flight arrives in FlyEnded. Completion waits until IsAnimationEnded agrees; a part that finishes
 * after the flight can have the question asked again through TryEndAnimation.
 */
#include "ui/widgets/base_reward_collect_animation.hpp"

#include "core/logging/custom_debug.hpp"
#include "core/sound/sound_manager.hpp"
#include "ui/animations/value_fly/fly_value_ui_controller.hpp"
#include "ui/animations/value_fly/flying_reward_item.hpp"

namespace UI {

void BaseRewardCollectAnimation::PlayAnimation(Engine::UI::Image* image, int amount,
                                               FyrnCommon::SoundManager::SoundManager* soundManager,
                                               std::function<void()> newCallback,
                                               Engine::Transform* overridenEndTransform) {
    // Stored before the checks below, because their early exit also runs FlyEnded, which has to
    // find the callback.
    callback = std::move(newCallback);
    if (soundManager != nullptr) soundManager->Play(collectSoundKey);
    Engine::Transform* target = overridenEndTransform != nullptr ? overridenEndTransform : endFlyTransform.Get();
    FlyValueUiController* controller = rewardFlyValueUiController.Get();
    if (controller == nullptr || target == nullptr || image == nullptr) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "BaseRewardCollectAnimation: no fly controller, target or image; the reward is not flown");
        FlyEnded();
        return;
    }
    // self holds a cell with the object's address, and the destructor sets that cell to null. The
    // lambdas therefore test both the lock and the address inside, and a late landing does
    // nothing.
    std::weak_ptr<BaseRewardCollectAnimation*> owner = self;
    Engine::Ref<Engine::UI::Image> source(image);
    CoinAnimationCallbacks callbacks;
    callbacks.onInitialized = [source](int, ValueItem* item) {
        if (item == nullptr || !source) return;
        if (auto* reward = dynamic_cast<FlyingRewardItem*>(item)) {
            reward->SetIcon(source->sprite.Get(), source->rectTransform()->rect().size());
        }
        item->transform()->SetRotation(source->transform()->rotation());
    };
    callbacks.onEndFly = [owner](int share) {
        if (auto alive = owner.lock(); alive && *alive) (*alive)->ItemLanded(share);
    };
    callbacks.animationEnded = [owner] {
        if (auto alive = owner.lock(); alive && *alive) (*alive)->FlyEnded();
    };
    controller->StartValueAnimation(image->transform()->position(), target->position(), amount, std::move(callbacks),
                                    nullptr, nullptr, true, true, true, target);
}

void BaseRewardCollectAnimation::FlyEnded() {
    isFlyingAnimationEnded = true;
    if (IsAnimationEnded()) AnimationEnded();
}

void BaseRewardCollectAnimation::AnimationEnded() {
    // The callback is moved out and the flag cleared before the call, so the callback may start a
    // new PlayAnimation without having its new state wiped afterwards.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    isFlyingAnimationEnded = false;
    if (done) done();
}

void BaseRewardCollectAnimation::TryEndAnimation() {
    if (IsAnimationEnded()) AnimationEnded();
}

}  // namespace UI
