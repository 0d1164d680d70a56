// Tweens::DelayedCall and the tween it makes. Kept apart from the update's
// walk (tween.cpp): with a tween kind of empty Apply in sight, the compiler
// guesses it at every Apply call of the walk and tests for it each frame.
#include <memory>

#include "platform/tween/detail/block_pool.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {
namespace {

class DelayedCallTween final : public Tween {
public:
    explicit DelayedCallTween(float delay) : Tween(delay) { SetEase(Ease::Linear); }

protected:
    void Apply(float, int, bool) override {}
};

}  // namespace

TweenPtr Tweens::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
    // From the block pool: a game makes many of them, each briefly.
    auto tween = std::allocate_shared<DelayedCallTween>(TweenDetail::PooledAllocator<DelayedCallTween>{}, delay);
    tween->SetUpdate(ignoreTimeScale);
    tween->OnStepComplete(std::move(callback));
    Add(tween);
    return tween;
}

}  // namespace Engine
