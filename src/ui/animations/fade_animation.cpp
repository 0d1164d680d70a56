/*
 * Fades the entries of graphicsInfo between their own two alphas, either at once or as one
 * sequence of parallel tweens. FadeGraphicInfo hides whether an entry drives a graphic or a canvas
 * group, and an entry whose target is missing is passed over. Awake fills an empty list before the
 * base Awake runs; while it is empty, CanShow and CanHide are false.
 */
#include "ui/animations/fade_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void FadeGraphicInfo::SetAlpha(float alpha) {
    if (graphicType == GraphicType::Graphic) {
        if (auto* g = graphic.Get()) g->SetAlpha(alpha);
    } else if (graphicType == GraphicType::CanvasGroup) {
        if (auto* c = canvasGroup.Get()) c->alpha = alpha;
    }
}

float FadeGraphicInfo::GetAlpha() const {
    if (graphicType == GraphicType::Graphic) {
        if (auto* g = graphic.Get()) return g->alpha();
    } else if (graphicType == GraphicType::CanvasGroup) {
        if (auto* c = canvasGroup.Get()) return c->alpha;
    }
    // Reached when the target is missing or the type is neither of the two.
    return 0;
}

void FadeGraphicInfo::SetIsEnabled(bool isEnabled) {
    if (graphicType == GraphicType::Graphic) {
        if (auto* g = graphic.Get()) g->SetEnabled(isEnabled);
    } else if (graphicType == GraphicType::CanvasGroup) {
        if (auto* c = canvasGroup.Get()) c->SetEnabled(isEnabled);
    }
}

std::vector<Engine::Ref<Engine::UI::Graphic>>& FadeAnimation::Graphics() {
    if (graphics.empty() && gameObject() != nullptr)
        if (auto* g = GetComponent<Engine::UI::Graphic>()) graphics.emplace_back(g);
    return graphics;
}

void FadeAnimation::Awake() {
    if (graphicsInfo.empty()) {
        for (auto& g : Graphics())
            if (g) graphicsInfo.emplace_back(g.Get(), beginAlpha, endAlpha);
        graphics.clear();
    }
    BaseAnimation::Awake();
}

void FadeAnimation::SetInBegin() {
    for (auto& info : graphicsInfo) {
        info.SetAlpha(info.beginAlpha);
        // Done whatever isNeedEnableComponent says, unlike in the show below.
        info.SetIsEnabled(true);
    }
}

void FadeAnimation::SetShowImmediately() {
    for (auto& info : graphicsInfo) {
        if (isNeedEnableComponent) info.SetIsEnabled(true);
        info.SetAlpha(info.endAlpha);
    }
}

void FadeAnimation::SetHideImmediately() {
    for (auto& info : graphicsInfo) {
        info.SetAlpha(info.beginAlpha);
        if (isNeedDisableComponent) info.SetIsEnabled(false);
    }
}

Engine::TweenPtr FadeAnimation::CreateFade(bool show) {
    auto sequence = Engine::NewSequence();
    float duration = show ? ShowDuration() : HideDuration();
    for (std::size_t i = 0; i < graphicsInfo.size(); ++i) {
        FadeGraphicInfo& info = graphicsInfo[i];
        // Switched on while the tween is being built, not when it first plays.
        if (show && isNeedEnableComponent) info.SetIsEnabled(true);
        // The fade leaves from the present alpha: a show that interrupts a hide at 0.4, with
        // endAlpha 1, runs from 0.4 to 1 over the full duration.
        float from = info.GetAlpha();
        float to = show ? info.endAlpha : info.beginAlpha;
        Engine::ValueTweenPtr<float> tween;
        if (info.graphicType == GraphicType::Graphic && info.graphic) {
            tween = Engine::TweenFade(*info.graphic, to, duration);
        } else if (info.graphicType == GraphicType::CanvasGroup && info.canvasGroup) {
            tween = Engine::TweenFade(*info.canvasGroup, to, duration);
        } else {
            continue;
        }
        // The sequence carries the record's ease; each member moves evenly.
        tween->ChangeStartValue(from).SetEase(Engine::Ease::Linear);
        if (!show && isNeedDisableComponent) {
            // The index is captured rather than a reference, because graphicsInfo is public and
            // may be resized before the hide ends; the check covers a list that became shorter.
            tween->OnComplete([this, i] {
                if (i < graphicsInfo.size()) graphicsInfo[i].SetIsEnabled(false);
            });
        }
        sequence->Join(tween);
    }
    // When no entry has a target, this is an empty sequence rather than null.
    return sequence;
}

Engine::TweenPtr FadeAnimation::CreateShowTween() { return CreateFade(true); }
Engine::TweenPtr FadeAnimation::CreateHideTween() { return CreateFade(false); }

}  // namespace UI
