#pragma once
// NuvoKitRemoteConfig: how the SDK stand-in builds the remote configuration
// it delivers: the game-configuration record at its defaults, then the
// remote defaults of the content pack, then the override file beside the
// save data, each a JSON object of remote key -> value applied key by key:
//
//   {"is_sounds_enabled": 1, "levels_difficulty": "{\"infos\":[]}", ...}
//
// A text key takes a JSON string (or a JSON object or array, which is taken
// as its compact JSON text, members in the file's order); an integer key
// takes a whole number in the 32-bit range. A missing file is no error (the
// values stay as they were). A key the record does not have, or a value of
// the wrong kind, is logged as an error and skipped. A file that is not a
// JSON object, or nests arrays and objects deeper than kMaxDepth levels, is
// logged once and ignored as a whole; it never stops the start. The
// override file is read only when it is a regular file (or a link to one)
// of at most kMaxOverrideBytes: a FIFO, a device or a folder in its place is
// logged once and ignored, and so is a larger file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/nuvokit_game_config.hpp"

namespace NuvoKit {

struct NuvoKitRemoteConfigLoad {
    NuvoKitGameConfig config;
    // The keys each file set, in the file's order.
    std::vector<std::string> fromDefaults;
    std::vector<std::string> fromOverride;
    bool defaultsFound = false;
    bool overrideFound = false;
};

class NuvoKitRemoteConfig {
public:
    // The deepest nesting read (the game's own JSON reader takes as much).
    static constexpr int kMaxDepth = 200;
    static constexpr std::size_t kMaxOverrideBytes = 4 * 1024 * 1024;

    // The number of values of the record.
    static int ValuesCount();

    // Builds the record from the content file at `defaultsPath` (content
    // relative) and the file `overrideFile`.
    static NuvoKitRemoteConfigLoad Load(const std::string& defaultsPath, const std::filesystem::path& overrideFile);

    // Applies one JSON object text onto `config`; `source` names it in the
    // errors. Answers the keys it set, or false for a text that is not a
    // JSON object (logged; nothing is set).
    static bool Apply(NuvoKitGameConfig& config, const std::string& text, const std::string& source,
                      std::vector<std::string>& setKeys);

    // The two log lines of a load: the summary ("remote config: 53 values,
    // 12 from override file ...") and every key with its size.
    static std::string Summary(const NuvoKitRemoteConfigLoad& load, const std::string& defaultsPath,
                               const std::filesystem::path& overrideFile);
    static std::string Details(const NuvoKitRemoteConfigLoad& load);
};

}  // namespace NuvoKit
