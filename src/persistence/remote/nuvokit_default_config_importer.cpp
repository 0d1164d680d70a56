/*
 * Moves the game configuration between a CSV sheet and the fields of NuvoKitGameConfig. An import
 * reads the text, lets CsvReader split it, keys the rows by name and writes the matching ones into
 * a copy, which replaces the default or the live configuration only when no row raised an error.
 * An export writes the default configuration as sorted lines and takes limits and comments from an
 * older sheet if one is given. The inner steps throw; the import and export entry points catch,
 * log and leave the configuration as it was.
 */
#include "persistence/remote/nuvokit_default_config_importer.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/logging/custom_debug.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "persistence/remote/csv_reader.hpp"
#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/serialization/reflection.hpp"

namespace Persistence {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// The result is a view into the given text and must not outlive it. For " 42 " the first and last
// characters kept are at 1 and 2, so two characters remain.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view white = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(white);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(white) - first + 1);
}

// A number in the culture-independent form: white space around it, an
// optional sign, a point as decimal separator.
template <class N>
bool ParseNumber(std::string_view text, N& out) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops at the "a" and is refused, as is a number too
    // large for N. The output is written only on success.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// The sheet's own quoting of a value: "..." with "" for one quote.
std::string Unquote(const std::string& name, const std::string& value) {
    if (value.empty() || value.front() != '"') return value;
    // The size test catches a lone quote, which would otherwise count as both the opening and the
    // closing one.
    if (value.size() < 2 || value.back() != '"')
        throw std::runtime_error("the value of " + name + " opens a quote it does not close");
    std::string out;
    out.reserve(value.size());
    // The bounds leave out both outer quotes and keep the closing one from counting as half of a
    // pair. For "a""b" the loop adds a, adds one quote and steps over its twin, then adds b.
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        out += value[i];
        if (value[i] == '"' && i + 2 < value.size() && value[i + 1] == '"') ++i;
    }
    return out;
}

template <class Field>
constexpr const char* FieldKind() {
    if constexpr (std::is_same_v<Field, std::string>)
        return "a text";
    else if constexpr (std::is_floating_point_v<Field>)
        return "a float";
    else
        return "an integer";
}

// The type label from the sheet is known only at run time, the field's type at compile time. Each
// branch therefore uses if constexpr, so that code unfit for a field is not compiled and a
// mismatch throws instead.
template <class Field>
void StoreValue(const std::string& name, const std::string& type, const std::string& value, Field& field) {
    auto mismatch = [&] {
        return std::runtime_error("the type " + type + " of " + name + " does not fit its field, " +
                                  FieldKind<Field>());
    };
    if (type == "INT") {
        // bool is an integral type too, but std::from_chars has no form for it, so it must be kept
        // out of this branch.
        if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>) {
            if (!ParseNumber(value, field))
                throw std::runtime_error("the value of " + name + " is no 32-bit integer: " + value);
        } else {
            throw mismatch();
        }
    } else if (type == "FLOAT") {
        if constexpr (std::is_floating_point_v<Field>) {
            if (!ParseNumber(value, field)) throw std::runtime_error("the value of " + name + " is no float: " + value);
        } else {
            throw mismatch();
        }
    } else if (type == "JSON" || type == "TEXT") {
        // Both labels store the text unchanged; JSON syntax is not checked here.
        if constexpr (std::is_same_v<Field, std::string>)
            field = value;
        else
            throw mismatch();
    }
    // Any other type leaves the field as it is.
}

template <class Field>
std::string ValueText(const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        return field;
    } else {
        char buffer[64];
        // Without a format or precision, to_chars writes the shortest text that reads back as the
        // same number, so 0.1f becomes 0.1. It adds no terminating zero, hence the string is built
        // from the two ends.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, field);
        (void)ec;
        return std::string(buffer, end);
    }
}

