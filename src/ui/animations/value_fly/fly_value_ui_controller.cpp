/*
 * Splits a reward into shares and flies one item per share from a start to an end point, reporting
 * progress through callbacks. StartValueAnimation packs its arguments into a Run, and a coroutine
 * spawns the items one after another, each started by a delayed call or at once after a touch. The
 * landing of the item with the highest index schedules EndRun. Touch input may be held disabled
 * for the run and is given back by EndRun or OnDestroy.
 */
#include "ui/animations/value_fly/fly_value_ui_controller.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/input/touch_manager.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/input/input.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/tween.hpp"

namespace UI {

// The state of one flight, shared by the coroutine, the delayed calls and the landing callbacks,
// so it lives until the last of them lets go. Items are addressed by index, and started records
// that an item's flight has begun.
struct FlyValueUiController::Run {
    struct Item {
        Engine::Ref<ValueItem> item;
        int share = 0;
        bool started = false;
    };
    FlyAnimationInfo info;
    CoinAnimationCallbacks callbacks;
    Engine::Ref<ValueItem> original;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    int reward = 0;
    int count = 0;
    bool isUi = true;
    bool disableInput = false;
    bool canSpeedUp = false;
    Engine::Ref<Engine::Transform> frame;
    std::vector<Item> items;
};

void FlyValueUiController::StartValueAnimation(const glm::vec3& startCoinPosition, const glm::vec3& endCoinPosition,
                                               int reward, CoinAnimationCallbacks coinAnimationCallbacks,
                                               const FlyAnimationInfo* newFlyAnimationInfo,
                                               const ValueItem* newValueItem, bool isUiAnimaion,
                                               bool isNeedDisableInput, bool canSpeedUpOnTouch,
                                               Engine::Transform* relativeTransform) {
    auto run = std::make_shared<Run>();
    // The settings are copied, so the caller's object need not outlive this call.
    run->info = newFlyAnimationInfo != nullptr ? *newFlyAnimationInfo : flyAnimationInfo;
    run->callbacks = std::move(coinAnimationCallbacks);
    run->original = newValueItem != nullptr ? const_cast<ValueItem*>(newValueItem) : animationCoinTemplate.Get();
    run->start = startCoinPosition;
    run->end = endCoinPosition;
    run->reward = reward;
    run->isUi = isUiAnimaion;
    run->disableInput = isNeedDisableInput;
    run->canSpeedUp = canSpeedUpOnTouch;
    run->frame = relativeTransform != nullptr ? relativeTransform : transform();
    Engine::Task<> routine = AnimationRoutine(run);
    // A routine that finished without suspending, as with a reward of 0, has nothing left to
    // register.
    if (routine.IsValid() && !routine.IsDone()) AddRoutine(routine.State());
}

Engine::Task<> FlyValueUiController::AnimationRoutine(std::shared_ptr<Run> run) {
    if (!run->isUi && renderCamera) {
        Engine::Transform* cameraTransform = renderCamera->transform();
        glm::quat inverse = glm::inverse(cameraTransform->rotation());
        glm::vec3 origin = cameraTransform->position();
        // Expresses both points relative to the camera's position and rotation. With an unrotated
        // camera at (0, 0, -10), the point (2, 0, 0) becomes (2, 0, 10).
        run->start = inverse * (run->start - origin);
        run->end = inverse * (run->end - origin);
        renderCamera->depth = static_cast<float>(run->info.cameraDepth);
    }
    // Never more items than reward units, so each share is at least 1. A reward or item limit
    // below 1 ends the run here, before input is disabled.
    int count = std::min(run->reward, run->info.animationsCoinsCount);
    if (count < 1) {
        if (run->callbacks.animationEnded) run->callbacks.animationEnded();
        co_return;
    }
    run->count = count;
    int share = run->reward / count;
    if (!run->original) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "FlyValueUiController: no item template; the shares land without items");
    }
    if (run->disableInput) {
        Core::TouchManager::DisableInput(this);
        inputTaken = true;
    }
    float multiplier = run->canSpeedUp ? flyAnimationInfo.coinsFlySpeedMultiply : 1.0f;
    bool speedUpMode = false;
    run->items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The last item takes the remainder of the integer division: a reward of 10 over 3 items
        // gives 3, 3 and 4, which adds up to the full reward.
        int itemShare = i == count - 1 ? run->reward - (count - 1) * share : share;
        ValueItem* item = run->original ? Engine::Instantiate(run->original.Get(), transform()) : nullptr;
        run->items.push_back(Run::Item{item, itemShare, false});
        std::size_t index = run->items.size() - 1;
        if (item != nullptr) {
            item->Initialize(run->start, transform(), run->info, itemShare, run->isUi, run->frame.Get(), multiplier);
        }
        if (run->callbacks.onInitialized) run->callbacks.onInitialized(itemShare, item);

        // The press is looked for once per spawned item, and the first one switches the rest of
        // this loop to fast mode.
        if (run->canSpeedUp && !speedUpMode && Engine::Input::GetMouseButtonDown(0)) {
            speedUpMode = true;
            Engine::Tweens::Kill(&beforeStartFlyDelayAnimationInfo);
            // The pending start calls have just been killed, so the items waiting on them must be
            // started by hand or they would never fly.
            for (std::size_t earlier = 0; earlier < index; ++earlier) {
                if (!run->items[earlier].started) StartItemFly(run, earlier);
            }
        }
        if (speedUpMode) {
            StartItemFly(run, index);
            if (ValueItem* started = run->items[index].item.Get()) started->SpeedUp();
        } else {
            Engine::TweenPtr call = Engine::Tweens::DelayedCall(
                run->info.delayForStartFly, [this, run, index] { StartItemFly(run, index); }, true);
            // This id differs from the one on the closing delay, so killing pending starts leaves
            // a scheduled EndRun alone.
            call->SetId(&beforeStartFlyDelayAnimationInfo).SetLink(gameObject());
        }
        // Fast mode spawns the remaining items without pausing. There is also no wait after the
        // last item or for a delay of practically zero.
        if (!speedUpMode && std::abs(run->info.delayBetweenCoins) > 1e-5f && i < count - 1) {
            co_await Engine::Delay(run->info.delayBetweenCoins);
        }
    }
}

