/*
 * Turns factors into positions and places two rects by them, either at once or through a tween
 * sequence. Fill and UnFillAll both end in SetAmount, which settles the previous move and then
 * picks the immediate or the animated path. The tween steps write currentFactor and prefillFactor
 * as they go, and the next move starts from those values.
 */
#include "ui/widgets/rect_filled_progress_bar.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/logging/custom_debug.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"

namespace UI {

namespace {

// A linear tween of a plain value from `from` to `to`, calling `step`.
Engine::TweenPtr ValueTween(float from, float to, float duration, std::function<void(float)> step) {
    auto tween = Engine::TweenTo<float>([from] { return from; }, std::move(step), to, duration);
    tween->SetEase(Engine::Ease::Linear);
    return tween;
}

}  // namespace

float RectFilledProgressBar::PositionOf(float factor) const {
    const float width = mainRectTransform ? mainRectTransform->rect().width : 0.0f;
    const float left = leftRightFilledOffsets.minValue, right = leftRightFilledOffsets.maxValue;
    // With a width of 200 and insets of 10 and 20, factor 0.5 gives 10 + 0.5 * 170 = 95.
    return left + std::clamp(factor, 0.0f, 1.0f) * (width - right - left);
}

void RectFilledProgressBar::PlaceFilled(float x) {
    if (!filledRectTransform) return;
    const float width = mainRectTransform ? mainRectTransform->rect().width : 0.0f;
    glm::vec2 offsetMax = filledRectTransform->offsetMax();
    // The right edge is written as a negative inset from the full width: width 200 and x 95 give
    // -105.
    offsetMax.x = -(width - x);
    filledRectTransform->SetOffsetMax(offsetMax);
}

void RectFilledProgressBar::PlacePrefilled(float xs, float xe) {
    if (!preFilledRectTransform) return;
    glm::vec2 position = preFilledRectTransform->anchoredPosition();
    position.x = xs;
    preFilledRectTransform->SetAnchoredPosition(position);
    glm::vec2 size = preFilledRectTransform->sizeDelta();
    // Both anchors share one x, so the size delta is the width itself.
    size.x = xe - xs;
    preFilledRectTransform->SetSizeDelta(size);
}

void RectFilledProgressBar::SetPrefilledShown(bool shown) {
    if (preFilledRectTransform) preFilledRectTransform->gameObject()->SetActive(shown);
}

void RectFilledProgressBar::Fill(float factor, bool isImmediate, Callback callback, OnUpdated onUpdated) {
    SetAmount(factor, prefillSpeed, fillSpeed, isImmediate, true, std::move(callback), std::move(onUpdated));
}

void RectFilledProgressBar::UnFillAll(Callback callback) {
    SetAmount(0, unFillSpeed, unFillSpeed, false, false, std::move(callback), nullptr);
}

void RectFilledProgressBar::SetAmount(float factor, float prefill, float fill, bool isImmediate, bool isWithPrefilled,
                                      Callback callback, OnUpdated onUpdated) {
    const float xe = PositionOf(factor);
    // The old move is completed before currentFactor is read below, so the new one starts from a
    // settled value.
    if (sequence && sequence->IsActive()) sequence->Kill(true);
    sequence.reset();
    // Both speeds are divisors for the durations below; the pre-fill speed is tested only when
    // that stage will run.
    if (!isImmediate && (fill <= 0 || (isWithPrefilled && prefill <= 0))) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "RectFilledProgressBar: a speed of 0 or less moves the bar at once");
        isImmediate = true;
    }
    if (isImmediate) {
        SetPrefilledShown(false);
        PlaceFilled(xe);
        // The factor is kept as given although PositionOf clamps it: 1.2 is drawn as 1 and
        // reported as 1.2.
        currentFactor = factor;
        prefillFactor = factor;
        if (onUpdated) onUpdated(factor);
        if (callback) callback();
        return;
    }
    const float xs = PositionOf(currentFactor);
    // Collapsed to zero width at the current position, which clears what the last move left;
    // without pre-fill the rect stays that way.
    PlacePrefilled(xs, xs);
    const float distance = std::abs(xe - xs);
    Engine::Ref<RectFilledProgressBar> self(this);
    sequence = Engine::NewSequence();
    sequence->SetLink(gameObject());
    if (isWithPrefilled) {
        SetPrefilledShown(true);
        // Distance over speed gives the duration: 170 units at 1000 per second take 0.17 seconds.
        sequence->Append(ValueTween(prefillFactor, factor, distance / prefill, [self, xs](float value) {
            if (!self) return;
            self->PlacePrefilled(xs, self->PositionOf(value));
            self->prefillFactor = value;
        }));
        sequence->AppendInterval(delayToFill);
    }
    sequence->Append(
        ValueTween(currentFactor, factor, distance / fill, [self, xe, isWithPrefilled, onUpdated](float value) {
            if (!self) return;
            const float x = self->PositionOf(value);
            self->PlaceFilled(x);
            // The pre-filled rect gives way from its left edge as the filled one advances. Without
            // pre-fill its factor follows along instead, so both factors end equal.
            if (isWithPrefilled)
                self->PlacePrefilled(x, xe);
            else
                self->prefillFactor = value;
            self->currentFactor = value;
            if (onUpdated) onUpdated(value);
        }));
    sequence->OnComplete([callback] {
        if (callback) callback();
    });
}

void RectFilledProgressBar::TestSetToFactor(float current, float newFactor) {
    const float xs = PositionOf(current);
    PlaceFilled(xs);
    // Only the rects are placed; the stored factors and a running sequence are left alone.
    SetPrefilledShown(true);
    PlacePrefilled(xs, PositionOf(newFactor));
}

void RectFilledProgressBar::OnDestroy() {
    // Killed without the completion that SetAmount asks for, as the bar is going away.
    if (sequence && sequence->IsActive()) sequence->Kill();
    sequence.reset();
}

}  // namespace UI
