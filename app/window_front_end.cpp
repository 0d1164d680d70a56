/*
 * Opens the game's window, paces its frames by the clock and prints what happens in play.
 * OpenGameWindow returns null, with the reason on stderr, when the run has to go on headless.
 * FramePacer gives each frame its delta, sleeping when a frame comes too early. PlayEvents
 * subscribes to the stick and the windows when it is made, and to units and the notification
 * manager as EachFrame finds them; its handlers all print through Line, under the frame number
 * that EachFrame set last.
 */
#include "app/window_front_end.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/update/update_manager.hpp"
#include "level/in_game_notification_manager.hpp"
#include "platform/audio/audio.hpp"
#include "platform/device/screen.hpp"
#include "platform/log/system_library_log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/base_object.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/damageable_info.hpp"
#include "windows/floating_joystick.hpp"

namespace Game {

std::unique_ptr<Frontend::Window> OpenGameWindow(const RunOptions& options) {
    Frontend::WindowOptions windowOptions;
    if (options.platform.screen) {
        windowOptions.width = options.platform.screen->first;
        windowOptions.height = options.platform.screen->second;
    }
    // Comes after the screen option, so the autoplay's size wins even when a screen was asked for.
    if (options.autoplay) {
        // The headless run's phone screen, so the autoplay sees the same
        // layout and writes the same transcript; the mouse plays no part.
        windowOptions.width = 1080;
        windowOptions.height = 1920;
        windowOptions.mouseIsPointer = false;
    }
    // Done before the window is opened, so that what the system libraries log while opening it is
    // already routed.
    Engine::RouteSystemLibraryLogs();
    // Without a display server to reach SDL would only probe its drivers,
    // and the display libraries would print their own lines doing it.
    const auto isSet = [](const char* name) {
        // A variable that is set but empty counts as not set.
        const char* value = std::getenv(name);
        return value != nullptr && value[0] != '\0';
    };
    // A video driver named in the environment is enough to try for a window, even with no display
    // server named.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        std::fprintf(stderr,
                     "hordefall: no window (no display: neither DISPLAY nor WAYLAND_DISPLAY is set): "
                     "running headless\n");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Frontend::Window> window = Frontend::Window::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "hordefall: no window (%s): running headless\n", error.c_str());
        return nullptr;
    }
    if (options.platform.safeArea) Engine::Screen::SetSafeArea(*options.platform.safeArea);
    // The sound device is opened only for a windowed run that neither chose its audio nor plays by
    // itself.
    if (!options.platform.audioChosen && !options.autoplay) Engine::Audio::UseDevice();
    // The overlay calls this later and repeatedly, possibly before the loop exists, so it asks for
    // the instance first each time.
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

// The first call has no earlier frame to measure from and returns the preset delta at once. Later,
// a frame that took 5 ms sleeps about 11.7 ms and returns about 0.0167, while one that took 40 ms
// does not sleep and returns 0.04, if the cap allows it.
float FramePacer::Next() {
    constexpr std::chrono::duration<double> kShortest(1.0 / 60.0);
    if (!started_) {
        started_ = true;
        last_ = Clock::now();
        return firstDelta_;
    }
    const Clock::time_point due = last_ + std::chrono::duration_cast<Clock::duration>(kShortest);
    if (Clock::now() < due) std::this_thread::sleep_until(due);
    // Read again after the sleep, so that oversleeping counts into the delta.
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    // Set to the true time even if the delta is capped below: the excess of a long stall is
    // dropped, not carried into the next frames.
    last_ = now;
    return static_cast<float>(std::min<double>(seconds, RunOptions::kMaxDelta));
}

namespace {

// Searches the scene on each call and may return null, so no pointer to a replaced player is kept.
Units::MainCharacter* Player() { return Engine::FindFirstObjectByType<Units::MainCharacter>(); }

}  // namespace

