#pragma once
// BaseRewardCollectAnimation: flies a reward from its image into its
// target (a currency or experience bar) with a value fly controller
// (animations/value_fly/fly_value_ui_controller.hpp).
//
// PlayAnimation(image, amount, soundManager, callback, endTransform):
// stores the callback, plays collectSoundKey, and flies `amount` from the
// image's world position to the target's (endTransform when given, else
// endFlyTransform): a UI animation that holds input off while it runs and
// speeds up on a touch, in the target's frame, with the controller's own
// settings and item. Every item takes the image's rotation; a reward item
// (FlyingRewardItem) also its sprite and size. Each landing calls
// ItemLanded(share) (derived animations count their bars up there). When
// the flight ends, isFlyingAnimationEnded is set and, when IsAnimationEnded
// (derived animations add their own parts), AnimationEnded() runs the
// callback once and forgets it. Without a controller or a target the
// flight counts as ended at once (one error).
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>

#include "core/sound/sound_key.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/image.hpp"

namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace UI {

class FlyValueUiController;

class BaseRewardCollectAnimation {
public:
    FYRNCommon::SoundManager::SoundKey collectSoundKey;
    Engine::Ref<FlyValueUiController> rewardFlyValueUiController;
    Engine::Ref<Engine::Transform> endFlyTransform;

    BaseRewardCollectAnimation() = default;
    // A copy takes the settings; a flight of the original stays the
    // original's.
    BaseRewardCollectAnimation(const BaseRewardCollectAnimation& other)
        : collectSoundKey(other.collectSoundKey),
          rewardFlyValueUiController(other.rewardFlyValueUiController),
          endFlyTransform(other.endFlyTransform) {}
    BaseRewardCollectAnimation& operator=(const BaseRewardCollectAnimation& other) {
        collectSoundKey = other.collectSoundKey;
        rewardFlyValueUiController = other.rewardFlyValueUiController;
        endFlyTransform = other.endFlyTransform;
        return *this;
    }
    virtual ~BaseRewardCollectAnimation() { *self = nullptr; }

    void PlayAnimation(Engine::UI::Image* image, int amount, FyrnCommon::SoundManager::SoundManager* soundManager,
                       std::function<void()> callback, Engine::Transform* overridenEndTransform = nullptr);
    virtual bool IsAnimationEnded() const { return isFlyingAnimationEnded; }
    virtual void AnimationEnded();
    void TryEndAnimation();

    BOOST_DESCRIBE_CLASS(BaseRewardCollectAnimation, (), (collectSoundKey, rewardFlyValueUiController, endFlyTransform),
                         (), ())

protected:
    virtual void ItemLanded(int /*share*/) {}

    bool isFlyingAnimationEnded = false;
    std::function<void()> callback;

private:
    void FlyEnded();

    // Lets late calls of a flight outlive a destroyed animation safely.
    std::shared_ptr<BaseRewardCollectAnimation*> self = std::make_shared<BaseRewardCollectAnimation*>(this);
};

}  // namespace UI
