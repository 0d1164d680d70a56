#include "ui/effects/effect_update_listener.hpp"

#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"

namespace UI {

void EffectUpdateListener::Start() { Initialize(Core::UpdateManager::Instance()->CanUpdate()); }

void EffectUpdateListener::Initialize(bool canUpdate) {
    if (!handler) handler = GetComponent<EffectHandler>();
    if (!canUpdate && handler) handler->PauseEffect();
}

void EffectUpdateListener::UpdateManager_OnCanUpdateChange(bool canUpdate) {
    if (!handler) return;
    if (canUpdate)
        handler->ContinueEffect();
    else
        handler->PauseEffect();
}

}  // namespace UI
