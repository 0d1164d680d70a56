// hordefall: runs the game on a content pack, headless or in a window. It
// steps the frame driver (headless at a fixed delta for a number of frames
// or seconds; in a window with the measured time until the window closes)
// and prints one summary line per second of game time.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "app/platform_options.hpp"
#include "app/run_options.hpp"
#include "app/scenario_data_directory.hpp"
#include "app/start_hooks.hpp"
#include "app/units_scenario.hpp"
#include "app/window_front_end.hpp"
#include "core/update/update_manager.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/device/application.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/device/data_directory_lock.hpp"
#include "platform/device/process_restart.hpp"
#include "platform/input/input_script.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"

namespace {

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: hordefall [--frames N | --seconds S] [--delta SECONDS] [--content DIR] [--data-dir DIR]\n"
                 "                 [--headless | --window] [--screenshot FILE.png]\n"
                 "       hordefall --scenario units [--seed N] [--new-death-forces] [--content DIR] [--data-dir DIR]\n"
                 "                 [--workers N]\n"
                 "       hordefall --scenario level [--seed N] [--input FILE] [--content DIR] [--data-dir DIR]\n"
                 "                 [--workers N]\n"
                 "       hordefall --autoplay [--seed N] [--clock INSTANT] [--flush-log FILE] [--content DIR]\n"
                 "                 [--data-dir DIR] [--workers N] [--window [--screenshot-at EVENT=FILE.png]...]\n"
                 "       hordefall --help\n"
                 "  runs the game headless on a content pack (default: %s, 600 frames at 1/60 s; a delta of at\n"
                 "  most 1 s); saved data lives in --data-dir (default: $XDG_DATA_HOME/hordefall), which one\n"
                 "  running game holds at a time\n"
                 "  exit status: 0 done, 1 bad content or a failed start (or the screenshot not written), 2 usage,\n"
                 "  3 saved data could not be written, 4 the data folder is in use by another running game,\n"
                 "  5 the autoplay missed a goal of its route\n"
                 "  --scenario units prints the transcript of the scripted units scene instead, on --data-dir\n"
                 "  or on a temporary folder it removes; --scenario level prints the transcript of the game's\n"
                 "  own start-up into its first level, on the same kind of folder; --autoplay plays the game\n"
                 "  through the pointer from a new player to Hospital (or on from the save of --data-dir), its\n"
                 "  clock starting at --clock (2024-01-01T12:00:00Z)\n"
                 "  (a scenario takes only the flags of its usage line)\n"
                 "  --window shows the game in a window (540x960, or --screen) until it closes or --frames\n"
                 "  or --seconds run out; --screenshot writes the last frame of a run of --frames or --seconds\n"
                 "  to a PNG file (a name ending in .png; implies --window)\n",
                 HF_CONTENT_DIR);
    std::fputs(App::PlatformOptionsUsage(), out);
}

// Every object of the loaded scenes, active or not, has its one transform.
int CountObjects() { return static_cast<int>(Engine::FindObjectsByType<Engine::Transform>(true).size()); }

void PrintSummary() {
    auto* loop = Core::UpdateManager::IsInstanceExist() ? Core::UpdateManager::Instance() : nullptr;
    std::string scenes;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        if (!scenes.empty()) scenes += ",";
        scenes += Engine::SceneManager::GetSceneAt(i).name();
    }
    std::printf("t=%.2fs frame=%d scenes=%s objects=%d updates=%d/%d/%d locked=%s tweens=%d\n",
                Engine::Time::unscaledTime(), Engine::Time::frameCount(), scenes.c_str(), CountObjects(),
                loop ? loop->UpdatesCount() : 0, loop ? loop->FixedUpdatesCount() : 0,
                loop ? loop->LateUpdatesCount() : 0, loop && !loop->CanUpdate() ? "yes" : "no",
                Engine::Tweens::ActiveCount());
    std::fflush(stdout);
}

// A start that failed part way tears the platform down in order, as a
// finished run does: what the start made (scenes, the update loop, the
// statics that point at them) goes before the process's own statics.
int FailedStart(std::unique_ptr<Frontend::Window>& window) {
    window.reset();
    Engine::Platform::Reset();
    return Game::kExitFailedStart;
}

