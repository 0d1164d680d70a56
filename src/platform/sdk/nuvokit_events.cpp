#include "platform/sdk/nuvokit_events.hpp"

#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/log/log.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace NuvoKit::detail {
namespace {

struct EventsState {
    std::int64_t count = 0;
    bool reportedFailure = false;
};

EventsState& EventsFileState() {
    static EventsState s;
    static const bool registered = Engine::StaticReset::Register([] { s = EventsState{}; });
    (void)registered;
    return s;
}

// Opens the file for writing (appending, or anew), making its folder when
// needed; reports a failure once.
bool Open(std::ofstream& out, bool truncate) {
    const std::filesystem::path file = NuvoKitSdk::EventsFile();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    out.open(file, truncate ? std::ios::out | std::ios::trunc : std::ios::out | std::ios::app);
    if (out) return true;
    if (!EventsFileState().reportedFailure) {
        EventsFileState().reportedFailure = true;
        Engine::Log::Error("NuvoKit: cannot write the events file " + file.string() + "; calls are not recorded");
    }
    return false;
}

template <class T>
bool TryPut(const std::any& value, NuvoKitEvents::Args& out) {
    if (const T* v = std::any_cast<T>(&value)) {
        out = *v;
        return true;
    }
    return false;
}

}  // namespace

void NuvoKitEvents::Start() {
    EventsFileState() = EventsState{};
    std::ofstream out;
    Open(out, true);
}

void NuvoKitEvents::Write(std::string_view call, Args args) {
    EventsState& s = EventsFileState();
    Args line = Args::object();
    line["n"] = ++s.count;
    line["frame"] = Engine::Time::frameCount();
    line["time"] = Engine::Time::unscaledTimeAsDouble();
    line["call"] = call;
    line["args"] = std::move(args);
    std::ofstream out;
    if (!Open(out, false)) return;
    // Texts that are not valid UTF-8 are written with U+FFFD in their place
    // rather than failing the line.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
}

NuvoKitEvents::Args NuvoKitEvents::ToJson(const NuvoKitCustomData& data) {
    Args object = Args::object();
    for (const auto& [key, value] : data) {
        Args v;  // null unless a known kind
        TryPut<bool>(value, v) || TryPut<int>(value, v) || TryPut<unsigned>(value, v) || TryPut<long>(value, v) ||
            TryPut<unsigned long>(value, v) || TryPut<long long>(value, v) || TryPut<unsigned long long>(value, v) ||
            TryPut<short>(value, v) || TryPut<float>(value, v) || TryPut<double>(value, v) ||
            TryPut<std::string>(value, v) || TryPut<std::string_view>(value, v);
        if (const auto* text = std::any_cast<const char*>(&value); text != nullptr && *text != nullptr) v = *text;
        object[key] = std::move(v);
    }
    return object;
}

void NuvoKitEvents::Reset() { EventsFileState() = EventsState{}; }

}  // namespace NuvoKit::detail