// The counterpart of Unquote. A quote in the middle needs no care, as CsvReader takes it as an
// ordinary character, but one at the start would open a quoted cell. So {"a":1} stays as it is,
// while [1,2] is wrapped for its comma.
std::string QuoteForSheet(const std::string& value) {
    const bool needsQuotes = value.find_first_of(",\r\n") != std::string::npos || (!value.empty() && value[0] == '"');
    if (!needsQuotes) return value;
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace

// Every row becomes an entry, the first one included; a row of headings does no harm as long as no
// field bears its name. Cells after the sixth are ignored.
std::map<std::string, ConfigData> NuvoKitDefaultConfigImporter::ParseCsv(const std::string& text) {
    std::map<std::string, ConfigData> sheet;
    std::vector<std::vector<std::string>> rows;
    try {
        rows = CsvReader::Parse(text);
    } catch (const CsvError& e) {
        throw std::runtime_error(std::string("the sheet does not read: ") + e.what());
    }
    // The row numbers in the errors count the rows CsvReader returned. It drops empty lines, so
    // they can be lower than the line numbers in the file.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (row.size() < 6)
            throw std::runtime_error("row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                                     " cells, fewer than six");
        // Tested before the insertion because emplace would silently keep the first row and drop
        // the second.
        if (sheet.count(row[0]) != 0)
            throw std::runtime_error("row " + std::to_string(r + 1) + " repeats the name " + row[0]);
        // ConfigData is filled by position, so the order of its members must match the sheet's
        // second to sixth cells.
        sheet.emplace(row[0], ConfigData{row[1], row[2], row[3], row[4], row[5]});
    }
    return sheet;
}

// A resource path is given without its ending, which is added here; a file path is used exactly as
// given.
std::string NuvoKitDefaultConfigImporter::ReadSource(const std::string& path, bool isFromResources) {
    if (isFromResources) {
        // Resolve refuses absolute paths and "..".
        std::optional<std::string> text = Engine::Resources::ReadText(path + ".csv");
        if (!text) throw std::runtime_error("no configuration version " + path + " in the content");
        return *text;
    }
    // Binary mode keeps the line ends as they are in the file; CsvReader handles each kind.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the sheet " + path + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, ConfigData> NuvoKitDefaultConfigImporter::ParseScvByPath(const std::string& path,
                                                                               bool isFromResources) {
    return ParseCsv(ReadSource(path, isFromResources));
}

// Goes through the fields, not the rows: a field without a row keeps its value, and a row without
// a field is ignored.
void NuvoKitDefaultConfigImporter::ApplySheet(const std::map<std::string, ConfigData>& sheet,
                                              NuvoKit::NuvoKitGameConfig& target) {
    // All changes go to a copy, so an error in a late row leaves the target untouched.
    NuvoKit::NuvoKitGameConfig result = target;
    Engine::ForEachField(result, [&](const char* name, auto& field, Engine::FieldAccess) {
        auto row = sheet.find(name);
        if (row == sheet.end()) return;
        StoreValue(row->first, row->second.fieldType, Unquote(row->first, row->second.fieldValue), field);
    });
    target = std::move(result);
}

// Expects the value as QuoteForSheet wrote it, so the bracket may stand behind an opening quote;
// that is why two characters are tested. Both {"a":1} and "[1,2]" give JSON.
std::string NuvoKitDefaultConfigImporter::TextTypeLabel(const std::string& writtenValue) {
    if (writtenValue.size() < 2) return "TEXT";
    auto opensJson = [](char c) { return c == '{' || c == '['; };
    return opensJson(writtenValue[0]) || opensJson(writtenValue[1]) ? "JSON" : "TEXT";
}

std::string NuvoKitDefaultConfigImporter::ExportText(const NuvoKit::NuvoKitGameConfig& config,
                                                     const std::map<std::string, ConfigData>& oldSheet) {
    struct Line {
        std::string name;
        std::string value;
        std::string type;
    };
    std::vector<Line> lines;
    Engine::ForEachField(config, [&](const char* name, const auto& field, Engine::FieldAccess) {
        using Field = std::decay_t<decltype(field)>;
        Line line{name, QuoteForSheet(ValueText(field)), {}};
        if constexpr (std::is_same_v<Field, std::string>)
            line.type = TextTypeLabel(line.value);
        else if constexpr (std::is_floating_point_v<Field>)
            line.type = "FLOAT";
        else
            line.type = "INT";
        lines.push_back(std::move(line));
    });
    // Sorting by name makes the order of lines independent of the order in which the fields are
    // declared.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.name < b.name; });

    std::string out = std::string(EXPORT_HEADER) + "\n";
    for (const Line& line : lines) {
        // A field the old sheet does not know gets zero limits and no comment: speed with the
        // value 1.5 gives 0,0,,0,0,speed,1.5,FLOAT.
        auto old = oldSheet.find(line.name);
        const bool known = old != oldSheet.end();
        out += known ? old->second.minValue : "0";
        out += ',';
        out += known ? old->second.maxValue : "0";
        out += ',';
        // The old comment still carries its own quotes, since CsvReader keeps them, so quoting it
        // again would double them.
        out += known ? old->second.comment : "";
        out += ",0,0," + line.name + "," + line.value + "," + line.type + "\n";
    }
    return out;
}

bool NuvoKitDefaultConfigImporter::ImportCsvFromFile(const std::string& path, bool isDefaultConfig,
                                                     bool shouldSaveAsset, bool isFromResources) {
    // An empty path returns false without an error line; a source that cannot be read logs one.
    if (path.empty()) return false;
    std::string text;
    try {
        text = ReadSource(path, isFromResources);
    } catch (const std::exception& e) {
        CustomDebug::LogError("Import failed: " + Engine::Log::Printable(e.what()));
        return false;
    }
    return ImportCsvFromText(text, isDefaultConfig, shouldSaveAsset);
}

// Failures end in false and one error line, not in an exception. The sheet is parsed completely
// before any configuration is touched.
bool NuvoKitDefaultConfigImporter::ImportCsvFromText(const std::string& csvText, bool isDefaultConfig,
                                                     bool shouldSaveAsset) {
    try {
        std::map<std::string, ConfigData> sheet = ParseCsv(csvText);
        if (isDefaultConfig) {
            // Changes the default record in place; ApplySheet assigns to it only as its last step.
            ApplySheet(sheet, NuvoKit::NuvoKitDefaultConfig::DefaultConfig());
        } else {
            // The live record is the SDK's; the imported copy becomes it.
            NuvoKit::NuvoKitGameConfig live = NuvoKit::NuvoKitDefaultConfig::Config();
            ApplySheet(sheet, live);
            // Reached only when the whole sheet was applied, so a failing one never gets to the
            // SDK.
            NuvoKit::NuvoKitSdk::SetGameConfig(std::move(live));
        }
    } catch (const std::exception& e) {
        CustomDebug::LogError("Import failed, nothing was imported: " + Engine::Log::Printable(e.what()));
        return false;
    }
    // Marking the asset changed is an editor step; the game has nothing to do.
    (void)shouldSaveAsset;
    CustomDebug::Log("Import complete success");
    return true;
}

// Replaces the whole default configuration, with no merging by field as ApplySheet does.
void NuvoKitDefaultConfigImporter::ImportFromConfig(const NuvoKit::NuvoKitGameConfig& otherConfig) {
    NuvoKit::NuvoKitDefaultConfig::SetDefaultConfig(otherConfig);
}

void NuvoKitDefaultConfigImporter::ExportCsv(const std::string& oldFilePath, const std::string& savePath) {
    try {
        std::map<std::string, ConfigData> oldSheet;
        // The old sheet is always a file, never a resource. If it does not read, the export ends
        // before the target is opened.
        if (!oldFilePath.empty()) oldSheet = ParseScvByPath(oldFilePath, false);
        // The text is finished before the file is opened, because opening with trunc empties what
        // was there.
        const std::string text = ExportText(NuvoKit::NuvoKitDefaultConfig::DefaultConfig(), oldSheet);
        if (!savePath.empty()) {
            std::ofstream out(savePath, std::ios::binary | std::ios::trunc);
            out << text;
            // Buffered output may fail only when it is written out, so the flush must come before
            // the test, which also catches a file that did not open.
            out.flush();
            if (!out) throw std::runtime_error("the sheet " + savePath + " cannot be written");
        }
    } catch (const std::exception& e) {
        CustomDebug::LogError("Export failed: " + Engine::Log::Printable(e.what()));
        return;
    }
    CustomDebug::Log("Export complete");
}

}  // namespace Persistence