void FlyValueUiController::StartItemFly(const std::shared_ptr<Run>& run, std::size_t index) {
    Run::Item& entry = run->items[index];
    // Keeps an item from flying, and its share from being reported, twice.
    if (entry.started) return;
    entry.started = true;
    // The run's end hangs on this one index, not on a count of landed items.
    bool isLast = static_cast<int>(index) == run->count - 1;
    auto landed = [this, run, isLast](int share) {
        if (run->callbacks.onEndFly) run->callbacks.onEndFly(share);
        if (!isLast) return;
        Engine::TweenPtr call = Engine::Tweens::DelayedCall(
            run->info.delayAfterAnimation, [this, run] { EndRun(run); }, true);
        call->SetId(this).SetLink(gameObject());
    };
    // The item is looked up only now, since it may have been destroyed during the start delay. Its
    // share is still reported in that case, so the reported total stays equal to the reward.
    if (ValueItem* item = entry.item.Get()) {
        item->StartAnimation(run->end, run->callbacks.onStartFly, landed);
    } else {
        // An item that is gone (no template, or destroyed) lands at once.
        if (run->callbacks.onStartFly) run->callbacks.onStartFly(entry.share);
        landed(entry.share);
    }
}

void FlyValueUiController::EndRun(const std::shared_ptr<Run>& run) {
    // The flag is checked and cleared so that input taken by this component is given back once,
    // whichever of EndRun and OnDestroy comes first.
    if (run->disableInput && inputTaken) {
        inputTaken = false;
        Core::TouchManager::EnableInput(this);
    }
    if (run->callbacks.animationEnded) run->callbacks.animationEnded();
}

void FlyValueUiController::OnDestroy() {
    // This also kills a pending closing delay, and EndRun with it, which is why input has to be
    // given back below. animationEnded is not called on this path.
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(&beforeStartFlyDelayAnimationInfo);
    if (inputTaken) {
        inputTaken = false;
        Core::TouchManager::EnableInput(this);
    }
}

}  // namespace UI
