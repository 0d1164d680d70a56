#pragma once
// StartGameScene: the ground a benchmark of game code stands on — the
// platform back at its start, the game's component types registered and one
// empty scene loaded. With SampleContent::Yes the content root is the sample
// pack and the device prefs live in memory, for benchmarks that load
// templates or save. Call it from the fixture's constructor; the fixture's
// destructor calls Engine::Platform::Reset().
#include "app/game.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"

namespace bench {

enum class SampleContent { No, Yes };

inline void StartGameScene(SampleContent content = SampleContent::No) {
    Engine::Platform::Reset();
    Game::RegisterAllTypes();
    if (content == SampleContent::Yes) {
        Engine::Resources::SetContentRoot(HF_CONTENT_DIR);
        Engine::DevicePrefs::OpenInMemory();
    }
    Engine::SceneManager::CreateScene("Bench");
}

}  // namespace bench
