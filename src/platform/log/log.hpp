#pragma once
// The engine log. Every message of the engine and of the game ends here.
// Listeners may be added from any thread and are called on the thread that
// writes the message; Write itself is thread-safe. A listener removed while
// a message is being written (by an earlier listener of that message, say)
// is not called for it any more; one removed from another thread may still
// be inside a call that had begun.
//
// Each message carries a stack-trace text: empty, except for exceptions
// (CurrentException, Guarded), where it is the logged exception's text.
// Listeners that want it are added with a TracedListener.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
public:
    using Listener = std::function<void(LogType type, std::string_view message)>;
    using TracedListener = std::function<void(LogType type, std::string_view message, std::string_view stackTrace)>;

    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }

    // Calls f; what it throws is logged as an exception, "<what>: <message>",
    // and goes no further, so that one failing callback does not stop the
    // code that calls it.
    template <class F>
    static void Guarded(std::string_view what, F&& f) {
        try {
            f();
        } catch (...) {
            CurrentException(what);
        }
    }
    // Logs the exception being handled (call it in a catch block) as
    // "<what>: <message>".
    static void CurrentException(std::string_view what);

    // A text from data (a saved value, a remote key, a content entry, a
    // parser's message that quotes its input) made safe for one log line:
    // line breaks, tabs and the other control characters, the C1 controls
    // and bytes that are no UTF-8 are written as \n, \r, \t, \xHH or
    // \u00HH, so no text can start a line of its own or move a terminal's
    // cursor; a text longer than maxBytes is cut at a character boundary and
    // ends in "...". Every text from data goes through it before it is
    // logged; exception messages logged by Guarded and CurrentException do.
    static constexpr std::size_t kPrintableMaxBytes = 200;
    static std::string Printable(std::string_view text, std::size_t maxBytes = kPrintableMaxBytes);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static int AddTracedListener(TracedListener listener);
    static void RemoveListener(int id);

    // Whether messages are echoed to standard error (on by default).
    static void SetEcho(bool echo);
    static bool Echo();

    // Drops every listener and restores the echo; used between tests.
    static void Reset();
};

}  // namespace Engine
