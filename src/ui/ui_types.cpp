#include "ui/ui_types.hpp"

#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/general_backpack_items_ui_data.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/i_level_open_type.hpp"
#include "level/model/i_position_getter.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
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
#include "ui/debug/debug_views_controller.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/effects/effect_handler_quality_optimiser.hpp"
#include "ui/effects/effect_update_listener.hpp"
#include "ui/effects/typewriter_text_effect.hpp"
#include "ui/elements/image_with_compare_values_ui_element.hpp"
#include "ui/elements/image_with_text_ui_elements.hpp"
#include "ui/model/bubble_texts_keys.hpp"
#include "ui/model/info_popup_settings.hpp"
#include "ui/notifications/base_notification_item.hpp"
#include "ui/notifications/damage_notification_item.hpp"
#include "ui/popups/base_info_popup.hpp"
#include "ui/popups/item_ui_elements.hpp"
#include "ui/popups/items_info_popup.hpp"
#include "ui/popups/showing_item_info_popup_ui_item.hpp"
#include "ui/settings/change_fps_component.hpp"
#include "ui/settings/haptic_settings_buttons.hpp"
#include "ui/settings/use_high_quality_button.hpp"
#include "ui/stats/stats_group.hpp"
#include "ui/stats/stats_ui_item.hpp"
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

