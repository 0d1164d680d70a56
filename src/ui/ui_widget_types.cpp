/*
 * Registers the widget classes under string names whose prefixes mirror several C++ namespaces:
 * FyrnCommon::UI with its inner groups, UI itself, and Map::Ui for one class. All entries are
 * components and none depends on a build switch, so each build that compiles this function
 * registers the same list.
 */
#include "ui/ui_widget_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/ui/input_field.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/widgets/ads_custom_button.hpp"
#include "ui/widgets/ads_image.hpp"
#include "ui/widgets/announcer.hpp"
#include "ui/widgets/base_progress_bar.hpp"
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
#include "ui/widgets/ui_timer.hpp"
#include "ui/widgets/ui_timer_viewer.hpp"
#include "ui/widgets/value_slider.hpp"
#include "ui/widgets/version_text.hpp"

namespace UI {

void RegisterUiWidgetTypes() {
    // Classes from outside this namespace are qualified in full, and the literal repeats the whole
    // path with dots. For example, FyrnCommon::UI::Texts::TextOutline further down becomes
    // FyrnCommon.UI.Texts.TextOutline.
    Engine::RegisterComponent<FyrnCommon::UI::LocalizationItems::LocalizationItemText>(
        "FyrnCommon.UI.LocalizationItems.LocalizationItemText");
    // A separate entry from the one above, told apart in its last part only by the leading Ui.
    Engine::RegisterComponent<FyrnCommon::UI::LocalizationItems::UiLocalizationItemText>(
        "FyrnCommon.UI.LocalizationItems.UiLocalizationItemText");
    // The literal repeats the spelling of the class, LocakbleImage, exactly. Changing the class
    // name alone would leave the registered name as it is, and a lookup by name depends on the
    // literal.
    Engine::RegisterComponent<FyrnCommon::UI::Lockable::LocakbleImage>("FyrnCommon.UI.Lockable.LocakbleImage");
    Engine::RegisterComponent<FyrnCommon::UI::Lockable::LockableText>("FyrnCommon.UI.Lockable.LockableText");
    Engine::RegisterComponent<FyrnCommon::UI::Images::AdsImage>("FyrnCommon.UI.Images.AdsImage");
    // ChangeTime appears twice because it is both the inner namespace and the start of the class
    // name; dropping either one gives a different name.
    Engine::RegisterComponent<FyrnCommon::UI::ChangeTime::ChangeTimeButton>(
        "FyrnCommon.UI.ChangeTime.ChangeTimeButton");
    Engine::RegisterComponent<FyrnCommon::UI::ChangeTime::ChangeTimeScreen>(
        "FyrnCommon.UI.ChangeTime.ChangeTimeScreen");
    Engine::RegisterComponent<FyrnCommon::UI::Texts::TextOutline>("FyrnCommon.UI.Texts.TextOutline");
    // Most classes from here on belong to the enclosing namespace UI, so they are written without
    // a qualifier.
    Engine::RegisterComponent<UiTimerViewer>("UI.UiTimerViewer");
    Engine::RegisterComponent<UiTimer>("UI.UiTimer");
    Engine::RegisterComponent<AvailableInButton>("UI.AvailableInButton");
    Engine::RegisterComponent<SaleButton>("UI.SaleButton");
    Engine::RegisterComponent<TextWithUnderlay>("UI.TextWithUnderlay");
    Engine::RegisterComponent<Announcer>("UI.Announcer");
    // Map::Ui, with a small i, is a different namespace from UI, and the literal keeps that case.
    Engine::RegisterComponent<Map::Ui::LocalDragController>("Map.Ui.LocalDragController");
    Engine::RegisterComponent<BaseProgressBar>("UI.BaseProgressBar");
    Engine::RegisterComponent<RectFilledProgressBar>("UI.RectFilledProgressBar");
    Engine::RegisterComponent<CustomVerticalLayout>("UI.CustomVerticalLayout");
    Engine::RegisterComponent<DropdownButton>("UI.DropdownButton");
    Engine::RegisterComponent<BackpackItemTypeFilterView>("UI.BackpackItemTypeFilterView");
    // This class derives from CustomButton but needs its own entry, since the one in
    // RegisterUiTypes names only CustomButton itself.
    Engine::RegisterComponent<AdsCustomButton>("UI.AdsCustomButton");
    Engine::RegisterComponent<CountText>("UI.CountText");
    Engine::RegisterComponent<CustomGroupContainer>("UI.CustomGroupContainer");
    Engine::RegisterComponent<DragEventsTracker>("UI.DragEventsTracker");
    Engine::RegisterComponent<OpenProgressBarView>("UI.OpenProgressBarView");
    Engine::RegisterComponent<PlayerNameText>("UI.PlayerNameText");
    Engine::RegisterComponent<PreferredSizeCenterElement>("UI.PreferredSizeCenterElement");
    Engine::RegisterComponent<PreferredTextSizeFitter>("UI.PreferredTextSizeFitter");
    Engine::RegisterComponent<ValueSlider>("UI.ValueSlider");
    Engine::RegisterComponent<VersionText>("UI.VersionText");
}

}  // namespace UI
