#pragma once
// The platform a fuzz target of the game's readers runs on. Every input
// starts from a fresh platform, as a test does: every static reset, every
// type of the game registered, an empty key-value store in memory, the
// content root at `contentRoot`, and a fixed device clock (2024-05-01
// 12:00 UTC, two hours east), so that a run depends on its input alone.
// The log is quiet: readers log their errors; what the run looks for is a
// crash, a sanitizer report, an exception that escapes or a broken
// property (Fuzz::Broken).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game.hpp"
#include "platform/log/log.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/clock.hpp"

namespace Fuzz {

inline void StartInput(const std::filesystem::path& contentRoot = HF_CONTENT_DIR) {
    static const bool quiet = [] {
        Engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    Engine::Platform::Reset();
    Game::RegisterAllTypes();
    Engine::Clock::SetSource(std::make_shared<Engine::ManualClock>(
        Engine::DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan(2, 0, 0)));
    Engine::Resources::SetContentRoot(contentRoot);
    Engine::DevicePrefs::OpenInMemory();
}

// A property of the reader does not hold: the input that shows it is kept.
[[noreturn]] inline void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "property broken (%s):\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace Fuzz
