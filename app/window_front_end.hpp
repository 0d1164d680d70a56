#pragma once
// The runner's side of the window front end (frontend/window.hpp): opening
// the game's window with the run's options, and the pace of its frames.
#include <chrono>
#include <cstdio>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "app/run_options.hpp"
#include "frontend/window.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace Level {
class InGameNotificationManager;
}

namespace Game {

// Opens the window of the run: the --screen size or the phone's 540 x 960,
// the --safe-area set again over its drawable size, sound on the audio
// device unless --audio headless was given, and the developer overlay's
// sections (the update loop, the open windows). Null, after one line on
// stderr, when there is no display or no OpenGL 3.3: the run goes on
// headless.
std::unique_ptr<Frontend::Window> OpenGameWindow(const RunOptions& options);

// FramePacer: the real time of each window frame, at most 60 frames a
// second (a display without vertical sync would otherwise run as fast as it
// can). The first frame takes the run's delta; a frame that took longer
// than RunOptions::kMaxDelta counts as kMaxDelta.
class FramePacer {
public:
    explicit FramePacer(float firstDelta) : firstDelta_(firstDelta) {}
    // Waits for the rest of the frame's share of a second, then answers
    // the time since the last frame began.
    float Next();

private:
    using Clock = std::chrono::steady_clock;
    float firstDelta_;
    bool started_ = false;
    Clock::time_point last_;
};

// PlayEvents: what happens in a window run played from an input script, as
// the game's own events tell it, one line each on `out`:
//   "play: player walked 2.41 m to (1.20, 3.05)"  each release of the stick
//     (the player's position when the stick was taken and when let go)
//   "play: <unit> hit: damage 12"                  each hit a unit takes
//   "play: <unit> died"                            each unit killed
//   "play: <unit> damage number 12"                each damage number shown
//                                                  over a unit (its text)
//   "play: window SettingsWindow(Clone) shown"     each window that has shown
//   "play: window SettingsWindow(Clone) hidden"    and that has hidden
// Units and the level's notification manager are followed from the frame
// after they appear. Each line begins
// with the frame's number ("frame 240 play: ..."), so a script's timing can
// be read against them.
class PlayEvents {
public:
    explicit PlayEvents(std::FILE* out);
    ~PlayEvents();
    PlayEvents(const PlayEvents&) = delete;
    PlayEvents& operator=(const PlayEvents&) = delete;

    // Follows the units that appeared since the last frame.
    void EachFrame(int frame);

private:
    void Line(const char* format, ...);
    void Follow(Units::BaseObject& unit);

    std::FILE* out_;
    int frame_ = 0;
    bool walking_ = false;
    glm::vec3 walkStart_{0.0f};
    std::vector<Engine::Ref<Units::BaseObject>> followed_;
    Engine::Ref<Level::InGameNotificationManager> notifications_;
    Engine::Subscription numberShown_;
    std::vector<Engine::Subscription> subscriptions_;
    Engine::Subscription stickHeld_;
    Engine::Subscription stickReleased_;
    Engine::Subscription windowShowed_;
    Engine::Subscription windowHided_;
};

}  // namespace Game
