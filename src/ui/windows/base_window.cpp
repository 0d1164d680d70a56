/*
 * Runs a window's life cycle: Show activates the object and plays its animations, whose completion
 * leads to WindowShowed, while Hide goes through an optional delay, PlayHide and HideCompleted.
 * Touch holds and update locks are keyed by the window itself, so the completion steps and
 * OnDestroy can release them with the same pointer. Outside code can destroy the window at many
 * points, so a weak reference named self is tested before members are used again.
 */
#include "ui/windows/base_window.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/input/touch_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

Engine::UI::Canvas* BaseWindow::MainCanvas() const {
    if (Engine::UI::Canvas* canvas = mainCanvas.Get()) return canvas;
    // The authored canvas wins; otherwise the one on the window's own object is looked up on each
    // call.
    return gameObject() != nullptr ? GetComponent<Engine::UI::Canvas>() : nullptr;
}

int BaseWindow::SortingOrder() const {
    const Engine::UI::Canvas* canvas = MainCanvas();
    return canvas != nullptr ? canvas->sortingOrder : 0;
}

std::vector<Engine::Ref<BaseAnimation>> BaseWindow::BuildList(bool show) const {
    std::vector<Engine::Ref<BaseAnimation>> list;
    for (const Engine::Ref<BaseAnimation>& animation : animations) {
        BaseAnimation* a = animation.Get();
        if (a == nullptr || !a->isActiveAndEnabled()) continue;
        if ((show ? a->ShowTime() : a->HideTime()) > 0) list.push_back(animation);
    }
    return list;
}

const std::vector<Engine::Ref<BaseAnimation>>& BaseWindow::ShowAnimations() {
    // The optional tells "not built yet" from "built and empty", so a window without usable
    // animations does not rebuild its list on each call.
    if (!showAnimations) showAnimations = BuildList(true);
    return *showAnimations;
}

const std::vector<Engine::Ref<BaseAnimation>>& BaseWindow::HideAnimations() {
    if (!hideAnimations) hideAnimations = BuildList(false);
    return *hideAnimations;
}

void BaseWindow::Construct(SoundManager* manager) { soundManager = manager; }

void BaseWindow::Inject(const Engine::DI::DiContainer& container) { Construct(container.TryResolve<SoundManager>()); }

void BaseWindow::Awake() {
    Core::GameExtensions::InjectSelf(this);
    if (!shouldUseTabletCanvasScaler) return;
    if (auto* scaler = GetComponent<Engine::UI::CanvasScaler>()) {
        tabletCanvasScaler.emplace(scaler);
        tabletCanvasScaler->Initialize();
    }
}

void BaseWindow::OnDestroy() {
    Engine::Tweens::KillTarget(this);
    // OnDestroy can run while the managers are going away too, so each is asked for only if it
    // still exists.
    if (ShouldDisableUpdate() && Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::Instance()->UnlockUpdate(this);
    if (Core::TouchManager::IsInstanceExist()) Core::TouchManager::EnableInput(this);
}

void BaseWindow::Show() {
    if (isNeedDisableTouchOnShow) Core::TouchManager::DisableInput(this);
    if (ShouldDisableUpdate()) Core::UpdateManager::Instance()->LockUpdate(this);
    const Engine::Ref<BaseWindow> self(this);
    gameObject()->SetActive(true);
    // Activation can run creation hooks and other code at once, so the window may be gone before
    // the next member is touched.
    if (!self) return;
    showSound = nullptr;
    if (SoundManager* manager = soundManager.Get()) showSound = manager->Play(ShowSoundKey());
    if (!self) return;
    // A copy, because the animations may finish inside UI::Show and a handler may then destroy the
    // window along with its cached list.
    const std::vector<Engine::Ref<BaseAnimation>> list = ShowAnimations();
    UI::Show(list, false, [self] {
        BaseWindow* window = self.Get();
        if (window == nullptr) return;
        Core::TouchManager::EnableInput(window);
        window->WindowShowed();
    });
}

void BaseWindow::WindowShowed() {
    const Engine::Ref<BaseWindow> self(this);
    std::vector<Callback> taken;
    // Swapping the list out first makes each callback run once and keeps the loop valid. As
    // isShowed is already true, a callback added from inside another runs at once instead of
    // joining the list.
    taken.swap(showedCallbacks);
    isShowed = true;
    for (const Callback& callback : taken) {
        if (callback) callback();
        if (!self) return;
    }
    OnShowed.Raise(this);
}

void BaseWindow::AddShowedCallback(Callback callback) {
    if (!callback) return;
    if (isShowed)
        callback();
    else
        showedCallbacks.push_back(std::move(callback));
}

void BaseWindow::Hide(Callback onComplete, bool shouldDestroy) {
    isShowed = false;
    // This also cancels the delayed call of an earlier Hide, since that call has the window as its
    // target.
    Engine::Tweens::KillTarget(this);
    if (ShouldDisableUpdate() && Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::Instance()->UnlockUpdate(this);
    if (isNeedDisableTouchOnHide) Core::TouchManager::DisableInput(this);
    if (delayForHide > 0) {
        const Engine::Ref<BaseWindow> self(this);
        Engine::TweenPtr wait = Engine::Tweens::DelayedCall(
            delayForHide,
            [self, onComplete = std::move(onComplete), shouldDestroy] {
                if (BaseWindow* window = self.Get()) window->PlayHide(onComplete, shouldDestroy);
            },
            false);
        // The target lets Hide and OnDestroy cancel the wait through KillTarget; the link ties it
        // to the window's object as well.
        wait->SetTarget(this).SetLink(gameObject());
        return;
    }
    PlayHide(std::move(onComplete), shouldDestroy);
}

void BaseWindow::PlayHide(Callback onComplete, bool shouldDestroy) {
    const Engine::Ref<BaseWindow> self(this);
    const std::vector<Engine::Ref<BaseAnimation>> list = HideAnimations();
    UI::Hide(list, false, [self, onComplete = std::move(onComplete), shouldDestroy] {
        if (BaseWindow* window = self.Get()) window->HideCompleted(onComplete, shouldDestroy);
    });
    // With no animations HideCompleted has already run by now, and its callbacks may have
    // destroyed the window.
    if (self) OnHideStarted();
}

void BaseWindow::HideCompleted(Callback onComplete, bool shouldDestroy) {
    const Engine::Ref<BaseWindow> self(this);
    Core::TouchManager::EnableInput(this);
    if (onComplete) onComplete();
    if (!self) return;
    WindowHided(shouldDestroy);
    if (!self) return;
    SoundManager* manager = soundManager.Get();
    if (manager != nullptr && showSound) manager->Stop(showSound.Get());
    showSound = nullptr;
    // The show sound is stopped before this, while the window still holds its reference.
    if (shouldDestroy) Engine::Destroy(gameObject());
}

void BaseWindow::WindowHided(bool shouldDestroy) { OnHided.Raise(this, shouldDestroy); }

void BaseWindow::Destroy() {
    const Engine::Ref<BaseWindow> self(this);
    WindowHided(true);
    // An OnHided handler may already have destroyed the window, in which case there is no object
    // left to destroy.
    if (self) Engine::DestroyImmediate(gameObject());
}

}  // namespace UI
