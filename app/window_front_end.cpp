#include "app/window_front_end.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include "core/update/update_manager.hpp"
#include "platform/audio/audio.hpp"
#include "platform/device/screen.hpp"
#include "ui/windows/window_manager.hpp"

namespace Game {

std::unique_ptr<Frontend::Window> OpenGameWindow(const RunOptions& options) {
    Frontend::WindowOptions windowOptions;
    if (options.platform.screen) {
        windowOptions.width = options.platform.screen->first;
        windowOptions.height = options.platform.screen->second;
    }
    std::string error;
    std::unique_ptr<Frontend::Window> window = Frontend::Window::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "hordefall: no window (%s): running headless\n", error.c_str());
        return nullptr;
    }
    if (options.platform.safeArea) Engine::Screen::SetSafeArea(*options.platform.safeArea);
    if (!options.platform.audioChosen) Engine::Audio::UseDevice();
    window->AddOverlaySection("Update loop", [] {
        if (!Core::UpdateManager::IsInstanceExist()) return std::vector<std::string>{"not started"};
        auto* loop = Core::UpdateManager::Instance();
        return std::vector<std::string>{"updates " + std::to_string(loop->UpdatesCount()),
                                        "fixed updates " + std::to_string(loop->FixedUpdatesCount()),
                                        "late updates " + std::to_string(loop->LateUpdatesCount()),
                                        loop->CanUpdate() ? "running" : "locked"};
    });
    window->AddOverlaySection("Open windows", [] {
        std::vector<std::string> lines;
        if (UI::WindowManager::IsInstanceExist()) {
            for (const auto& open : UI::WindowManager::Instance()->ActiveWindows())
                if (const UI::BaseWindow* w = open.Get()) lines.push_back(w->gameObject()->name());
        }
        if (lines.empty()) lines.push_back("none");
        return lines;
    });
    return window;
}

float FramePacer::Next() {
    constexpr std::chrono::duration<double> kShortest(1.0 / 60.0);
    if (!started_) {
        started_ = true;
        last_ = Clock::now();
        return firstDelta_;
    }
    const Clock::time_point due = last_ + std::chrono::duration_cast<Clock::duration>(kShortest);
    if (Clock::now() < due) std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return static_cast<float>(std::min<double>(seconds, RunOptions::kMaxDelta));
}

}  // namespace Game
