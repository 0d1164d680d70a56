#pragma once
// Application: the application's life as the operating system reports it:
// going to the background and coming back (pause), losing and regaining
// focus, and quitting. The front end or the headless runner reports each
// change; tests call the same operations. An event is raised only when the
// state changes, and quitting only once.
//
// Platform systems hook in after the game: going to the background and
// quitting run the AfterPause and AfterQuit hooks once the event's handlers
// are done (the key-value store flushes there), so that what the game writes
// on pause or quit is on disk before the application stops.
//
// Restart ends the application and starts it again as a new process, as the
// operating system relaunches an application: nothing of this run's memory
// survives, only what is on disk. The runner installs the handler that does
// it (ProcessRestart re-executes the program); without a handler, as in
// tests and tools, a restart is only counted.
#include <functional>

#include "platform/events/event.hpp"

namespace Engine {

class Application {
public:
    // True when the application goes to the background, false when it comes back.
    static Event<bool>& pauseChanged();
    static Event<bool>& focusChanged();
    static Event<>& quitting();

    static bool isPaused();
    static bool isFocused();
    static bool isQuitting();

    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    // The application is about to end: raises quitting once.
    static void Quit();

    // Asks for a restart: counts it and calls the restart handler, which
    // does not return when it succeeds.
    static void Restart();
    static int restartRequestCount();
    // Replaces the restart handler (none: restarts are only counted). A
    // reset removes it.
    static void SetRestartHandler(std::function<void()> handler);

    enum class Hook { AfterPause, AfterQuit };
    // Lower order runs first; returns an id for RemoveHook. A reset drops
    // every hook. Hooks added or removed while the hooks run follow
    // OrderedHooks (util/ordered_hooks.hpp).
    static int AddHook(Hook hook, int order, std::function<void()> callback);
    static void RemoveHook(int id);
};

}  // namespace Engine
