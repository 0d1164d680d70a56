#include "platform/sdk/nuvokit_events.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>

#include "platform/log/log.hpp"
#include "platform/time/time.hpp"
#include "platform/util/durable_file.hpp"
#include "platform/util/regular_file.hpp"
#include "platform/util/static_reset.hpp"

namespace NuvoKit::detail {
namespace {

// The last run's file is looked at only up to this size (a longer one starts
// anew unchecked).
constexpr std::size_t kMaxCheckedBytes = 16u << 20;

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

void ReportFailure(const std::filesystem::path& file) {
    if (EventsFileState().reportedFailure) return;
    EventsFileState().reportedFailure = true;
    Engine::Log::Error("NuvoKit: cannot write the events file " + file.string() + "; calls are not recorded");
}

// The file's folder, made when needed, and the file.
std::filesystem::path PreparedFile() {
    const std::filesystem::path file = NuvoKitSdk::EventsFile();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return file;
}

bool IsRecord(std::string_view line) {
    return nlohmann::json::parse(line.begin(), line.end(), nullptr, false).is_object();
}

// Looks at the end of the last run's file before it starts anew: bytes
// after its last whole line (a line that ends in a newline and reads as a
// record) are a line cut by a power loss, or a crash of the system, while
// it was written; they are skipped with one warning.
void CheckLastRun(const std::filesystem::path& file) {
    const Engine::RegularFileRead read = Engine::ReadRegularFile(file, kMaxCheckedBytes);
    if (!read.ok() || read.text.empty()) return;
    const std::string_view text = read.text;
    // The whole lines end where a newline ends the text read so far.
    const std::size_t lastBreak = text.rfind('\n');
    std::size_t whole = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    while (whole > 0) {
        const std::size_t lineEnd = whole - 1;
        const std::size_t before = lineEnd == 0 ? std::string_view::npos : text.rfind('\n', lineEnd - 1);
        const std::size_t from = before == std::string_view::npos ? 0 : before + 1;
        if (IsRecord(text.substr(from, lineEnd - from))) break;
        whole = from;
    }
    if (whole == text.size()) return;
    const auto lines = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(whole), '\n');
    Engine::Log::Warning("NuvoKit: the last run's events file " + file.string() + " ends in a cut line (" +
                         std::to_string(text.size() - whole) + " bytes after " + std::to_string(lines) +
                         (lines == 1 ? " whole line" : " whole lines") +
                         "), as a power loss leaves it; the cut line is skipped");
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
    const std::filesystem::path file = PreparedFile();
    CheckLastRun(file);
    if (Engine::DurableFile::Clear(file)) ReportFailure(file);
}

void NuvoKitEvents::Write(std::string_view call, Args args) {
    EventsState& s = EventsFileState();
    Args line = Args::object();
    line["n"] = ++s.count;
    line["frame"] = Engine::Time::frameCount();
    line["time"] = Engine::Time::unscaledTimeAsDouble();
    line["call"] = call;
    line["args"] = std::move(args);
    // Texts that are not valid UTF-8 are written with U+FFFD in their place
    // rather than failing the line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    const std::filesystem::path file = PreparedFile();
    if (Engine::DurableFile::Append(file, text)) ReportFailure(file);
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
