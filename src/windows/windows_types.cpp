#include "windows/windows_types.hpp"

#include "platform/object/game_object.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/adaptation/safe_area.hpp"
#include "ui/adaptation/transition.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/base_animation_sequence.hpp"
#include "ui/animations/change_image_button_component.hpp"
#include "ui/animations/change_value_animation.hpp"
#include "ui/animations/color_animation.hpp"
#include "ui/animations/custom_rect_size_animation.hpp"
#include "ui/animations/fade_animation.hpp"
#include "ui/animations/flare_ui_animation.hpp"
#include "ui/animations/local_move_animation.hpp"
#include "ui/animations/loop_fade_animation.hpp"
#include "ui/animations/loop_local_move_ui_animation.hpp"
#include "ui/animations/loop_press_image_button_animation.hpp"
#include "ui/animations/loop_rotation_ui_animation.hpp"
#include "ui/animations/loop_scale_button_animation.hpp"
#include "ui/animations/play_animated_item.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/rect_size_animation.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/animations/timer_arrow_rotate_animation.hpp"
#include "ui/animations/value_fly/fly_value_ui_controller.hpp"
#include "ui/animations/value_fly/flying_reward_item.hpp"
#include "ui/animations/value_fly/value_item.hpp"
#include "ui/animations/whitening_ui_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/buttons/haptic_button.hpp"
#include "ui/buttons/service_buttons.hpp"
#include "ui/buttons/social_network_button.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/effects/effect_handler_quality_optimiser.hpp"
#include "ui/effects/effect_update_listener.hpp"
#include "ui/effects/typewriter_text_effect.hpp"
#include "ui/elements/image_with_compare_values_ui_element.hpp"
#include "ui/elements/image_with_text_ui_elements.hpp"
#include "ui/model/bubble_texts_keys.hpp"
#include "ui/popups/items_info_popup.hpp"
#include "ui/settings/haptic_settings_buttons.hpp"
#include "ui/stats/stats_group.hpp"
#include "ui/widgets/ads_custom_button.hpp"
#include "ui/widgets/ads_image.hpp"
#include "ui/widgets/announcer.hpp"
#include "ui/widgets/base_progress_bar.hpp"
#include "ui/widgets/change_scene_objects_component.hpp"
#include "ui/widgets/change_time.hpp"
#include "ui/widgets/count_text.hpp"
#include "ui/widgets/custom_group_container.hpp"
#include "ui/widgets/custom_vertical_layout.hpp"
#include "ui/widgets/drag_events_tracker.hpp"
#include "ui/widgets/dropdown_button.hpp"
#include "ui/widgets/filter_view.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "ui/widgets/localization_item_text.hpp"
#include "ui/widgets/lockables.hpp"
#include "ui/widgets/open_progress_bar_view.hpp"
#include "ui/widgets/player_name_text.hpp"
#include "ui/widgets/preferred_size_center_element.hpp"
#include "ui/widgets/preferred_text_size_fitter.hpp"
#include "ui/widgets/price_buttons.hpp"
#include "ui/widgets/rect_filled_progress_bar.hpp"
#include "ui/widgets/text_outline.hpp"
#include "ui/widgets/text_with_underlay.hpp"
#include "ui/widgets/ui_animated_element.hpp"
#include "ui/widgets/ui_timer.hpp"
#include "ui/widgets/ui_timer_viewer.hpp"
#include "ui/widgets/value_slider.hpp"
#include "ui/widgets/version_text.hpp"
#include "ui/windows/all_windows_data.hpp"
#include "ui/windows/debug_windows.hpp"
#include "ui/windows/plain_window.hpp"
#include "ui/windows/rate_us_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/floating_joystick.hpp"
#include "windows/hud_components.hpp"
#include "windows/settings_window.hpp"

namespace UI {
namespace {

void RegisterUiPart() {
    using Engine::RegisterComponent;
    RegisterComponent<Windows::SettingsWindow>("Windows.SettingsWindow");
    RegisterComponent<Windows::MissionPointersPanel>("Windows.MissionPointersPanel");
    RegisterComponent<Windows::SuperHitButton>("Windows.SuperHitButton");
    RegisterComponent<Windows::WeaponHolsterView>("Windows.WeaponHolsterView");
    RegisterComponent<Windows::UseHealItemButton>("Windows.UseHealItemButton");
}

}  // namespace
}  // namespace UI

namespace Windows {
namespace {

void RegisterWindowsPart1() { Engine::RegisterComponent<FloatingJoystick>("Windows.FloatingJoystick"); }

}  // namespace
}  // namespace Windows

namespace Windows {

void RegisterWindowsTypes() {
    ::UI::RegisterUiPart();
    ::Windows::RegisterWindowsPart1();
}

}  // namespace Windows
