#include <string>
#include <system_error>
#include <vector>

#include "app/autoplay/autoplay_route.hpp"
#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "app/level_scenario_route.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "frontend/window.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "platform/device/application.hpp"
#include "platform/events/event.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/util/durable_file.hpp"

namespace Game {

namespace {

// The flush log's lines, or one error line when the file cannot be written.
void LogLine(const std::string& file, const std::string& line, std::FILE* err) {
    if (const std::error_code error = Engine::DurableFile::Append(file, line + "\n"))
        std::fprintf(err, "hordefall: the flush log %s cannot be written (%s)\n",
                     Engine::Log::Printable(file, 400).c_str(), error.message().c_str());
}

}  // namespace

int RunAutoplay(const AutoplaySettings& settings, std::FILE* out, std::FILE* err, Engine::DateTime* clockEnd) {
    const std::string& flushLog = settings.flushLog;
    if (!flushLog.empty()) {
        if (const std::error_code error = Engine::DurableFile::Clear(flushLog)) {
            std::fprintf(err, "hordefall: the flush log %s cannot be written (%s)\n",
                         Engine::Log::Printable(flushLog, 400).c_str(), error.message().c_str());
            return kExitFailedStart;
        }
        Engine::DevicePrefs::SetCommitObserver([flushLog, err](bool committed) {
            LogLine(flushLog, committed ? "committed" : "digest " + Engine::DevicePrefs::Digest(), err);
        });
    }
    // The level the save sends the player to, read before anything runs.
    const std::string startedIn = Level::LevelToLoadSaveData::CurrentGameLevelKey();
    bool sceneChanged = false;
    const Engine::Subscription shown =
        Core::SceneLoader::OnNewSceneShowed().Subscribe([&sceneChanged](Core::SceneType) { sceneChanged = true; });
    const Engine::Subscription first =
        Core::SplashScreenEvents::OnGameSceneLoad().Subscribe([&sceneChanged] { sceneChanged = true; });
    LevelRun run;
    run.clockStart = settings.clockStart;
    run.addRoute = [&startedIn](LevelRoute& route) { AddAutoplayRoute(route, startedIn); };
    run.eachFrame = [&sceneChanged](LevelRoute& route) {
        if (!sceneChanged) return;
        sceneChanged = false;
        route.SkipDoneGoals();
    };
    // The screenshots still to take, and those whose event this frame wrote.
    struct Shot {
        std::string event;
        std::string file;
        bool due = false;
        bool taken = false;
    };
    std::vector<Shot> shots;
    for (const auto& [event, file] : settings.screenshotsAt) shots.push_back(Shot{event, file});
    bool shotFailed = false;
    Frontend::Window* window = settings.window;
    if (window != nullptr) {
        run.onLine = [&shots](const std::string& line) {
            for (Shot& shot : shots)
                if (!shot.taken && line.rfind(shot.event, 0) == 0) shot.due = true;
        };
        run.afterFrame = [window, &shots, &shotFailed, err] {
            if (!window->PumpEvents()) {
                // A closed window is the application going away.
                Engine::Application::SetPaused(true);
                Engine::Application::Quit();
                return false;
            }
            window->Present();
            for (Shot& shot : shots) {
                if (!shot.due) continue;
                shot.due = false;
                shot.taken = true;
                std::string error;
                if (!window->SaveScreenshot(shot.file, error)) {
                    std::fprintf(err, "hordefall: no screenshot at \"%s\": %s\n",
                                 Engine::Log::Printable(shot.event, 200).c_str(), error.c_str());
                    shotFailed = true;
                }
            }
            return true;
        };
    }
    RunLevelRoute(settings.seed, out, run);
    Engine::DevicePrefs::SetCommitObserver({});
    if (clockEnd != nullptr) *clockEnd = run.clockEnd;
    for (const Shot& shot : shots)
        if (!shot.taken) {
            std::fprintf(err, "hordefall: no screenshot %s: the transcript never reached \"%s\"\n",
                         Engine::Log::Printable(shot.file, 400).c_str(),
                         Engine::Log::Printable(shot.event, 200).c_str());
            shotFailed = true;
        }
    if (!run.missedGoal.empty()) {
        std::fprintf(err, "hordefall: autoplay: the goal \"%s\" was not reached\n",
                     Engine::Log::Printable(run.missedGoal, 400).c_str());
        return kExitGoalNotReached;
    }
    return shotFailed ? kExitFailedStart : kExitOk;
}

}  // namespace Game
