// libFuzzer target of the content loader. One input is a small content
// pack: its parts, split at the byte 0x1E, are the scene scenes/Fuzz.json,
// the templates templates/a.json and templates/b.json, the settings asset
// settings/Fuzz.json and the build list scenes/build.json (a missing part
// is a missing file). The scene is built, the templates and the asset are
// loaded, and the build list is read, with every content type of the game
// registered. Each gives objects or a ContentError, nothing else.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_files.hpp"
#include "fuzz/fuzz_platform.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"

namespace {

void Load(const std::function<void()>& load) {
    try {
        load();
    } catch (const Engine::ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kFiles[] = {"scenes/Fuzz.json", "templates/a.json", "templates/b.json",
                                         "settings/Fuzz.json", "scenes/build.json"};
    const std::filesystem::path root = Fuzz::ScratchDir() / "content";
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const char* file : kFiles) {
        if (input.data() == nullptr) {
            std::filesystem::remove(root / file);
            continue;
        }
        const std::size_t at = input.find('\x1e');
        Fuzz::WriteFile(root / file, input.substr(0, at));
        input = at == std::string_view::npos ? std::string_view() : input.substr(at + 1);
    }
    Fuzz::StartInput(root);
    Load([] { Engine::Resources::BuildScene("Fuzz"); });
    Load([] { Engine::Resources::LoadTemplate("a"); });
    Load([] { Engine::Resources::LoadTemplate("b"); });
    Load([] { Engine::Resources::FindInTemplate("a", "root"); });
    Load([] { Engine::Resources::LoadAsset("Fuzz"); });
    Load([] { Engine::Resources::ReadBuildList(); });
    return 0;
}
