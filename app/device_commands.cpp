/*
 * Turns the pause, resume and quit lines of an input script into calls on the application. One
 * helper builds all three commands, so they share the same check and differ only in name and
 * action.
 */
#include "app/device_commands.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/application.hpp"
#include "platform/input/input_script.hpp"

namespace Game {

namespace {

void Register(const std::string& name, std::function<void()> run) {
    Engine::InputScript::Command command;
    command.name = name;
    // An empty answer accepts the line; with any extra word the answer is the form expected.
    command.check = [name](const std::vector<std::string>& words) -> std::string {
        return words.empty() ? std::string() : "expected \"<seconds> " + name + "\"";
    };
    command.run = [run = std::move(run)](const std::vector<std::string>&) { run(); };
    Engine::InputScript::RegisterCommand(std::move(command));
}

}  // namespace

void RegisterDeviceCommands() {
    Register("pause", [] { Engine::Application::SetPaused(true); });
    Register("resume", [] { Engine::Application::SetPaused(false); });
    Register("quit", [] { Engine::Application::Quit(); });
}

}  // namespace Game
