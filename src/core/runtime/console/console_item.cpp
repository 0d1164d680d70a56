/*
 * Fills one console line from a log and keeps a copy of that log, from which a later click raises
 * OnChoose. A widget whose reference is empty is skipped.
 */
#include "core/runtime/console/console_item.hpp"

namespace FyrnCommon::InGameConsole {

Engine::Color ConsoleItem::ColorOf(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Warning:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case Engine::LogType::Log:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case Engine::LogType::Exception:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        // Both leave the switch for the white below, as would a value outside the listed types.
        case Engine::LogType::Error:
        case Engine::LogType::Assert:
            break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void ConsoleItem::SetUp(const FyrnApplication::Console::Log& log) {
    currentLog = log;
    if (Engine::UI::Image* image = roundImage.Get()) image->SetColor(ColorOf(log.type));
    if (Engine::UI::Text* text = messageText.Get()) text->SetText(log.GetTruncatedMessage());
    if (Engine::UI::Text* text = stacktraceText.Get()) text->SetText(log.GetTruncatedStackTrace());
    // A count of 3 shows "3"; a count of 1 writes an empty string, which also wipes an earlier
    // number when the item is set up again.
    if (Engine::UI::Text* text = countText.Get())
        text->SetText(log.duplicateCount > 1 ? std::to_string(log.duplicateCount) : std::string());
}

void ConsoleItem::OnPointerClick(const Engine::UI::PointerEventData&) {
    OnChoose.Raise(currentLog.stackTrace, currentLog.GetTruncatedMessage());
}

}  // namespace FyrnCommon::InGameConsole
