/*
 * Registers a handler that replaces the running process with a fresh start of the same executable
 * and arguments.
 */
#include "platform/device/process_restart.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/application.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace Engine {

void ProcessRestart::Install(int argc, char** argv) {
    // The handler owns copies of the arguments, which stay alive after Install returns.
    auto arguments = std::make_shared<std::vector<std::string>>(argv, argv + argc);
    Application::SetRestartHandler([arguments] {
        // A successful execv runs no destructors or exit handlers, so the store and buffered
        // output are dealt with first.
        DevicePrefs::Close();
        std::fflush(nullptr);
        std::vector<char*> list;
        for (std::string& argument : *arguments) list.push_back(argument.data());
        list.push_back(nullptr);
        execv("/proc/self/exe", list.data());
        // Reached only when execv fails.
        Log::Error(std::string("Restart: the program could not be started again: ") + std::strerror(errno));
    });
}

}  // namespace Engine
