#pragma once
// The SDK stand-in's events file: one JSON line per recorded call,
//   {"n":<number in this run>,"frame":<frame count>,"time":<real seconds>,
//    "call":"<SDK operation>","args":{<the call's arguments by name>}}
// appended to NuvoKitSdk::EventsFile() in one write and synced to the disk
// (Engine::DurableFile::Append) before the call returns, so a reader (a
// test, a developer's tail) sees every line at once, and a power loss or a
// crash of the system takes at most the line being written: it is missing,
// or cut at the file's end, and every line before it is whole. A file that
// cannot be written is reported once per start; the calls go on.
//
// Start (the SDK's init) starts the file anew, emptied and synced. Before
// that it looks at what the last run left: when the file ends in a cut line
// (bytes after the last line that ends in a newline and reads as a JSON
// object), one warning names it and the cut line is skipped; the whole
// lines before it are not read further. The file starts anew either way,
// so nothing reads a cut line as a record. A file longer than 16 MiB, or
// one that is no regular file, is not looked at.
//
// Engine-internal to the SDK stand-in (it includes nlohmann/json.hpp).
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/sdk/nuvokit.hpp"

namespace NuvoKit::detail {

class NuvoKitEvents {
public:
    using Args = nlohmann::ordered_json;

    // Looks at the last run's file, then starts it anew (init).
    static void Start();
    static void Write(std::string_view call, Args args = Args::object());
    // Custom data as a JSON object; values of kinds it does not know are null.
    static Args ToJson(const NuvoKitCustomData& data);
    static void Reset();
};

}  // namespace NuvoKit::detail
