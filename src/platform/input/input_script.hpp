#pragma once
// InputScript: timed pointer events for a headless run
// (`hordefall --input FILE`). One event per line:
//
//   <seconds> tap  <x> <y>     a press and release at (x, y), in one frame
//   <seconds> down <x> <y>     the pointer goes down
//   <seconds> move <x> <y>     the pointer moves
//   <seconds> up   <x> <y>     the pointer goes up
//   <seconds> back             the back key (KeyCode::Escape) is pressed
//
// Seconds are real time since the run started (not negative, and never
// less than the line before); x and y are screen pixels. Blank lines and
// text after "#" are ignored.
//
// A line may also name a command the game registered (RegisterCommand):
//
//   <seconds> <command> <word>...
//
// The command's check reads the words when the script is parsed; what it
// reports is an error of that line. Anything else is an InputScriptError
// naming the file and the line.
//
// Playing a script queues each pointer event (InputInjection), or runs each
// command, at the start of the first frame whose real time has reached its
// seconds, and logs it.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputScriptError : public std::runtime_error {
public:
    InputScriptError(std::string file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

class InputScript {
public:
    enum class Action { Tap, Down, Move, Up, Back, Command };
    struct Event {
        double time = 0;
        Action action = Action::Tap;
        glm::vec2 position{0.0f};
        int line = 0;
        std::string command;  // a command's name and its words
        std::vector<std::string> words;
    };

    // A command of the scripts: its name (not one of the pointer actions),
    // the check of its words (the error text, or empty when they are fine)
    // and what it does. Registrations last until a platform reset; a second
    // registration of a name replaces the first.
    struct Command {
        std::string name;
        std::function<std::string(const std::vector<std::string>& words)> check;
        std::function<void(const std::vector<std::string>& words)> run;
    };
    static void RegisterCommand(Command command);

    // Throws InputScriptError.
    static InputScript Parse(std::string_view text, const std::string& fileName);
    // Reads only a regular file (or a link to one) of at most kMaxFileBytes:
    // a folder, a FIFO (which would block the start) or a device such as
    // /dev/zero (which never ends) is an InputScriptError of line 0, as is
    // a missing or larger file.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static InputScript Load(const std::filesystem::path& file);

    const std::vector<Event>& events() const { return events_; }
    const std::string& file() const { return file_; }

    // Plays the script from now on, from the frame driver's BeginFrame
    // hooks (before the frame's input is applied). A reset stops it.
    static void Play(InputScript script);
    // Events of the playing script not yet queued.
    static int RemainingCount();

private:
    std::string file_;
    std::vector<Event> events_;
};

const char* InputScriptActionName(InputScript::Action action);

}  // namespace Engine
