/*
 * Builds the list of console items once, in Awake, from a copy of the captured logs, so a message
 * that arrives later gets no item on an open screen. Item and button events come back to this
 * object's handlers, and OnDestroy removes them again.
 */
#include "core/runtime/console/console_screen.hpp"

#include "core/runtime/console/fyrn_console.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "ui/model/tablet_canvas_scaler.hpp"

namespace FyrnCommon::InGameConsole {

void ConsoleScreen::Awake() {
    SetUpCanvasScaler();
    if (ConsoleItem* itemTemplate = consoleItemTemplate.Get()) {
        for (const Console::Log& log : Console::FyrnConsole::Logs()) {
            ConsoleItem* item = Engine::Instantiate(itemTemplate, content.Get());
            // No item, no entry: the log is passed over and the rest still show.
            if (item == nullptr) continue;
            item->SetUp(log);
            item->OnChoose.Add(this, &ConsoleScreen::Item_OnChoose);
            consoleItems.emplace_back(item);
        }
    }
    // The buttons actually subscribed to are remembered, so OnDestroy unsubscribes from the same
    // ones even if the public fields have been set to others since.
    followedClose = closeButton;
    followedClear = clearButton;
    if (Engine::UI::Button* b = followedClose.Get()) b->onClick.Add(this, &ConsoleScreen::CloseButton_OnClick);
    if (Engine::UI::Button* b = followedClear.Get()) b->onClick.Add(this, &ConsoleScreen::ClearButton_OnClick);
}

void ConsoleScreen::SetUpCanvasScaler() {
    Engine::UI::CanvasScaler* scaler = GetComponent<Engine::UI::CanvasScaler>();
    // A scaler already on the object keeps its own settings; the tablet step is skipped too.
    if (scaler != nullptr) return;
    scaler = gameObject()->AddComponent<Engine::UI::CanvasScaler>();
    scaler->uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    UI::TabletCanvasScaler(scaler).Initialize();
}

void ConsoleScreen::OnDestroy() {
    if (Engine::UI::Button* b = followedClose.Get()) b->onClick.Remove(this, &ConsoleScreen::CloseButton_OnClick);
    if (Engine::UI::Button* b = followedClear.Get()) b->onClick.Remove(this, &ConsoleScreen::ClearButton_OnClick);
    ForgetItems();
}

void ConsoleScreen::ForgetItems() {
    for (const Engine::Ref<ConsoleItem>& item : consoleItems)
        if (ConsoleItem* i = item.Get()) i->OnChoose.Remove(this, &ConsoleScreen::Item_OnChoose);
    consoleItems.clear();
}

void ConsoleScreen::Item_OnChoose(std::string stackTrace, std::string message) {
    if (Engine::UI::Text* text = stacktraceText.Get()) text->SetText(std::move(stackTrace));
    if (Engine::UI::Text* text = messageText.Get()) text->SetText(std::move(message));
}

void ConsoleScreen::CloseButton_OnClick() { Engine::Destroy(gameObject()); }

void ConsoleScreen::ClearButton_OnClick() {
    // ForgetItems empties consoleItems, so the objects to destroy are copied first.
    std::vector<Engine::Ref<ConsoleItem>> items = consoleItems;
    ForgetItems();
    for (const Engine::Ref<ConsoleItem>& item : items)
        if (ConsoleItem* i = item.Get()) Engine::Destroy(i->gameObject());
    // Clears the shared capture, including messages that arrived after this screen was built.
    Console::FyrnConsole::ClearLogs();
}

}  // namespace FyrnCommon::InGameConsole
