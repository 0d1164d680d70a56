/*
 * Runs the autoplay route to its end and turns the outcome into an exit code. RunAutoplay fills a
 * LevelRun with callbacks, hands it to RunLevelRoute and afterwards reads the missed goal and the
 * clock back from it. The callbacks share locals of RunAutoplay: scene events raise a flag that
 * the per-frame callback consumes, and transcript lines mark the screenshots that the after-frame
 * callback takes. Real frame times are gathered by scene alongside this and printed at the end.
 */
#include <algorithm>
#include <chrono>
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
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "platform/device/application.hpp"
#include "platform/events/event.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/scene/scene.hpp"
#include "platform/util/durable_file.hpp"

namespace Game {

namespace {

// The flush log's lines, or one error line when the file cannot be written.
void LogLine(const std::string& file, const std::string& line, std::FILE* err) {
    if (const std::error_code error = Engine::DurableFile::Append(file, line + "\n"))
        std::fprintf(err, "hordefall: the flush log %s cannot be written (%s)\n",
                     Engine::Log::Printable(file, 400).c_str(), error.message().c_str());
}

// The real time the frames take in each scene, for the run's last lines.
class FrameTimes {
public:
    // The first call only notes the time; each later one books the time since the call before, so
    // five calls count four frames. The whole interval goes to the scene that is current when the
    // frame ends.
    void FrameEnded() {
        const Clock::time_point now = Clock::now();
        if (started_) {
            const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
            Scene& scene = Current();
            scene.total += ms;
            scene.highest = std::max(scene.highest, ms);
            ++scene.frames;
        }
        started_ = true;
        last_ = now;
    }

    void Print(std::FILE* err) const {
        for (const Scene& scene : scenes_)
            std::fprintf(err, "hordefall: autoplay frames in %s: %d, mean %.2f ms, highest %.2f ms\n",
                         scene.name.c_str(), scene.frames, scene.frames > 0 ? scene.total / scene.frames : 0.0,
                         scene.highest);
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Scene {
        std::string name;
        int frames = 0;
        double total = 0;
        double highest = 0;
    };

    // A frame between two scenes, or of the game scene before its level
    // exists, counts as the loading it is part of.
    static std::string Name() {
        // In shop_01 a scene named S gives "S (shop_01)", so each level has its own line in the
        // summary.
        std::string name = Engine::SceneManager::GetActiveScene().name();
        if (name.empty() || Core::SceneLoader::IsCurrentSceneLoading()) return "loading";
        if (const Level::Level* level = Level::FindCurrentLevel())
            name += " (" + level->levelKey + ")";
        else if (Core::SceneLoader::GetCurrentScene() == Core::SceneType::Game)
            return "loading";
        return name;
    }

    // The frame's scene, named anew only when the active scene, its level or
    // the loading changed since the last frame, so that counting a frame
    // adds no work of its own to the next one.
    Scene& Current() {
        const Where at{Engine::SceneManager::GetActiveScene().handle(), Level::FindCurrentLevel(),
                       Core::SceneLoader::IsCurrentSceneLoading()};
        // The index starts at -1, so the first frame is named even when its state equals a default
        // Where.
        if (current_ < 0 || !(at == where_)) {
            where_ = at;
            current_ = IndexOf(Name());
        }
        return scenes_[static_cast<std::size_t>(current_)];
    }

    // Finds the entry by name or appends one, so a scene entered again adds to its earlier
    // figures. It answers an index and not a pointer because push_back may move the entries.
    int IndexOf(const std::string& name) {
        for (std::size_t i = 0; i < scenes_.size(); ++i)
            if (scenes_[i].name == name) return static_cast<int>(i);
        scenes_.push_back(Scene{name});
        return static_cast<int>(scenes_.size()) - 1;
    }

    struct Where {
        int scene = 0;
        // Kept for comparison only and never followed, so it may outlast the level it points to.
        const Level::Level* level = nullptr;
        bool loading = false;
        bool operator==(const Where&) const = default;
    };

    bool started_ = false;
    Where where_;
    int current_ = -1;
    Clock::time_point last_;
    std::vector<Scene> scenes_;
};

}  // namespace

int RunAutoplay(const AutoplaySettings& settings, std::FILE* out, std::FILE* err, Engine::DateTime* clockEnd) {
    const std::string& flushLog = settings.flushLog;
    if (!flushLog.empty()) {
        // A log that cannot be written ends the call here, before the route is set up.
        if (const std::error_code error = Engine::DurableFile::Clear(flushLog)) {
            std::fprintf(err, "hordefall: the flush log %s cannot be written (%s)\n",
                         Engine::Log::Printable(flushLog, 400).c_str(), error.message().c_str());
            return kExitFailedStart;
        }
        // The path is copied into the observer, but err is not owned by it and must stay open
        // until the observer is taken off after the run.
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
    // Checks the goals against the game's state only after a scene event. The flag is lowered
    // first, and several events before one frame cost a single pass.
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
    // The real time of each frame, by the scene (and level) it ran in.
    FrameTimes times;
    if (window != nullptr)
        run.onLine = [&shots](const std::string& line) {
            // The test is a prefix match: the event "goal" fits the line "goal: x" but not "a
            // goal". A shot already taken is not marked again, so a text that recurs yields one
            // picture.
            for (Shot& shot : shots)
                if (!shot.taken && line.rfind(shot.event, 0) == 0) shot.due = true;
        };
    run.afterFrame = [window, &shots, &shotFailed, &times, err] {
        // Comes before the window work, so presenting and saving a picture count towards the next
        // frame's time.
        times.FrameEnded();
        if (window == nullptr) return true;
        {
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
                // Set before the save is tried, so a failed screenshot is reported once and not
                // tried again.
                shot.taken = true;
                std::string error;
                if (!window->SaveScreenshot(shot.file, error)) {
                    std::fprintf(err, "hordefall: no screenshot at \"%s\": %s\n",
                                 Engine::Log::Printable(shot.event, 200).c_str(), error.c_str());
                    shotFailed = true;
                }
            }
        }
        return true;
    };
    RunLevelRoute(settings.seed, out, run);
    times.Print(err);
    Engine::DevicePrefs::SetCommitObserver({});
    if (clockEnd != nullptr) *clockEnd = run.clockEnd;
    // A shot whose event never appeared fails the run like one that could not be saved. Without a
    // window onLine is not set, so each requested shot ends up here.
    for (const Shot& shot : shots)
        if (!shot.taken) {
            std::fprintf(err, "hordefall: no screenshot %s: the transcript never reached \"%s\"\n",
                         Engine::Log::Printable(shot.file, 400).c_str(),
                         Engine::Log::Printable(shot.event, 200).c_str());
            shotFailed = true;
        }
    // Tested before the screenshots' result: a run with both a missed goal and a failed picture
    // answers kExitGoalNotReached.
    if (!run.missedGoal.empty()) {
        std::fprintf(err, "hordefall: autoplay: the goal \"%s\" was not reached\n",
                     Engine::Log::Printable(run.missedGoal, 400).c_str());
        return kExitGoalNotReached;
    }
    return shotFailed ? kExitFailedStart : kExitOk;
}

}  // namespace Game
