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
    // A frame inside the call's wait only moves its position (and runs an
    // OnUpdate callback when one is set): it reads nothing of the tween, so
    // the update's walk asks for none of its lines.
    SteadyStepFn ChooseSteadyStep(int) override {
        SetStepReads(nullptr, nullptr);
        return SteadyStepThrough<ApplyNothing>();
    }

private:
    struct ApplyNothing {
        static void Apply(TweenDetail::TweenSlot&, float, int) {}
    };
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
