/*
 * Runs a pooled notification that drifts, fades and optionally scales, then goes back to its pool.
 * Awake records the starting scale and the texts, SetupMotion restarts a run from them, and Update
 * advances it until the time factor reaches 1. isNeedReturnInPool marks a run whose return is
 * still due, so OnDisable can schedule it when the item is disabled early.
 */
#include "ui/notifications/base_notification_item.hpp"

#include <algorithm>

#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"

namespace UI {

void BaseNotificationItem::Awake() {
    if (useScaleTween && scaleTransform) startScale = scaleTransform->localScale();
    allTextFields.clear();
    allTextFields.push_back({startFade, 1.0f, textField});
    for (const auto& text : additionalTextFields)
        allTextFields.push_back({startFade, text ? text->color().a : 1.0f, text});
}

// The random shift is added to the current position, so the item has to be placed before this
// call.
void BaseNotificationItem::SetupMotion() {
    moveOffset = minMaxSpawnOffset.RandomValue();
    transform()->Translate(moveOffset, Engine::Space::World);
    isNeedReturnInPool = true;
    for (const TextInfo& info : allTextFields) {
        if (!info.textField) continue;
        Engine::Color color = info.textField->color();
        color.a = info.startFade;
        info.textField->SetColor(color);
    }
    isAnimationStarted = true;
    animationTimeFactor = 0;
    if (useScaleTween && scaleTransform) {
        scaleTransform->SetLocalScale(startScale);
        differenceScale = targetScale - startScale;
    }
}

void BaseNotificationItem::Update() {
    if (!isAnimationStarted) return;
    // Tested before stepping: with duration 2 and frames of 0.5 the factor grows by 0.25, four
    // frames move the item and the fifth despawns it.
    if (animationTimeFactor >= 1) {
        isAnimationStarted = false;
        // Cleared before BackToPool, so an OnDisable during the despawn does not schedule a second
        // one.
        isNeedReturnInPool = false;
        BackToPool();
        return;
    }
    const float dt = Engine::Time::deltaTime();
    SetFade(fadeCurve.Evaluate(animationTimeFactor));
    if (useScaleTween && scaleTransform)
        scaleTransform->SetLocalScale(startScale + differenceScale * scaleCurve.Evaluate(animationTimeFactor));
    // A duration of zero or less covers the whole offset in one frame.
    const float step = duration > 0 ? dt / duration : 1.0f;
    transform()->Translate(offset * step, Engine::Space::World);
    animationTimeFactor += step;
}

void BaseNotificationItem::SetFade(float factor) {
    const float clamped = std::clamp(factor, 0.0f, 1.0f);
    for (const TextInfo& info : allTextFields) {
        if (!info.textField) continue;
        Engine::Color color = info.textField->color();
        // The factor both blends and multiplies: startFade 0.2, endFade 1 and factor 0.5 give 0.6
        // * 0.5 = 0.3. Factor 0 therefore hides the text whatever its startFade.
        color.a = (info.startFade + (info.endFade - info.startFade) * clamped) * factor;
        info.textField->SetColor(color);
    }
}

void BaseNotificationItem::BackToPool() { Engine::ObjectPool::Despawn(gameObject()); }

void BaseNotificationItem::OnDisable() {
    if (!isNeedReturnInPool) return;
    isNeedReturnInPool = false;
    isAnimationStarted = false;
    Engine::Ref<BaseNotificationItem> self(this);
    // The target lets OnDestroy cancel the pending call.
    Engine::Tweens::DelayedCall(
        TIME_FOR_DESPAWN,
        [self] {
            if (self) self->BackToPool();
        },
        true)
        ->SetTarget(this);
}

void BaseNotificationItem::OnDestroy() { Engine::Tweens::KillTarget(this); }

}  // namespace UI
