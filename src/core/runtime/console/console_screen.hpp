#pragma once
// ConsoleScreen: the developer console's screen (the developer menu's
// console button creates it from its template). When created it gives its
// object a canvas scaler when it has none (scaling with the screen size,
// reference 1920 x 1080) and adapts it to tablets, then makes one item
// under `content` for each captured log, in order, and follows its
// OnChoose: a chosen item's stack trace and message show in the two detail
// labels. The close button destroys the screen; the clear button destroys
// every item and clears the console's captured logs.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/runtime/console/console_item.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace FyrnCommon::InGameConsole {

class ConsoleScreen : public Engine::Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;

    Engine::Ref<ConsoleItem> consoleItemTemplate;
    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::UI::Text> stacktraceText;
    Engine::Ref<Engine::UI::Text> messageText;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> clearButton;

    const std::vector<Engine::Ref<ConsoleItem>>& ConsoleItems() const { return consoleItems; }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(ConsoleScreen, (),
                         (consoleItemTemplate, content, stacktraceText, messageText, closeButton, clearButton), (), ())

private:
    void SetUpCanvasScaler();
    void Item_OnChoose(std::string stackTrace, std::string message);
    void CloseButton_OnClick();
    void ClearButton_OnClick();
    void ForgetItems();

    std::vector<Engine::Ref<ConsoleItem>> consoleItems;
    Engine::Ref<Engine::UI::Button> followedClose;
    Engine::Ref<Engine::UI::Button> followedClear;
};

}  // namespace FyrnCommon::InGameConsole
