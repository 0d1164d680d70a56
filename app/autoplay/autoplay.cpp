#include <string>

#include "app/autoplay/autoplay_route.hpp"
#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "app/level_scenario_route.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "platform/events/event.hpp"
#include "platform/log/log.hpp"

namespace Game {

int RunAutoplay(std::uint32_t seed, std::FILE* out, std::FILE* err, Engine::DateTime clockStart,
                Engine::DateTime* clockEnd) {
    // The level the save sends the player to, read before anything runs.
    const std::string startedIn = Level::LevelToLoadSaveData::CurrentGameLevelKey();
    bool sceneChanged = false;
    const Engine::Subscription shown =
        Core::SceneLoader::OnNewSceneShowed().Subscribe([&sceneChanged](Core::SceneType) { sceneChanged = true; });
    const Engine::Subscription first =
        Core::SplashScreenEvents::OnGameSceneLoad().Subscribe([&sceneChanged] { sceneChanged = true; });
    LevelRun run;
    run.clockStart = clockStart;
    run.addRoute = [&startedIn](LevelRoute& route) { AddAutoplayRoute(route, startedIn); };
    run.eachFrame = [&sceneChanged](LevelRoute& route) {
        if (!sceneChanged) return;
        sceneChanged = false;
        route.SkipDoneGoals();
    };
    RunLevelRoute(seed, out, run);
    if (clockEnd != nullptr) *clockEnd = run.clockEnd;
    if (run.missedGoal.empty()) return kExitOk;
    std::fprintf(err, "hordefall: autoplay: the goal \"%s\" was not reached\n",
                 Engine::Log::Printable(run.missedGoal, 400).c_str());
    return kExitGoalNotReached;
}

}  // namespace Game
