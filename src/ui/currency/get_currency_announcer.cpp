/*
 * Fills, lays out and animates one floating currency gain. SetData prepares the text, the icon and
 * the squared step limit, so it has to run before Show. Show fixes the start and end points, then
 * starts two independent things: the rise routine, which ends with OnHidden, and the fade, which
 * raises OnShowed. The routine reads the end point afresh each frame, which is how AddOffset
 * affects a rise already under way.
 */
#include "ui/currency/get_currency_announcer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "inventory/model/currency_ui_data.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/ease.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/format.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

void GetCurrencyAnnouncer::SetData(const Inventory::ICurrencyUiData* currencyUiData, int amount) {
    if (Engine::UI::Text* text = currencyAmountText.Get()) text->SetText(Engine::Format("+{0}", amount));
    if (currencyUiData != nullptr)
        if (Engine::UI::Image* image = currencyImage.Get())
            image->sprite = shouldUseNotificationIcon ? currencyUiData->NotificationIcon() : currencyUiData->Icon();
    FixSize();
    // Cached squared so that the rise can compare distances without a square root in frames that
    // stay within the limit.
    maxPositionChangeByFrameSqr = maxPositionChangeByFrame * maxPositionChangeByFrame;
}

// Centres the pair as one block. With text width 60, icon width 20, gap 10 and centre 0, half is
// 45: the text goes to x = -15 and the icon to x = 35. With centred pivots they span -45..15 and
// 25..45, leaving the gap of 10. The icon also takes the text's y.
void GetCurrencyAnnouncer::FixSize() {
    Engine::UI::Text* text = currencyAmountText.Get();
    Engine::UI::Image* image = currencyImage.Get();
    Engine::UI::RectTransform* textRect = text != nullptr ? text->rectTransform() : nullptr;
    Engine::UI::RectTransform* imageRect = image != nullptr ? image->rectTransform() : nullptr;
    if (textRect == nullptr || imageRect == nullptr) return;
    const float tw = text->preferredWidth();
    const float iw = imageRect->rect().width;
    const float c = xCenterOffset;
    const float half = (distanceBetweenTextAndImage + tw + iw) / 2;
    glm::vec2 textPosition = textRect->anchoredPosition();
    textPosition.x = tw / 2 + c - half;
    textRect->SetAnchoredPosition(textPosition);
    imageRect->SetAnchoredPosition({c + half - iw / 2, textPosition.y});
}

float GetCurrencyAnnouncer::Height() const {
    const Engine::UI::RectTransform* rect = rectTransform.Get();
    return rect != nullptr ? rect->rect().height : 0.0f;
}

void GetCurrencyAnnouncer::AddOffset(float offset) { endMovePosition.y += offset; }

void GetCurrencyAnnouncer::Show() {
    Engine::UI::RectTransform* rect = rectTransform.Get();
    startMovePosition = rect != nullptr ? rect->anchoredPosition() : glm::vec2(0.0f);
    endMovePosition = startMovePosition + glm::vec2(0.0f, yMoveOffset);
    // A rise left from an earlier Show would move the same rectangle towards the new end alongside
    // the new routine.
    if (riseRoutine) riseRoutine->Cancel();
    riseRoutine.reset();
    Engine::Task<void> task = RiseRoutine();
    // A routine that has already finished, for example because there is no rectangle, is not kept
    // or attached to the object.
    if (!task.IsDone()) {
        riseRoutine = task.State();
        AddRoutine(task.State());
    }
    if (BaseAnimation* fade = fadeAnimation.Get()) {
        const Engine::Ref<GetCurrencyAnnouncer> self(this);
        fade->Play(false, nullptr, [self] {
            if (GetCurrencyAnnouncer* announcer = self.Get()) announcer->OnShowed.Raise(announcer);
        });
    }
}

Engine::Task<void> GetCurrencyAnnouncer::RiseRoutine() {
    co_await Engine::Delay(moveAnimationInfo.Delay());
    float factor = 0;
    while (true) {
        Engine::UI::RectTransform* rect = rectTransform.Get();
        if (rect == nullptr) co_return;
        const float duration = moveAnimationInfo.Duration();
        // A duration of 0.5 s with 0.1 s frames adds 0.2 a frame; a zero duration completes the
        // factor in the first frame.
        factor += duration > 0 ? Engine::Time::deltaTime() / duration : 1.0f;
        const float eased = moveAnimationInfo.ease == Engine::Ease::Custom
                                ? moveAnimationInfo.Curve().Evaluate(factor)
                                : Engine::EvaluateEase(moveAnimationInfo.ease, std::min(factor, 1.0f));
        // Cuts off eases that overshoot, so the target stays between start and end.
        const float t = std::clamp(eased, 0.0f, 1.0f);
        const glm::vec2 target = startMovePosition + (endMovePosition - startMovePosition) * t;
        glm::vec2 position = rect->anchoredPosition();
        const glm::vec2 toTarget = target - position;
        const float distanceSqr = glm::dot(toTarget, toTarget);
        // With a limit of 5 and the target 13 away, 169 exceeds 25 and the step is 5 along the
        // direction to the target; at a distance of 4 the position lands on the target.
        if (distanceSqr > maxPositionChangeByFrameSqr) {
            const float distance = std::sqrt(distanceSqr);
            if (distance > 0.00001f) position += toTarget / distance * maxPositionChangeByFrame;
        } else {
            position = target;
        }
        rect->SetAnchoredPosition(position);
        if (glm::distance(position, endMovePosition) < MOVEMENT_ACCURACY) {
            // Raised as the last act, with no member touched afterwards, since a handler may
            // release the announcer.
            OnHidden.Raise(this);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

// A pooled announcer is used again, and subscribers of its previous use would otherwise still be
// called.
void GetCurrencyAnnouncer::OnDespawn() {
    OnShowed.Clear();
    OnHidden.Clear();
}

}  // namespace UI
