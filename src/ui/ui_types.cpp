/*
 * Registers the framework's general classes under string names, with two kinds of entry:
 * RegisterComponent for most of them and RegisterSettingsAsset for three. The calls run straight
 * through with no choice at run time, but one block depends on HF_DEVELOPER_TOOLS, so the set of
 * names can differ between builds. The animations and the widgets have functions of their own,
 * RegisterUiAnimationTypes and RegisterUiWidgetTypes, which this one does not call; a program that
 * wants all three sets has to call all three.
 */
#include "ui/ui_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/adaptation/safe_area.hpp"
#include "ui/adaptation/transition.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/value_fly/fly_value_ui_controller.hpp"
#include "ui/animations/value_fly/flying_reward_item.hpp"
#include "ui/animations/value_fly/value_item.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/buttons/haptic_button.hpp"
#include "ui/buttons/service_buttons.hpp"
#include "ui/buttons/social_network_button.hpp"
#include "ui/debug/debug_views_controller.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/effects/effect_handler_quality_optimiser.hpp"
#include "ui/effects/effect_update_listener.hpp"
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
#include "ui/widgets/change_scene_objects_component.hpp"
#include "ui/windows/all_windows_data.hpp"
#include "ui/windows/debug_windows.hpp"
#include "ui/windows/plain_window.hpp"
#include "ui/windows/rate_us_window.hpp"
#include "ui/windows/window_manager.hpp"

namespace UI {

// The code is already inside namespace UI, so most template arguments need no qualifier, while the
// literal has to spell out its prefix: SafeArea is registered as UI.SafeArea. Moving a class to
// another namespace does not change its literal.
void RegisterUiTypes() {
    Engine::RegisterComponent<SafeArea>("UI.SafeArea");
    Engine::RegisterComponent<Transition>("UI.Transition");
    Engine::RegisterComponent<CustomButton>("UI.CustomButton");
    Engine::RegisterComponent<HapticButton>("UI.HapticButton");
    // This class and the next differ by a single letter, Settings against Setting. Swapping their
    // literals would still compile and would tie each name to the other class.
    Engine::RegisterComponent<HapticSettingsButton>("UI.HapticSettingsButton");
    Engine::RegisterComponent<HapticSettingButton>("UI.HapticSettingButton");
    Engine::RegisterComponent<GdprSettingsButton>("UI.GdprSettingsButton");
    Engine::RegisterComponent<SupportButton>("UI.SupportButton");
    Engine::RegisterComponent<SocialNetworkButton>("UI.SocialNetworkButton");
    Engine::RegisterComponent<ChangeSceneObjectsComponent>("UI.ChangeSceneObjectsComponent");
    Engine::RegisterComponent<WindowManager>("UI.WindowManager");
    Engine::RegisterComponent<PlainWindow>("UI.PlainWindow");
    Engine::RegisterComponent<RateUsWindow>("UI.RateUsWindow");
    // The two window names below start with Windows and not with UI, matching the qualifier in the
    // template argument. They stand outside the HF_DEVELOPER_TOOLS block, so they are registered
    // whatever that macro is.
    Engine::RegisterComponent<Windows::DebugWindow>("Windows.DebugWindow");
    Engine::RegisterComponent<Windows::TabsDebugWindow>("Windows.TabsDebugWindow");
    // Goes through the settings asset call, as do BubbleTextsKeys next and InfoPopupSettings
    // further down; the classes around them are registered as components. A new entry has to use
    // the call that fits its kind of class.
    Engine::RegisterSettingsAsset<AllWindowsData>("UI.AllWindowsData");
    Engine::RegisterSettingsAsset<BubbleTextsKeys>("UI.BubbleTextsKeys");
    Engine::RegisterComponent<StatsUiItem>("UI.StatsUiItem");
    Engine::RegisterComponent<StatsGroup>("UI.StatsGroup");
    Engine::RegisterComponent<BaseInfoPopup>("UI.BaseInfoPopup");
    Engine::RegisterComponent<DefaultItemInfoPopup>("UI.DefaultItemInfoPopup");
    Engine::RegisterComponent<WhereToGetGroup>("UI.WhereToGetGroup");
    Engine::RegisterSettingsAsset<InfoPopupSettings>("UI.InfoPopupSettings");

    Engine::RegisterComponent<ImageWithTextUiElement>("UI.ImageWithTextUiElement");
    Engine::RegisterComponent<ImagesWithTextsUiElement>("UI.ImagesWithTextsUiElement");
    Engine::RegisterComponent<ImageWithCompareValuesUiElement>("UI.ImageWithCompareValuesUiElement");
    Engine::RegisterComponent<EffectHandler>("UI.EffectHandler");
    Engine::RegisterComponent<EffectHandlerQualityOptimiser>("UI.EffectHandlerQualityOptimiser");
    Engine::RegisterComponent<EffectUpdateListener>("UI.EffectUpdateListener");
    Engine::RegisterComponent<ValueItem>("UI.ValueItem");
    Engine::RegisterComponent<FlyValueUiController>("UI.FlyValueUiController");
    Engine::RegisterComponent<FlyingRewardItem>("UI.FlyingRewardItem");

    Engine::RegisterComponent<ChangeFpsComponent>("UI.ChangeFpsComponent");
    Engine::RegisterComponent<UseHighQualityButton>("UI.UseHighQualityButton");
#if HF_DEVELOPER_TOOLS
    // The preprocessor reads an undefined macro as 0, so this function registers these two names
    // only when HF_DEVELOPER_TOOLS is defined to a nonzero value. Content that must load in other
    // builds cannot count on them.
    Engine::RegisterComponent<DebugViewsController>("UI.DebugViewsController");
    Engine::RegisterComponent<DebugNumberView>("UI.DebugNumberView");
#endif
    // From here on the arguments write out UI::, which means the same here as the bare names
    // above; the literals keep the same form either way.
    Engine::RegisterComponent<UI::BaseNotificationItem>("UI.BaseNotificationItem");
    Engine::RegisterComponent<UI::DamageNotificationItem>("UI.DamageNotificationItem");
    Engine::RegisterComponent<UI::TextNotificationItem>("UI.TextNotificationItem");
    Engine::RegisterComponent<UI::ShowingItemInfoPopupUiItem>("UI.ShowingItemInfoPopupUiItem");
    Engine::RegisterComponent<UI::ItemWithTextUiElement>("UI.ItemWithTextUiElement");
    Engine::RegisterComponent<UI::UiCountedItem>("UI.UiCountedItem");
    // PopUp has a capital U here, while BaseInfoPopup above does not; the literal keeps the
    // spelling of its own class.
    Engine::RegisterComponent<UI::CompareWithAnimationBuildingPopUpElement>(
        "UI.CompareWithAnimationBuildingPopUpElement");
}

}  // namespace UI
