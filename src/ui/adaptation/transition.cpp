/*
 * Runs the cover's animation list and ties the touch hold to its ends: taken before the show
 * starts, released after the hide's callback.
 */
#include "ui/adaptation/transition.hpp"

#include "core/input/touch_manager.hpp"
#include "ui/animations/animation_list.hpp"

namespace UI {

void Transition::Show(Callback callback) {
    if (isNeedDisableTouches) Core::TouchManager::DisableInput(this);
    UI::Show(animations, false, std::move(callback));
}

void Transition::Hide(Callback callback) {
    // The callback may destroy this transition, so its members are read only through the
    // reference, after the callback has run.
    const Engine::Ref<Transition> self(this);
    UI::Hide(animations, false, [self, callback = std::move(callback)] {
        if (callback) callback();
        if (Transition* t = self.Get(); t != nullptr && t->isNeedDisableTouches) Core::TouchManager::EnableInput(t);
    });
}

void Transition::Play(Callback shownCallback) {
    const Engine::Ref<Transition> self(this);
    Show([self, shownCallback = std::move(shownCallback)] {
        if (shownCallback) shownCallback();
        if (Transition* t = self.Get()) t->Hide(nullptr);
    });
}

void Transition::OnDestroy() {
    // Covers a hold whose hide never completed.
    if (isNeedDisableTouches && Core::TouchManager::IsInstanceExist()) Core::TouchManager::EnableInput(this);
}

}  // namespace UI
