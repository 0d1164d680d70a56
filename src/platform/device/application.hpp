#pragma once
// Application: the application's life as the operating system reports it:
// going to the background and coming back (pause), losing and regaining
// focus, and quitting. The front end or the headless runner reports each
// change; tests call the same operations. An event is raised only when the
// state changes, and quitting only once.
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
};

}  // namespace Engine
