#include "app/console_commands.hpp"

#include <string>
#include <utility>
#include <vector>

#include "core/runtime/console/fyrn_console.hpp"
#include "platform/input/input_script.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"

namespace Game {

const std::vector<std::string>& DeveloperOnlyCommands() {
    static const std::vector<std::string> names = {"load-scene", "share-logs", "show-template"};
    return names;
}

void RegisterDeveloperOnlyCommands() {
    for (const std::string& name : DeveloperOnlyCommands()) {
        Engine::InputScript::Command command;
        command.name = name;
        // The text is never empty, whatever the words are, so no line with this command passes its
        // check.
        command.check = [name](const std::vector<std::string>&) {
            return "the command " + name + " exists only in developer builds";
        };
        command.run = [](const std::vector<std::string>&) {};
        Engine::InputScript::RegisterCommand(std::move(command));
    }
}

void RegisterConsoleCommands() {
#ifdef HF_DEVELOPER_TOOLS
    Engine::InputScript::Command command;
    command.name = "share-logs";
    command.check = [](const std::vector<std::string>& words) -> std::string {
        return words.empty() ? std::string() : std::string("expected \"<seconds> share-logs\"");
    };
    command.run = [](const std::vector<std::string>&) { FyrnCommon::Console::FyrnConsole::ShareLogs(); };
    Engine::InputScript::RegisterCommand(std::move(command));

    Engine::InputScript::Command show;
    show.name = "show-template";
    // The words do not include the seconds or the command's name, so the path is the only one. The
    // run below reads words[0] and relies on this check having passed.
    show.check = [](const std::vector<std::string>& words) -> std::string {
        return words.size() == 1 ? std::string() : std::string("expected \"<seconds> show-template <path>\"");
    };
    show.run = [](const std::vector<std::string>& words) {
        Engine::GameObject* source = nullptr;
        try {
            source = Engine::Resources::LoadTemplate(words[0]);
        } catch (const Engine::ContentError& error) {
            Engine::Log::Error(std::string("show-template: ") + error.what());
            return;
        }
        // LoadTemplate can fail in two ways, by throwing ContentError or by returning null. Each
        // logs one error and leaves the scene as it was.
        if (source == nullptr) {
            Engine::Log::Error("show-template: no template " + Engine::Log::Printable(words[0]));
            return;
        }
        Engine::Instantiate(source);
    };
    Engine::InputScript::RegisterCommand(std::move(show));
#else
    RegisterDeveloperOnlyCommands();
#endif
}

}  // namespace Game
