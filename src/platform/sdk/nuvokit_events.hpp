#pragma once
// The SDK stand-in's events file: one JSON line per recorded call,
//   {"n":<number in this run>,"frame":<frame count>,"time":<real seconds>,
//    "call":"<SDK operation>","args":{<the call's arguments by name>}}
// appended to NuvoKitSdk::EventsFile() and flushed at once, so a reader
// (a test, a developer's tail) sees every line as soon as the call returns.
// A file that cannot be written is reported once per start; the calls go on.
//
// Engine-internal to the SDK stand-in (it includes nlohmann/json.hpp).
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/sdk/nuvokit.hpp"

namespace NuvoKit::detail {

class NuvoKitEvents {
public:
    using Args = nlohmann::ordered_json;

    // Starts the file anew (init).
    static void Start();
    static void Write(std::string_view call, Args args = Args::object());
    // Custom data as a JSON object; values of kinds it does not know are null.
    static Args ToJson(const NuvoKitCustomData& data);
    static void Reset();
};

}  // namespace NuvoKit::detail
