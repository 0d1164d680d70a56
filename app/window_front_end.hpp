#pragma once
// The runner's side of the window front end (frontend/window.hpp): opening
// the game's window with the run's options, and the pace of its frames.
#include <chrono>
#include <memory>

#include "app/run_options.hpp"
#include "frontend/window.hpp"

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

}  // namespace Game
