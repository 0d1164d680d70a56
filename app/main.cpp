// hordefall: runs the game headless on a content pack. It steps the frame
// driver at a fixed delta for a number of frames or seconds and prints one
// summary line per simulated second.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/application_services.hpp"
#include "app/game.hpp"
#include "app/platform_options.hpp"
#include "app/remote_savings_sources.hpp"
#include "core/update/update_manager.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/api/nuvokit_app.hpp"
#include "persistence/api/nuvokit_controller.hpp"
#include "platform/device/application.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/device/process_restart.hpp"
#include "platform/input/input_script.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"

namespace {

struct Options {
    int frames = 600;
    double seconds = 0;
    float delta = 1.0f / 60.0f;
    std::string content = HF_CONTENT_DIR;
    std::string dataDir;  // empty: the default data directory
    App::PlatformOptions platform;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: hordefall [--frames N | --seconds S] [--delta SECONDS] [--content DIR] [--data-dir DIR]\n"
                 "  runs the game headless on a content pack (default: %s, 600 frames at 1/60 s);\n"
                 "  saved data lives in --data-dir (default: $XDG_DATA_HOME/hordefall)\n",
                 HF_CONTENT_DIR);
    std::fputs(App::PlatformOptionsUsage(), stderr);
}

bool ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--help" || arg == "-h") return false;
        std::string error;
        App::OptionParse platform = App::ParsePlatformOption(argc, argv, i, options.platform, error);
        if (platform == App::OptionParse::Bad) {
            std::fprintf(stderr, "hordefall: %s\n", error.c_str());
            return false;
        }
        if (platform == App::OptionParse::Taken) continue;
        if (arg == "--frames" && (v = value()))
            options.frames = std::atoi(v);
        else if (arg == "--seconds" && (v = value()))
            options.seconds = std::atof(v);
        else if (arg == "--delta" && (v = value()))
            options.delta = static_cast<float>(std::atof(v));
        else if (arg == "--content" && (v = value()))
            options.content = v;
        else if (arg == "--data-dir" && (v = value()))
            options.dataDir = v;
        else {
            std::fprintf(stderr, "hordefall: unknown or incomplete argument %s\n", argv[i]);
            return false;
        }
    }
    if (options.delta <= 0 || options.frames < 0 || options.seconds < 0) {
        std::fprintf(stderr, "hordefall: frames, seconds and delta must be positive\n");
        return false;
    }
    return true;
}

int CountObjects() {
    int count = 0;
    Engine::detail::VisitLoadedObjects([&](Engine::GameObject&) {
        ++count;
        return false;
    });
    return count;
}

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

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        Usage();
        return 2;
    }
    // A restart of the application runs this program again with the same
    // arguments.
    Engine::ProcessRestart::Install(argc, argv);
    try {
        if (!options.dataDir.empty()) Engine::DataDirectory::Set(options.dataDir);
        Game::Prepare(options.content);
        App::ApplyPlatformOptions(options.platform);
        // The service facade and the SDK's start, before the first scene
        // loads; the SDK reports itself initialised a few frames later.
        Persistence::ApiService::Initialize(std::make_unique<Persistence::NuvoKitController>());
        Persistence::NuvoKitApp::init();
        // The savings defaults that come from the remote configuration.
        Game::InstallRemoteSavingsDefaults();
        Engine::SceneManager::LoadScene(0);
        Core::UpdateManager::Instance();
    } catch (const Engine::ContentError& e) {
        std::fprintf(stderr, "hordefall: bad content: %s\n", e.what());
        return 1;
    } catch (const Engine::InputScriptError& e) {
        std::fprintf(stderr, "hordefall: bad input script: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hordefall: %s\n", e.what());
        return 1;
    }

    int frames = options.seconds > 0 ? static_cast<int>(options.seconds / options.delta + 0.5) : options.frames;
    double nextSummary = 1.0;
    // The application-wide services, once the SDK has its remote
    // configuration.
    std::unique_ptr<Game::ApplicationServices> services;
    for (int i = 0; i < frames; ++i) {
        Engine::FrameDriver::Step(options.delta);
        if (!services && Persistence::ApiService::Instance()->IsInitialized())
            services = std::make_unique<Game::ApplicationServices>();
        if (Engine::Time::unscaledTimeAsDouble() + 1e-6 >= nextSummary) {
            PrintSummary();
            nextSummary += 1.0;
        }
    }
    if (Engine::Time::unscaledTimeAsDouble() + 1e-6 < nextSummary - 1.0 || frames == 0) PrintSummary();
    // Quitting flushes the saved data before the platform is torn down.
    Engine::Application::Quit();
    services.reset();
    Engine::Platform::Reset();
    return 0;
}
