#include "platform/ui/ui_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"

namespace Engine::UI {

void RegisterUiTypes() {
    RegisterComponent<RectTransform>("Engine.UI.RectTransform");
    RegisterComponent<Canvas>("Engine.UI.Canvas");
    RegisterComponent<CanvasGroup>("Engine.UI.CanvasGroup");
    RegisterComponent<Image>("Engine.UI.Image");
    RegisterComponent<Text>("Engine.UI.Text");
    RegisterComponent<Button>("Engine.UI.Button");
    RegisterComponent<EventSystem>("Engine.UI.EventSystem");
    RegisterSettingsAsset<Sprite>("Engine.Sprite");
}

}  // namespace Engine::UI
