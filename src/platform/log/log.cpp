#include "platform/log/log.hpp"

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    int id;
    Log::Listener listener;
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

void Log::Write(LogType type, std::string_view message) {
    State& state = GetState();
    std::shared_ptr<const Entries> snapshot;
    {
        std::lock_guard lock(state.mutex);
        snapshot = state.listeners;
    }
    if (state.echo.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
    }
    for (const std::shared_ptr<Entry>& entry : *snapshot)
        if (!entry->removed.load(std::memory_order_acquire)) entry->listener(type, message);
}

void Log::CurrentException(std::string_view what) {
    std::string message(what);
    message += ": ";
    try {
        throw;
    } catch (const std::exception& e) {
        message += e.what();
    } catch (...) {
        message += "unknown exception";
    }
    Write(LogType::Exception, message);
}

int Log::AddListener(Listener listener) {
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

void Log::Reset() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    for (const std::shared_ptr<Entry>& entry : *state.listeners) entry->removed.store(true, std::memory_order_release);
    state.listeners = std::make_shared<Entries>();
    state.echo = true;
}

}  // namespace Engine
