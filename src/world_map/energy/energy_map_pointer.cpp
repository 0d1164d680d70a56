/*
 * Starts the figure's moving animation on creation and plays one shared animation forwards to show
 * it and backwards to hide it, doing without either reference when it is unset.
 */
#include "world_map/energy/energy_map_pointer.hpp"

namespace WorldMap {

void EnergyMapPointer::Awake() {
    if (Engine::Animator* figure = animator.Get()) {
        figure->SetBool(IsMovingHashKey, true);
        figure->SetBool(IsMeleeHashKey, true);
        figure->SetFloat(SpeedHashKey, 1.0f);
    }
}

void EnergyMapPointer::Initialize() {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) animation->Show();
}

void EnergyMapPointer::Dispose(std::function<void()> callback) {
    // Without an animation nothing would ever report the end of hiding, so the callback, if there
    // is one, runs here before the return.
    UI::BaseAnimation* animation = showHideAnimation.Get();
    if (animation == nullptr) {
        if (callback) callback();
        return;
    }
    // The animation dies with the pointer and then calls nothing.
    animation->Hide(false, std::move(callback));
}

}  // namespace WorldMap
