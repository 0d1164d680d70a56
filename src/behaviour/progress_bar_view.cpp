#include "behaviour/progress_bar_view.hpp"

#include "platform/object/game_object.hpp"

namespace Behaviour {

void ProgressBarView::Initialize(int newAmount, float newFactor) {
    gameObject()->SetActive(true);
    amount = newAmount;
    factor = newFactor;
    calls.push_back("initialize " + std::to_string(newAmount));
}

void ProgressBarView::ChangeAmount(int newAmount, float newFactor) {
    amount = newAmount;
    factor = newFactor;
    calls.push_back("change " + std::to_string(newAmount));
}

void ProgressBarView::TryShow(bool isImmediate) {
    (void)isImmediate;
    isShown = true;
    calls.push_back("show");
}

void ProgressBarView::TryHide(bool isImmediate, bool isForce) {
    (void)isImmediate;
    (void)isForce;
    isShown = false;
    calls.push_back("hide");
}

}  // namespace Behaviour
