/*
 * Sends each message to stderr, when echo is on, and to the registered listeners. The listener
 * list is never changed once published: adding, removing and Reset build a new list under the
 * mutex and swap the pointer. Write holds the mutex only to copy that pointer, then calls the
 * listeners without it, so a listener may itself add or remove listeners.
 */
#include "platform/log/log.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/util/utf8.hpp"

namespace Engine {
namespace {

// Old and new lists share the same entry, so a flag set through one is seen by a write still
// walking the other.
struct Entry {
    int id;
    Log::TracedListener listener;
    // Set by RemoveListener: a write that took its list before the removal
    // calls the listener no more.
    std::atomic<bool> removed{false};
};
using Entries = std::vector<std::shared_ptr<Entry>>;

struct State {
    std::mutex mutex;
    std::shared_ptr<const Entries> listeners = std::make_shared<Entries>();
    int nextId = 1;
    std::atomic<bool> echo{true};
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    State& state = GetState();
    std::shared_ptr<const Entries> snapshot;
    {
        std::lock_guard lock(state.mutex);
        snapshot = state.listeners;
    }
    if (state.echo.load(std::memory_order_relaxed)) {
        // The precision bounds the print, because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
    }
    for (const std::shared_ptr<Entry>& entry : *snapshot)
        if (!entry->removed.load(std::memory_order_acquire)) entry->listener(type, message, stackTrace);
}

// maxBytes limits the bytes read from text, not the length of the result: "abcdef" with a limit of
// 4 gives "abcd...". Escapes can make the result longer than the limit.
std::string Log::Printable(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto hex = [&](std::string& out, const char* prefix, unsigned value) {
        out += prefix;
        out += kHex[(value >> 4) & 0xF];
        out += kHex[value & 0xF];
    };
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        std::size_t length = DecodeUtf8(text, i, cp);
        // A character that would cross the limit is left out whole. A length of 0 marks a byte
        // that does not decode, which still counts as one.
        if (i + std::max<std::size_t>(length, 1) > maxBytes) break;
        if (length == 0) {
            hex(out, "\\x", static_cast<unsigned char>(text[i]));
            length = 1;
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || cp == 0x7F) {
            hex(out, "\\x", static_cast<unsigned>(cp));
        } else if (cp >= 0x80 && cp <= 0x9F) {
            hex(out, "\\u00", static_cast<unsigned>(cp));
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    if (i < text.size()) out += "...";
    return out;
}

// Call it only from inside a catch handler: the bare throw rethrows the exception being handled,
// and with none it ends the program.
void Log::CurrentException(std::string_view what) {
    std::string text;
    try {
        throw;
    } catch (const std::exception& e) {
        text = Printable(e.what(), 4 * kPrintableMaxBytes);
    } catch (...) {
        text = "unknown exception";
    }
    std::string message(what);
    message += ": ";
    message += text;
    Write(LogType::Exception, message, text);
}

// The wrapper drops the stack trace. Ids come from the same counter as for traced listeners, so
// RemoveListener serves both.
int Log::AddListener(Listener listener) {
    return AddTracedListener([listener = std::move(listener)](LogType type, std::string_view message,
                                                              std::string_view) { listener(type, message); });
}

int Log::AddTracedListener(TracedListener listener) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<Entries>(*state.listeners);
    int id = state.nextId++;
    auto entry = std::make_shared<Entry>();
    entry->id = id;
    entry->listener = std::move(listener);
    next->push_back(std::move(entry));
    state.listeners = std::move(next);
    return id;
}

// An unknown id changes nothing. A call that has already passed the flag's check may still be
// running on another thread when this returns.
void Log::RemoveListener(int id) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<Entries>();
    for (const std::shared_ptr<Entry>& entry : *state.listeners) {
        if (entry->id == id)
            entry->removed.store(true, std::memory_order_release);
        else
            next->push_back(entry);
    }
    state.listeners = std::move(next);
}

void Log::SetEcho(bool echo) { GetState().echo = echo; }
bool Log::Echo() { return GetState().echo; }

// The entries are flagged as well as dropped, so a write in progress skips those it has not
// reached. nextId keeps counting, so an id from before the reset cannot remove a newer listener.
void Log::Reset() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    for (const std::shared_ptr<Entry>& entry : *state.listeners) entry->removed.store(true, std::memory_order_release);
    state.listeners = std::make_shared<Entries>();
    state.echo = true;
}

}  // namespace Engine
