#pragma once
// ConsoleItem: one line of the console screen. SetUp shows a log: the
// marker in the colour of its type (Warning yellow, Log blue, Exception
// red, Error and Assert white, all opaque), the truncated message and stack
// trace, and the repeat count when it is above 1 (else nothing). A click on
// the item raises OnChoose with the full stack trace and the truncated
// message.
#include <boost/describe/class.hpp>
#include <string>

#include "core/model/console_log.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/color.hpp"

namespace FyrnCommon::InGameConsole {

class ConsoleItem : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    // (stack trace, message)
    Engine::Event<std::string, std::string> OnChoose;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::Image> roundImage;
    Engine::Ref<Engine::UI::Text> messageText;
    Engine::Ref<Engine::UI::Text> stacktraceText;
    Engine::Ref<Engine::UI::Text> countText;

    static Engine::Color ColorOf(Engine::LogType type);

    void SetUp(const FyrnApplication::Console::Log& log);
    const FyrnApplication::Console::Log& CurrentLog() const { return currentLog; }

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(ConsoleItem, (), (rectTransform, roundImage, messageText, stacktraceText, countText), (), ())

private:
    FyrnApplication::Console::Log currentLog;
};

}  // namespace FyrnCommon::InGameConsole