// The stream is borrowed and not closed here. The handlers capture `this`, so the object must not
// move while subscribed.
PlayEvents::PlayEvents(std::FILE* out) : out_(out) {
    stickHeld_ = Windows::FloatingJoystick::OnJoystickStatic().Subscribe([this](glm::vec2) {
        // The stick reports repeatedly while held; only the first report of a walk sets its
        // starting point.
        if (walking_) return;
        Units::MainCharacter* player = Player();
        if (player == nullptr) return;
        walking_ = true;
        walkStart_ = player->TransformPosition();
    });
    stickReleased_ = Windows::FloatingJoystick::OnJoystickFinish().Subscribe([this] {
        Units::MainCharacter* player = Player();
        if (!walking_ || player == nullptr) return;
        walking_ = false;
        const glm::vec3 at = player->TransformPosition();
        // The straight ground distance from start to end, height left out: from (0, 0) to (3, 4)
        // prints 5.00 m, whatever way was taken.
        const glm::vec2 step(at.x - walkStart_.x, at.z - walkStart_.z);
        Line("player walked %.2f m to (%.2f, %.2f)", static_cast<double>(glm::length(step)), static_cast<double>(at.x),
             static_cast<double>(at.z));
    });
    windowShowed_ = UI::WindowManager::OnWindowShowed().Subscribe([this](UI::BaseWindow* window) {
        if (window != nullptr) Line("window %s shown", window->gameObject()->name().c_str());
    });
    windowHided_ = UI::WindowManager::OnWindowHided().Subscribe([this](UI::BaseWindow* window) {
        if (window != nullptr) Line("window %s hidden", window->gameObject()->name().c_str());
    });
}

PlayEvents::~PlayEvents() = default;

void PlayEvents::EachFrame(int frame) {
    // Set first, so that lines printed until the next call bear this frame's number.
    frame_ = frame;
    for (Units::BaseObject* unit : Engine::FindObjectsByType<Units::BaseObject>()) {
        // Compares live objects, so a unit is subscribed to once, however many frames it is found
        // in.
        const bool known = std::any_of(followed_.begin(), followed_.end(),
                                       [unit](const Engine::Ref<Units::BaseObject>& f) { return f.Get() == unit; });
        if (!known) Follow(*unit);
    }
    auto* notifications = Engine::FindFirstObjectByType<Level::InGameNotificationManager>();
    // Acts only when another manager appears; the assignment below then replaces the subscription
    // to the former one.
    if (notifications != nullptr && notifications != notifications_.Get()) {
        notifications_ = Engine::Ref<Level::InGameNotificationManager>(notifications);
        numberShown_ = notifications->OnDamageNumberShown.Subscribe(
            [this](Units::BaseObject* unit, UI::DamageNotificationItem* number) {
                const Engine::UI::Text* text = number != nullptr ? number->textField.Get() : nullptr;
                Line("%s damage number %s", unit != nullptr ? unit->gameObject()->name().c_str() : "none",
                     text != nullptr ? text->text().c_str() : "");
            });
    }
}

void PlayEvents::Follow(Units::BaseObject& unit) {
    followed_.emplace_back(&unit);
    // Copied into the handlers, so that printing a death or a hit does not need the unit itself.
    const std::string name = unit.gameObject()->name();
    subscriptions_.push_back(unit.OnUnitKilled.Subscribe(
        [this, name](Units::BaseObject*, Units::BaseObject*) { Line("%s died", name.c_str()); }));
    if (auto* damageable = unit.GetUnitComponent<Units::DamageableUnitComponent>())
        subscriptions_.push_back(damageable->OnHit.Subscribe(
            [this, name](const Units::DamageableInfo& hit) { Line("%s hit: damage %d", name.c_str(), hit.damage); }));
}

// Takes a printf format without a newline, which is added here. The flush after each line keeps
// the output complete up to the last event if the run is cut short.
void PlayEvents::Line(const char* format, ...) {
    std::fprintf(out_, "frame %d play: ", frame_);
    va_list args;
    va_start(args, format);
    std::vfprintf(out_, format, args);
    va_end(args);
    std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace Game
