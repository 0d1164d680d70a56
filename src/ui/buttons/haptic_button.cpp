/*
 * Connects the toolkit button's click to the haptics manager: Awake finds the button and
 * subscribes, and OnDestroy unsubscribes if it still exists. An object without one does nothing.
 */
#include "ui/buttons/haptic_button.hpp"

#include "core/haptics/haptics_manager.hpp"
#include "platform/ui/button.hpp"

namespace UI {

void HapticButton::Awake() {
    button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &HapticButton::Button_OnClick);
}

void HapticButton::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &HapticButton::Button_OnClick);
}

void HapticButton::Button_OnClick() { FyrnCommon::Managers::HapticsManager::Haptic(hapticType); }

}  // namespace UI
