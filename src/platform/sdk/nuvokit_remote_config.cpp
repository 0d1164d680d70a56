#include "platform/sdk/nuvokit_remote_config.hpp"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/json_library_parse.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/regular_file.hpp"

namespace NuvoKit {
namespace {

using Json = nlohmann::ordered_json;

// Sets one field from a JSON value; an error text when the value does not
// fit the field.
template <class Field>
std::string SetField(Field& field, const Json& value) {
    if constexpr (std::is_same_v<Field, std::string>) {
        if (value.is_string())
            field = value.get<std::string>();
        else if (value.is_object() || value.is_array())
            field = value.dump();
        else
            return "expected a text (a JSON string, object or array)";
        return {};
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
        constexpr auto min = std::numeric_limits<std::int32_t>::min();
        constexpr auto max = std::numeric_limits<std::int32_t>::max();
        if (value.is_number_unsigned()) {
            auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(max)) return "number out of the 32-bit range";
            field = static_cast<std::int32_t>(v);
            return {};
        }
        if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            if (v < min || v > max) return "number out of the 32-bit range";
            field = static_cast<std::int32_t>(v);
            return {};
        }
        return "expected a whole number";
    } else {
        static_assert(sizeof(Field) == 0, "the game configuration holds texts and 32-bit integers only");
    }
}

// A parse that refuses nesting deeper than the limit before it is built:
// a value that deep would overflow the stack when it is written back out
// as text.
Json ParseLimited(const std::string& text) {
    Engine::JsonLibraryParseOptions options;
    options.maxDepth = NuvoKitRemoteConfig::kMaxDepth;
    return Engine::ParseJsonLibrary<Json>(text, options);
}

}  // namespace

int NuvoKitRemoteConfig::ValuesCount() { return static_cast<int>(Engine::FieldCount<NuvoKitGameConfig>()); }

bool NuvoKitRemoteConfig::Apply(NuvoKitGameConfig& config, const std::string& text, const std::string& source,
                                std::vector<std::string>& setKeys) {
    Json root;
    try {
        root = ParseLimited(text);
    } catch (const std::exception& e) {
        Engine::Log::Error("NuvoKit: " + source +
                           " is not valid JSON and is ignored: " + Engine::Log::Printable(e.what()));
        return false;
    }
    if (!root.is_object()) {
        Engine::Log::Error("NuvoKit: " + source + " is not a JSON object of remote keys and is ignored");
        return false;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        std::string error;
        Engine::ForEachField(config, [&](const char* name, auto& field, Engine::FieldAccess) {
            if (known || key != name) return;
            known = true;
            error = SetField(field, it.value());
        });
        if (!known) {
            Engine::Log::Error("NuvoKit: " + source + ": unknown remote key \"" + Engine::Log::Printable(key) +
                               "\" is ignored");
        } else if (!error.empty()) {
            Engine::Log::Error("NuvoKit: " + source + ": remote key \"" + Engine::Log::Printable(key) + "\": " + error +
                               "; the value is ignored");
        } else {
            setKeys.push_back(key);
        }
    }
    return true;
}

NuvoKitRemoteConfigLoad NuvoKitRemoteConfig::Load(const std::string& defaultsPath,
                                                  const std::filesystem::path& overrideFile) {
    NuvoKitRemoteConfigLoad load;
    if (!defaultsPath.empty()) {
        try {
            std::optional<std::string> text = Engine::Resources::ReadText(defaultsPath);
            load.defaultsFound = text.has_value();
            if (text)
                Apply(load.config, *text, defaultsPath, load.fromDefaults);
            else
                Engine::Log::Warning("NuvoKit: no remote defaults at " + defaultsPath +
                                     "; the record's defaults serve");
        } catch (const std::exception& e) {
            Engine::Log::Error("NuvoKit: remote defaults " + defaultsPath +
                               " cannot be read: " + Engine::Log::Printable(e.what()));
        }
    }
    Engine::RegularFileRead file = Engine::ReadRegularFile(overrideFile, kMaxOverrideBytes);
    load.overrideFound = file.status != Engine::RegularFileRead::Status::Missing;
    if (load.overrideFound && !file.ok()) {
        Engine::Log::Error("NuvoKit: override file " + overrideFile.string() + " cannot be read (" + file.reason +
                           ") and is ignored");
    } else if (file.ok()) {
        // A bad file is ignored as a whole: the record keeps the defaults.
        NuvoKitGameConfig overridden = load.config;
        std::vector<std::string> keys;
        if (Apply(overridden, file.text, "override file " + overrideFile.string(), keys)) {
            load.config = std::move(overridden);
            load.fromOverride = std::move(keys);
        }
    }
    return load;
}

std::string NuvoKitRemoteConfig::Summary(const NuvoKitRemoteConfigLoad& load, const std::string& defaultsPath,
                                         const std::filesystem::path& overrideFile) {
    std::string out = "NuvoKit: remote config: " + std::to_string(ValuesCount()) + " values, " +
                      std::to_string(load.fromDefaults.size()) + " from " +
                      (defaultsPath.empty() ? std::string("no defaults file") : defaultsPath);
    if (!load.defaultsFound && !defaultsPath.empty()) out += " (missing)";
    out += ", " + std::to_string(load.fromOverride.size()) + " from override file " + overrideFile.string();
    if (!load.overrideFound) out += " (none)";
    return out;
}

std::string NuvoKitRemoteConfig::Details(const NuvoKitRemoteConfigLoad& load) {
    std::string out = "NuvoKit: remote values:";
    bool first = true;
    Engine::ForEachField(load.config, [&](const char* name, const auto& field, Engine::FieldAccess) {
        out += first ? " " : ", ";
        first = false;
        out += name;
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            out += " (" + std::to_string(field.size()) + " B)";
        } else {
            out += " = " + std::to_string(field);
        }
        for (const std::string& key : load.fromOverride)
            if (key == name) {
                out += " [override]";
                break;
            }
    });
    return out;
}

}  // namespace NuvoKit
