#include "core/update/update_listeners.hpp"

#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/mathf.hpp"

namespace Core {

void BaseUpdateListener::OnEnable() {
    UpdateManager::OnCanUpdateChange().Add(this, &BaseUpdateListener::UpdateManager_OnCanUpdateChange);
    Initialize(UpdateManager::Instance()->CanUpdate());
}

void BaseUpdateListener::OnDisable() {
    UpdateManager::OnCanUpdateChange().Remove(this, &BaseUpdateListener::UpdateManager_OnCanUpdateChange);
}

void AnimatorUpdateListener::Initialize(bool canUpdate) {
    if (!animator) animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    if (animator) speed = animator->speed;
    ApplyPauseState(canUpdate);
}

void AnimatorUpdateListener::UpdateManager_OnCanUpdateChange(bool canUpdate) { ApplyPauseState(canUpdate); }

void AnimatorUpdateListener::ApplyPauseState(bool canUpdate) {
    if (!animator) return;
    if (canUpdate && !wasPaused) {
        animator->speed = speed;
        return;
    }
    wasPaused = Engine::Mathf::Approximately(animator->speed, 0.0f);
    speed = animator->speed;
    animator->speed = 0.0f;
}

void AnimatorUpdateListener::OnDisable() {
    BaseUpdateListener::OnDisable();
    if (animator) animator->speed = speed;
    wasPaused = false;
}

}  // namespace Core
