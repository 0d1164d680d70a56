#include "app/console_commands.hpp"

#include <string>
#include <utility>
#include <vector>

#include "platform/input/input_script.hpp"
#include "ui/console/fyrn_console.hpp"

namespace Game {

void RegisterConsoleCommands() {
#ifdef HF_DEVELOPER_TOOLS
    Engine::InputScript::Command command;
    command.name = "share-logs";
    command.check = [](const std::vector<std::string>& words) -> std::string {
        return words.empty() ? std::string() : std::string("expected \"<seconds> share-logs\"");
    };
    command.run = [](const std::vector<std::string>&) { FyrnCommon::Console::FyrnConsole::ShareLogs(); };
    Engine::InputScript::RegisterCommand(std::move(command));
#endif
}

}  // namespace Game
