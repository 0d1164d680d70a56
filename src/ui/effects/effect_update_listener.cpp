/*
 * Keeps an effect paused while updates are locked. Enabling and starting read the current lock
 * state, and the subscribed event reports later changes.
 */
#include "ui/effects/effect_update_listener.hpp"

#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"

namespace UI {

void EffectUpdateListener::Awake() {
    // Subscribed through the base class, with the virtual call reaching the override below.
    // OnDestroy passes the same pair to Remove.
    Core::UpdateManager::OnCanUpdateChange().Add(static_cast<Core::BaseUpdateListener*>(this),
                                                 &Core::BaseUpdateListener::UpdateManager_OnCanUpdateChange);
}

void EffectUpdateListener::OnEnable() { Initialize(Core::UpdateManager::Instance()->CanUpdate()); }

void EffectUpdateListener::OnDestroy() {
    Core::UpdateManager::OnCanUpdateChange().Remove(static_cast<Core::BaseUpdateListener*>(this),
                                                    &Core::BaseUpdateListener::UpdateManager_OnCanUpdateChange);
}

void EffectUpdateListener::Start() { Initialize(Core::UpdateManager::Instance()->CanUpdate()); }

void EffectUpdateListener::Initialize(bool canUpdate) {
    if (!handler) handler = GetComponent<EffectHandler>();
    // Only ever pauses; resuming is left to the event. OnEnable and Start may both get here.
    if (!canUpdate && handler) handler->PauseEffect();
}

void EffectUpdateListener::UpdateManager_OnCanUpdateChange(bool canUpdate) {
    if (!handler || !isActiveAndEnabled()) return;
    if (canUpdate)
        handler->ContinueEffect();
    else
        handler->PauseEffect();
}

}  // namespace UI
