#include "platform/log/system_library_log.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "platform/log/log.hpp"

namespace Engine {
namespace {

void SdlMessage(void* /*userdata*/, int /*category*/, SDL_LogPriority priority, const char* message) {
    if (priority < SDL_LOG_PRIORITY_INFO) return;
    const std::string line = "SDL: " + Log::Printable(message != nullptr ? message : "", 400);
    if (priority >= SDL_LOG_PRIORITY_ERROR)
        Log::Error(line);
    else if (priority == SDL_LOG_PRIORITY_WARN)
        Log::Warning(line);
    else
        Log::Info(line);
}

// ALSA's error handler (snd_lib_error_handler_t), taking its messages.
void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* /*fmt*/,
                     ...) {}

// ALSA is loaded by SDL when it probes the audio drivers; loaded here first,
// the handler set on it holds for SDL's use of the same library. Without
// ALSA on the machine there is nothing to silence.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&DropAlsaMessage);
    // The library stays loaded for the process: SDL opens it again.
}

bool IsSet(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

void RouteSystemLibraryLogs() {
    SDL_LogSetOutputFunction(&SdlMessage, nullptr);
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (IsSet("DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        else if (IsSet("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    }
    static const bool alsaSilenced = [] {
        SilenceAlsa();
        return true;
    }();
    (void)alsaSilenced;
}

}  // namespace Engine
