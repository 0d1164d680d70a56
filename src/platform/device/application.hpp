#pragma once
// Application: the application's own lifecycle, as the engine reports it to
// the game: going to the background and back (pause), and quitting. The
// front end (or the headless runner, or a test) reports them with SetPaused
// and Quit.
//
// Each report raises the event for the game first, then runs the platform's
// after-hooks (the key-value store flushes there), so that what the game's
// handlers write on pause or quit is on disk before the application stops.
#include <functional>

#include "platform/events/event.hpp"

namespace Engine {

class Application {
public:
    // true when the application goes to the background, false when it comes
    // back.
    static Event<bool>& OnPause();
    static Event<>& OnQuit();

    // Reports a pause or a resume; a report of the state it already is in
    // is ignored.
    static void SetPaused(bool paused);
    static bool isPaused();
    // Reports that the application quits; reported once.
    static void Quit();
    static bool isQuitting();

    // Platform systems run after the game's handlers; lower order first.
    enum class Hook { AfterPause, AfterQuit };
    static int AddHook(Hook hook, int order, std::function<void()> callback);
    static void RemoveHook(int id);

    // Forgets the handlers, hooks and state (a fresh process).
    static void Reset();
};

}  // namespace Engine