namespace UI {
namespace {

void RegisterUiPart() {
    using Engine::RegisterComponent;
    RegisterComponent<ColorAnimation>("UI.ColorAnimation");
    RegisterComponent<FyrnCommon::UI::LocalizationItems::LocalizationItemText>(
        "FyrnCommon.UI.LocalizationItems.LocalizationItemText");
    RegisterComponent<FyrnCommon::UI::LocalizationItems::UiLocalizationItemText>(
        "FyrnCommon.UI.LocalizationItems.UiLocalizationItemText");
    RegisterComponent<FyrnCommon::UI::Lockable::LocakbleImage>("FyrnCommon.UI.Lockable.LocakbleImage");
    RegisterComponent<FyrnCommon::UI::Lockable::LockableText>("FyrnCommon.UI.Lockable.LockableText");
    RegisterComponent<FyrnCommon::UI::Images::AdsImage>("FyrnCommon.UI.Images.AdsImage");
    RegisterComponent<FyrnCommon::UI::ChangeTime::ChangeTimeButton>("FyrnCommon.UI.ChangeTime.ChangeTimeButton");
    RegisterComponent<FyrnCommon::UI::ChangeTime::ChangeTimeScreen>("FyrnCommon.UI.ChangeTime.ChangeTimeScreen");
    RegisterComponent<FyrnCommon::UI::Texts::TextOutline>("FyrnCommon.UI.Texts.TextOutline");
    RegisterComponent<UiAnimatedElement>("UI.UiAnimatedElement");
    RegisterComponent<UiTextAnimatedElement>("UI.UiTextAnimatedElement");
    RegisterComponent<UiTimerViewer>("UI.UiTimerViewer");
    RegisterComponent<UiTimer>("UI.UiTimer");
    RegisterComponent<AvailableInButton>("UI.AvailableInButton");
    RegisterComponent<SaleButton>("UI.SaleButton");
    RegisterComponent<TextWithUnderlay>("UI.TextWithUnderlay");
    RegisterComponent<Announcer>("UI.Announcer");
    RegisterComponent<Map::Ui::LocalDragController>("Map.Ui.LocalDragController");
    RegisterComponent<BaseProgressBar>("UI.BaseProgressBar");
    RegisterComponent<FadeAnimation>("UI.FadeAnimation");
    RegisterComponent<LocalMoveAnimation>("UI.LocalMoveAnimation");
    RegisterComponent<RectSizeAnimation>("UI.RectSizeAnimation");
    RegisterComponent<ScaleAnimation>("UI.ScaleAnimation");
    RegisterComponent<ChangeValueAnimation>("UI.ChangeValueAnimation");
    RegisterComponent<CustomRectSizeAnimation>("UI.CustomRectSizeAnimation");
    RegisterComponent<PlayAnimatedItem>("UI.PlayAnimatedItem");
    RegisterComponent<FlareUiAnimation>("UI.FlareUiAnimation");
    RegisterComponent<LoopFadeAnimation>("UI.LoopFadeAnimation");
    RegisterComponent<LoopLocalMoveUiAnimation>("UI.LoopLocalMoveUiAnimation");
    RegisterComponent<LoopRotationUIAnimation>("UI.LoopRotationUIAnimation");
    RegisterComponent<LoopScaleButtonAnimation>("UI.LoopScaleButtonAnimation");
    RegisterComponent<WhiteningUiAnimation>("UI.WhiteningUiAnimation");
    RegisterComponent<LoopPressImageButtonAnimation>("UI.LoopPressImageButtonAnimation");
    RegisterComponent<TimerArrowRotateAnimation>("UI.TimerArrowRotateAnimation");
    RegisterComponent<BaseAnimationSequence>("UI.BaseAnimationSequence");
    RegisterComponent<PressedButtonAnimation>("UI.PressedButtonAnimation");
    RegisterComponent<ChangeImageButtonComponent>("UI.ChangeImageButtonComponent");
    RegisterComponent<TypewriterTextEffect>("UI.TypewriterTextEffect");
    RegisterComponent<SafeArea>("UI.SafeArea");
    RegisterComponent<Transition>("UI.Transition");
    RegisterComponent<CustomButton>("UI.CustomButton");
    RegisterComponent<HapticButton>("UI.HapticButton");
    RegisterComponent<HapticSettingsButton>("UI.HapticSettingsButton");
    RegisterComponent<HapticSettingButton>("UI.HapticSettingButton");
    RegisterComponent<GdprSettingsButton>("UI.GdprSettingsButton");
    RegisterComponent<SupportButton>("UI.SupportButton");
    RegisterComponent<SocialNetworkButton>("UI.SocialNetworkButton");
    RegisterComponent<ChangeSceneObjectsComponent>("UI.ChangeSceneObjectsComponent");
    RegisterComponent<WindowManager>("UI.WindowManager");
    RegisterComponent<PlainWindow>("UI.PlainWindow");
    RegisterComponent<RateUsWindow>("UI.RateUsWindow");
    RegisterComponent<Windows::DebugWindow>("Windows.DebugWindow");
    RegisterComponent<Windows::TabsDebugWindow>("Windows.TabsDebugWindow");
    Engine::RegisterSettingsAsset<AllWindowsData>("UI.AllWindowsData");
    Engine::RegisterSettingsAsset<BubbleTextsKeys>("UI.BubbleTextsKeys");
    RegisterComponent<StatsUiItem>("UI.StatsUiItem");
    RegisterComponent<StatsGroup>("UI.StatsGroup");
    RegisterComponent<BaseInfoPopup>("UI.BaseInfoPopup");
    RegisterComponent<DefaultItemInfoPopup>("UI.DefaultItemInfoPopup");
    RegisterComponent<WhereToGetGroup>("UI.WhereToGetGroup");
    Engine::RegisterSettingsAsset<InfoPopupSettings>("UI.InfoPopupSettings");
    RegisterComponent<RectFilledProgressBar>("UI.RectFilledProgressBar");
    RegisterComponent<CustomVerticalLayout>("UI.CustomVerticalLayout");
    RegisterComponent<DropdownButton>("UI.DropdownButton");
    RegisterComponent<BackpackItemTypeFilterView>("UI.BackpackItemTypeFilterView");
    RegisterComponent<ImageWithTextUiElement>("UI.ImageWithTextUiElement");
    RegisterComponent<ImagesWithTextsUiElement>("UI.ImagesWithTextsUiElement");
    RegisterComponent<ImageWithCompareValuesUiElement>("UI.ImageWithCompareValuesUiElement");
    RegisterComponent<EffectHandler>("UI.EffectHandler");
    RegisterComponent<EffectHandlerQualityOptimiser>("UI.EffectHandlerQualityOptimiser");
    RegisterComponent<EffectUpdateListener>("UI.EffectUpdateListener");
    RegisterComponent<ValueItem>("UI.ValueItem");
    RegisterComponent<FlyValueUiController>("UI.FlyValueUiController");
    RegisterComponent<FlyingRewardItem>("UI.FlyingRewardItem");
    RegisterComponent<AdsCustomButton>("UI.AdsCustomButton");
    RegisterComponent<CountText>("UI.CountText");
    RegisterComponent<CustomGroupContainer>("UI.CustomGroupContainer");
    RegisterComponent<DragEventsTracker>("UI.DragEventsTracker");
    RegisterComponent<OpenProgressBarView>("UI.OpenProgressBarView");
    RegisterComponent<PlayerNameText>("UI.PlayerNameText");
    RegisterComponent<PreferredSizeCenterElement>("UI.PreferredSizeCenterElement");
    RegisterComponent<PreferredTextSizeFitter>("UI.PreferredTextSizeFitter");
    RegisterComponent<ValueSlider>("UI.ValueSlider");
    RegisterComponent<VersionText>("UI.VersionText");
    RegisterComponent<ChangeFpsComponent>("UI.ChangeFpsComponent");
    RegisterComponent<UseHighQualityButton>("UI.UseHighQualityButton");
#if HF_DEVELOPER_TOOLS
    RegisterComponent<DebugViewsController>("UI.DebugViewsController");
    RegisterComponent<DebugNumberView>("UI.DebugNumberView");
#endif
}

}  // namespace
}  // namespace UI

namespace Level {
namespace {

void RegisterLevelPart1() {
    Engine::RegisterComponent<UI::BaseNotificationItem>("UI.BaseNotificationItem");
    Engine::RegisterComponent<UI::DamageNotificationItem>("UI.DamageNotificationItem");
    Engine::RegisterComponent<UI::TextNotificationItem>("UI.TextNotificationItem");
}

}  // namespace
}  // namespace Level

namespace Inventory {
namespace {

void RegisterInventoryPart2() {
    Engine::RegisterComponent<UI::ShowingItemInfoPopupUiItem>("UI.ShowingItemInfoPopupUiItem");
    Engine::RegisterComponent<UI::ItemWithTextUiElement>("UI.ItemWithTextUiElement");
    Engine::RegisterComponent<UI::UiCountedItem>("UI.UiCountedItem");
    Engine::RegisterComponent<UI::CompareWithAnimationBuildingPopUpElement>(
        "UI.CompareWithAnimationBuildingPopUpElement");
}

}  // namespace
}  // namespace Inventory

namespace UI {

void RegisterUiTypes() {
    ::UI::RegisterUiPart();
    ::Level::RegisterLevelPart1();
    ::Inventory::RegisterInventoryPart2();
}

}  // namespace UI
