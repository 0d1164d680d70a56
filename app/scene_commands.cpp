/*
 * Adds a scene change to the input scripts in developer builds: check turns a bad line into an
 * error text, and run converts the same two words again and hands them to the scene loader. In
 * other builds the function is empty, so callers need no #ifdef.
 */
#include "app/scene_commands.hpp"

#include <string>
#include <utility>
#include <vector>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "platform/input/input_script.hpp"
#include "platform/serialization/reflection.hpp"

namespace Game {

#ifdef HF_DEVELOPER_TOOLS
namespace {

// Empty text means the word is accepted. A name that converts to `none` is refused like an unknown
// one.
template <class E>
std::string CheckEnumWord(const std::string& word, const char* what, E none) {
    E value{};
    if (!Engine::EnumFromName(word, value) || value == none) return std::string("unknown ") + what + " " + word;
    return {};
}

}  // namespace

void RegisterSceneCommands() {
    Engine::InputScript::Command command;
    command.name = "load-scene";
    command.check = [](const std::vector<std::string>& words) -> std::string {
        if (words.size() != 2) return "expected \"<seconds> load-scene <SceneType> <LoadingViewType>\"";
        std::string error = CheckEnumWord(words[0], "SceneType", Core::SceneType::None);
        if (error.empty()) error = CheckEnumWord(words[1], "LoadingViewType", Core::LoadingViewType::None);
        return error;
    };
    // Relies on words that check accepted: the conversions' results are not looked at.
    command.run = [](const std::vector<std::string>& words) {
        Core::SceneType scene{};
        Core::LoadingViewType view{};
        Engine::EnumFromName(words[0], scene);
        Engine::EnumFromName(words[1], view);
        Core::SceneLoader::LoadScene(scene, view);
    };
    Engine::InputScript::RegisterCommand(std::move(command));
}
#else
void RegisterSceneCommands() {}
#endif

}  // namespace Game