// Another running game holds the data folder: nothing in it is touched.
int FolderInUse(const std::filesystem::path& folder) {
    std::fprintf(stderr,
                 "hordefall: the data folder %s is in use by another running game; close it, or give another "
                 "--data-dir\n",
                 Engine::Log::Printable(folder.string(), 400).c_str());
    return Game::kExitDataDirectoryInUse;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Game::RunOptions> parsed =
        Game::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), HF_CONTENT_DIR, error);
    if (!parsed) {
        std::fprintf(stderr, "hordefall: %s\n", Engine::Log::Printable(error, 800).c_str());
        Usage(stderr);
        return Game::kExitUsage;
    }
    const Game::RunOptions& options = *parsed;
    if (options.help) {
        Usage(stdout);
        return Game::kExitOk;
    }
    if (!options.scenario.empty()) {
        int status = Game::kExitFailedStart;
        try {
            // Never the player's saved data.
            Game::ScenarioDataDirectory data(options.dataDir);
            Engine::DataDirectory::Set(data.Path());
            const Engine::DataDirectoryLock lock(data.Path());
            if (lock.status() == Engine::DataDirectoryLock::Status::InUse) return FolderInUse(data.Path());
            try {
                Game::Prepare(options.content);
                App::ApplyWorkersOption(options.platform);
                if (options.autoplay) {
                    Game::AutoplaySettings settings;
                    settings.seed = options.seed;
                    settings.clockStart = options.clockStart;
                    settings.flushLog = options.flushLog;
                    settings.screenshotsAt = options.screenshotsAt;
                    // The window goes before the platform's teardown.
                    std::unique_ptr<Frontend::Window> window;
                    if (options.window) window = Game::OpenGameWindow(options);
                    settings.window = window.get();
                    status = Game::RunAutoplay(settings, stdout, stderr);
                } else if (options.scenario == "level")
                    status = Game::RunLevelScenario(options.seed, stdout, options.platform.inputFile);
                else
                    status = Game::RunUnitsScenario(options.seed, stdout, options.newDeathForces);
            } catch (const Engine::ContentError& e) {
                std::fprintf(stderr, "hordefall: bad content: %s\n", e.what());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "hordefall: %s\n", Engine::Log::Printable(e.what(), 800).c_str());
            }
            std::fflush(stdout);
            // The store closes before the folder goes.
            Engine::Platform::Reset();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "hordefall: %s\n", Engine::Log::Printable(e.what(), 800).c_str());
        }
        return status;
    }
    // One running game per data folder, held until the process ends.
    if (!options.dataDir.empty()) Engine::DataDirectory::Set(options.dataDir);
    const std::filesystem::path dataDirectory = Engine::DataDirectory::Path();
    const Engine::DataDirectoryLock lock(dataDirectory);
    if (lock.status() == Engine::DataDirectoryLock::Status::InUse) return FolderInUse(dataDirectory);
    if (lock.status() == Engine::DataDirectoryLock::Status::Unavailable)
        Engine::Log::Warning("the data folder is not locked against a second running game (" +
                             Engine::Log::Printable(lock.reason(), 400) + ")");
    // A restart of the application runs this program again with the same
    // arguments.
    Engine::ProcessRestart::Install(argc, argv);
    std::unique_ptr<Frontend::Window> window;
    try {
        Game::Prepare(options.content);
        App::ApplyPlatformOptions(options.platform);
        if (options.window) window = Game::OpenGameWindow(options);
        // The start hooks, before the first scene loads: the SDK's start (it
        // reports itself initialised a few frames later), the first scene's
        // choice and the start-up sequence, among others.
        Game::RunStartHooks();
        Engine::SceneManager::LoadScene(0);
        Core::UpdateManager::Instance();
    } catch (const Engine::ContentError& e) {
        std::fprintf(stderr, "hordefall: bad content: %s\n", e.what());
        return FailedStart(window);
    } catch (const Engine::InputScriptError& e) {
        std::fprintf(stderr, "hordefall: bad input script: %s\n", Engine::Log::Printable(e.what(), 800).c_str());
        return FailedStart(window);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hordefall: %s\n", Engine::Log::Printable(e.what(), 800).c_str());
        return FailedStart(window);
    }

    const int frames = options.FramesToRun();
    // A window runs until it closes unless the run's length was given.
    const bool bounded = !window || options.lengthGiven;
    double nextSummary = 1.0;
    Game::FramePacer pacer(options.delta);
    // A window run played from an input script tells what happened in it.
    std::unique_ptr<Game::PlayEvents> playEvents;
    if (window && !options.platform.inputFile.empty()) playEvents = std::make_unique<Game::PlayEvents>(stdout);
    bool closed = false;
    for (int i = 0; !bounded || i < frames; ++i) {
        float delta = options.delta;
        if (window) {
            if (!window->PumpEvents()) {
                closed = true;
                break;
            }
            delta = pacer.Next();
        }
        Engine::FrameDriver::Step(delta);
        if (playEvents) playEvents->EachFrame(i + 1);
        if (Engine::Time::unscaledTimeAsDouble() + 1e-6 >= nextSummary) {
            PrintSummary();
            nextSummary += 1.0;
        }
        if (window) window->Present();
    }
    if (Engine::Time::unscaledTimeAsDouble() + 1e-6 < nextSummary - 1.0 || frames == 0) PrintSummary();
    bool screenshotFailed = false;
    if (!options.screenshot.empty()) {
        std::string error = "there is no window";
        if (!window || !window->SaveScreenshot(options.screenshot, error)) {
            std::fprintf(stderr, "hordefall: no screenshot: %s\n", error.c_str());
            screenshotFailed = true;
        }
    }
    // Closing the window is the application going away: it pauses, then
    // quits. Quitting flushes the saved data before the platform is torn
    // down.
    if (closed) Engine::Application::SetPaused(true);
    playEvents.reset();
    int status = Game::Quit();
    if (screenshotFailed && status == Game::kExitOk) status = Game::kExitFailedStart;
    window.reset();
    Engine::Platform::Reset();
    return status;
}
