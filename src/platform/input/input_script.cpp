/*
 * Turns the text of an input script into timed events and plays them against the real clock. Parse
 * cuts the text into lines and words and throws at the first bad line. Play puts the events into
 * one shared state and makes sure a frame hook is set, whose Step hands over the events that have
 * come due, in file order. Commands live in that same state and are looked up by name twice, while
 * parsing and while playing, so they must be registered before the script is parsed.
 */
#include "platform/input/input_script.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/time/time.hpp"
#include "platform/util/regular_file.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

struct PlayState {
    InputScript script;
    // Index of the first event not yet handed over; equal to the event count once the script is
    // done.
    std::size_t next = 0;
    double start = 0;
    // 0 while no frame hook has been added.
    int hookId = 0;
    std::vector<InputScript::Command> commands;
};

// The reset callback is registered once, on first use. A reset clears the hook id along with the
// script and the commands, so the next Play adds its hook again.
PlayState& State() {
    static PlayState state;
    static const bool registered = StaticReset::Register([] { state = PlayState{}; });
    (void)registered;
    return state;
}

// The result points into the commands vector, so it must not be kept across a registration or a
// reset.
const InputScript::Command* FindCommand(std::string_view name) {
    for (const InputScript::Command& command : State().commands)
        if (command.name == name) return &command;
    return nullptr;
}

// The words are views into the caller's text and must not outlive it. "\r" separates words too, so
// lines ending in CRLF parse alike, and a run of separators makes no empty word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: "1.5s" fails because parsing stops before the "s". from_chars
// also accepts "inf" and "nan", which the last test refuses, though out has been written by then.
bool ReadNumber(std::string_view word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

void Inject(const InputScript::Event& e) {
    switch (e.action) {
        case InputScript::Action::Tap:
            InputInjection::Tap(e.position);
            break;
        case InputScript::Action::Down:
            InputInjection::PointerDown(e.position);
            break;
        case InputScript::Action::Move:
            InputInjection::PointerMove(e.position);
            break;
        case InputScript::Action::Up:
            InputInjection::PointerUp(e.position);
            break;
        case InputScript::Action::Back:
            InputInjection::KeyDown(KeyCode::Escape);
            break;
        // The name may be gone if a reset came between parsing and playing; the event then does
        // nothing.
        case InputScript::Action::Command:
            // A copy: the command may register commands or play a script.
            if (const InputScript::Command* command = FindCommand(e.command)) {
                const auto run = command->run;
                if (run) run(e.words);
            }
            break;
    }
}

void Step() {
    PlayState& s = State();
    const auto& events = s.script.events();
    double now = Time::unscaledTimeAsDouble() - s.start;
    // Times never decrease, so the first event not yet due ends the loop. With events at 0.10,
    // 0.12 and 0.50, a frame at 0.20 plays the first two. The small margin lets an event through
    // when rounding leaves the clock just short of it.
    while (s.next < events.size() && events[s.next].time <= now + 1e-9) {
        // Copied and counted before it runs: a command that calls Play replaces the events and
        // sets next to 0, and neither may be disturbed afterwards.
        const InputScript::Event e = events[s.next++];
        char text[128];
        if (e.action == InputScript::Action::Command) {
            std::string line = e.command;
            for (const std::string& word : e.words) line += " " + word;
            // Only the prefix goes through the fixed buffer; a command's words can be of any
            // length.
            std::snprintf(text, sizeof text, "input: %.2f ", e.time);
            Log::Info(text + Log::Printable(line));
        } else if (e.action == InputScript::Action::Back) {
            std::snprintf(text, sizeof text, "input: %.2f back", e.time);
            Log::Info(text);
        } else {
            std::snprintf(text, sizeof text, "input: %.2f %s %g %g", e.time, InputScriptActionName(e.action),
                          static_cast<double>(e.position.x), static_cast<double>(e.position.y));
            Log::Info(text);
        }
        Inject(e);
    }
}

}  // namespace

// The base class is initialised before the members, so the message is built from file before file
// is moved away.
InputScriptError::InputScriptError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(std::move(file)), line_(line) {}

