/*
 * Two button components flip the same haptics flag and differ in the sibling component they set up
 * and in the feedback to a click. Each reads the flag in Awake to set its visual; a click handler
 * changes the flag alone, so a change made elsewhere does not reach the visual through this code.
 */
#include "ui/settings/haptic_settings_buttons.hpp"

#include "core/haptics/haptic_settings.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "platform/ui/button.hpp"
#include "ui/animations/change_image_button_component.hpp"
#include "ui/widgets/change_scene_objects_component.hpp"

namespace UI {

using FyrnCommon::Managers::HapticsManager;

void HapticSettingsButton::Awake() {
    button = GetComponent<Engine::UI::Button>();
    // The image switch is optional: without it the button still flips the flag.
    if (auto* images = GetComponent<ChangeImageButtonComponent>())
        images->ChangeImage(HapticsManager::IsHapticEnable());
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &HapticSettingsButton::Button_OnClick);
}

void HapticSettingsButton::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &HapticSettingsButton::Button_OnClick);
}

void HapticSettingsButton::Button_OnClick() { HapticsManager::SetIsHapticEnable(!HapticsManager::IsHapticEnable()); }

void HapticSettingButton::Awake() {
    button = GetComponent<Engine::UI::Button>();
    if (auto* groups = GetComponent<ChangeSceneObjectsComponent>())
        groups->ChangeObjects(HapticsManager::IsHapticEnable());
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &HapticSettingButton::Button_OnClick);
}

void HapticSettingButton::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &HapticSettingButton::Button_OnClick);
}

void HapticSettingButton::Button_OnClick() {
    HapticsManager::SetIsHapticEnable(!HapticsManager::IsHapticEnable());
    // The flag is read again after the flip, so the haptic plays on a change from off to on and
    // not on the way back.
    if (HapticsManager::IsHapticEnable()) HapticsManager::Haptic(Haptics::HapticSettings::EnableHapticsHaptic());
}

}  // namespace UI
