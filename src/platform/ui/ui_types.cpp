/*
 * Ties the platform's UI classes to the names that content uses for them, in one function that
 * makes all the registrations. Components and settings assets go through different registration
 * templates.
 */
#include "platform/ui/ui_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/font_asset.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"

namespace Engine::UI {

// A new component needs its header included above and a line here. The names are plain strings
// that the compiler does not check against the class, so a rename of the class leaves content as
// it is, while a changed string no longer matches content written with the old one.
void RegisterUiTypes() {
    RegisterComponent<RectTransform>("Engine.UI.RectTransform");
    RegisterComponent<Canvas>("Engine.UI.Canvas");
    RegisterComponent<CanvasGroup>("Engine.UI.CanvasGroup");
    RegisterComponent<CanvasScaler>("Engine.UI.CanvasScaler");
    RegisterComponent<HorizontalLayoutGroup>("Engine.UI.HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup");
    RegisterComponent<GridLayoutGroup>("Engine.UI.GridLayoutGroup");
    RegisterComponent<ContentSizeFitter>("Engine.UI.ContentSizeFitter");
    RegisterComponent<Image>("Engine.UI.Image");
    RegisterComponent<RawImage>("Engine.UI.RawImage");
    RegisterComponent<Text>("Engine.UI.Text");
    RegisterComponent<Button>("Engine.UI.Button");
    RegisterComponent<EventSystem>("Engine.UI.EventSystem");
    RegisterComponent<Slider>("Engine.UI.Slider");
    RegisterComponent<InputField>("Engine.UI.InputField");
    RegisterComponent<ScrollRect>("Engine.UI.ScrollRect");
    // These two are settings assets rather than components. Sprite belongs to the outer Engine
    // namespace, hence a name without "UI", which must equal the type written in the sprite's
    // settings file.
    RegisterSettingsAsset<Sprite>("Engine.Sprite");
    RegisterSettingsAsset<FontAsset>("Engine.UI.FontAsset");
}

}  // namespace Engine::UI