const char* InputScriptActionName(InputScript::Action action) {
    switch (action) {
        case InputScript::Action::Tap:
            return "tap";
        case InputScript::Action::Down:
            return "down";
        case InputScript::Action::Move:
            return "move";
        case InputScript::Action::Up:
            return "up";
        case InputScript::Action::Back:
            return "back";
        case InputScript::Action::Command:
            return "command";
    }
    return "?";
}

InputScript InputScript::Parse(std::string_view text, const std::string& fileName) {
    InputScript script;
    script.file_ = fileName;
    int lineNumber = 0;
    double lastTime = 0;
    std::size_t at = 0;
    // "<=" gives a last line without a newline its turn: for "a\nb" at goes 0, 2, 4, and 4 ends
    // the loop. Empty text makes one pass over an empty line.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        // Always throws, so the code after a failed check can rely on what was checked.
        auto fail = [&](const std::string& message) { throw InputScriptError(fileName, lineNumber, message); };
        if (words.size() < 2)
            fail("expected \"<seconds> tap|down|move|up <x> <y>\", \"<seconds> back\" or \"<seconds> <command> ...\"");
        Event e;
        e.line = lineNumber;
        if (!ReadNumber(words[0], e.time) || e.time < 0)
            fail("the time is not a number of seconds: " + Log::Printable(words[0]));
        // Equal times are allowed and keep their file order. Step depends on this ordering.
        if (e.time < lastTime) fail("the time goes back (the line before is at " + std::to_string(lastTime) + " s)");
        // Commands are tried before the built-in actions, so one registered as "tap" would hide
        // the pointer action.
        if (const Command* command = FindCommand(words[1])) {
            e.action = Action::Command;
            e.command = command->name;
            for (std::size_t w = 2; w < words.size(); ++w) e.words.emplace_back(words[w]);
            if (command->check)
                if (std::string error = command->check(e.words); !error.empty()) fail(error);
            lastTime = e.time;
            script.events_.push_back(std::move(e));
            continue;
        }
        if (words[1] == "back") {
            if (words.size() != 2) fail("\"back\" takes no position");
            e.action = Action::Back;
            lastTime = e.time;
            script.events_.push_back(e);
            continue;
        }
        if (words.size() != 4) fail("expected \"<seconds> tap|down|move|up <x> <y>\"");
        if (words[1] == "tap")
            e.action = Action::Tap;
        else if (words[1] == "down")
            e.action = Action::Down;
        else if (words[1] == "move")
            e.action = Action::Move;
        else if (words[1] == "up")
            e.action = Action::Up;
        else
            fail("unknown action " + std::string(words[1]) + " (tap, down, move, up or back)");
        double x = 0, y = 0;
        if (!ReadNumber(words[2], x) || !ReadNumber(words[3], y))
            fail("the position is not two numbers: " + std::string(words[2]) + " " + std::string(words[3]));
        e.position = glm::vec2(static_cast<float>(x), static_cast<float>(y));
        lastTime = e.time;
        script.events_.push_back(e);
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    RegularFileRead read = ReadRegularFile(file, kMaxFileBytes);
    if (!read.ok()) throw InputScriptError(file.string(), 0, "cannot be read: " + read.reason);
    return Parse(read.text, file.string());
}

// Event times count from this call. A script still playing is replaced, and its remaining events
// are dropped.
void InputScript::Play(InputScript script) {
    PlayState& s = State();
    s.script = std::move(script);
    s.next = 0;
    s.start = Time::unscaledTimeAsDouble();
    // One hook serves every later script until a reset, since Step reads whatever script the state
    // holds.
    if (s.hookId == 0) s.hookId = FrameDriver::AddHook(FrameHook::BeginFrame, -10, [] { Step(); });
}

// Replacing in place keeps names unique, which lets FindCommand stop at its first match.
void InputScript::RegisterCommand(Command command) {
    std::vector<Command>& commands = State().commands;
    for (Command& existing : commands)
        if (existing.name == command.name) {
            existing = std::move(command);
            return;
        }
    commands.push_back(std::move(command));
}

// The event being run is already counted as handed over, so a command that asks does not count
// itself.
int InputScript::RemainingCount() {
    const PlayState& s = State();
    return static_cast<int>(s.script.events().size() - s.next);
}

}  // namespace Engine
