#pragma once
// The messages of the system libraries under the game (SDL, and ALSA below
// SDL's audio) go through the engine log, or nowhere, never straight to the
// terminal: a run prints only its own lines.
//
// RouteSystemLibraryLogs, called before SDL opens a subsystem (the window,
// the audio device) and safe to call again: SDL's own messages become
// engine log lines ("SDL: <message>", an error, a warning or a line of the
// log by SDL's priority, verbose and debug ones dropped); ALSA's error
// messages, which it writes while SDL probes for a sound card, are dropped:
// what went wrong reaches the game through SDL's error, and the game says
// it in its own one warning. And unless SDL_VIDEODRIVER names a video
// driver, SDL is given the one of the display the environment names (x11
// for DISPLAY, else wayland for WAYLAND_DISPLAY), so that it does not probe
// the others, whose libraries print their own lines when they find no
// server. Main thread only.
namespace Engine {

void RouteSystemLibraryLogs();

}  // namespace Engine
